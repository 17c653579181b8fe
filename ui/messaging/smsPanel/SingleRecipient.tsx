// Single mode: the customer search (or, for the invoice summary, the invoice search), the
// thank-you's invoice list, and the chosen customer's and invoice's cards.
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { formatCurrency, toPersianDigits } from "../../data/format";
import { getInvoicesByCustomerPaginated, getInvoicesPaginated } from "../../data/invoices";
import { useDebouncedSearch } from "../../documents/search/useDebouncedSearch";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { chosenInvoice, smsParty, type ChosenCustomer, type ChosenInvoice } from "./chosen";
import { searchCustomers, type CustomerHit } from "./panelData";
import { recipientNumber } from "./recipients";
import { relativeDayText } from "./relativeDay";
import { debtText, isRecent, templateById, type SmsTemplateId } from "./templates";
import { T } from "./texts";

export interface SingleRecipientProps {
  templateId: SmsTemplateId;
  customer: ChosenCustomer | null;
  invoice: ChosenInvoice | null;
  onCustomer: (customer: ChosenCustomer | null) => void;
  onInvoice: (invoice: ChosenInvoice | null) => void;
}

function DebtBadge({ balances }: { balances: Record<string, number> }) {
  const debt = debtText(balances);
  return debt ? <Badge variant="warning">{T.debtBadge + debt}</Badge> : <Badge variant="success">{T.noDebt}</Badge>;
}

const phoneText = (party: Parameters<typeof recipientNumber>[0]) => toPersianDigits(recipientNumber(party).phone) || T.noPhone;
const money = (value: unknown, currency: string | null | undefined) =>
  formatCurrency(typeof value === "number" || typeof value === "string" ? value : null, currency || "IRT");

function CustomerSearch({ templateId, onCustomer }: { templateId: SmsTemplateId; onCustomer: (c: ChosenCustomer) => void }) {
  const [text, setText] = useState("");
  const enabled = text.trim() !== "";
  const found = useDebouncedSearch<CustomerHit>(
    enabled,
    text,
    async (q) => {
      try {
        return await searchCustomers(q, templateId);
      } catch (err) {
        toast.error(T.customerSearchFailed);
        console.error("Error searching customers:", err);
        return [];
      }
    },
    "Error searching customers:",
  );
  const hits = enabled ? found.hits : [];
  return (
    <div className="space-y-2">
      <Input value={text} onChange={(e) => setText(e.target.value)} aria-label={T.chooseCustomer} />
      {!enabled && <p className="text-sm text-muted-foreground">{T.customerSearchHint}</p>}
      {enabled && found.hitsFor === text.trim() && hits.length === 0 && <p className="text-sm text-muted-foreground">{T.noCustomers}</p>}
      <ul className="max-h-72 space-y-1 overflow-y-auto">
        {hits.map((hit) => {
          const party = smsParty(hit.party);
          if (!party) return null;
          return (
            <li key={party.id}>
              <button
                type="button"
                className="flex w-full flex-wrap items-center gap-2 rounded-md border p-2 text-start hover:bg-muted"
                onClick={() => onCustomer({ party, balances: hit.balances, last: hit.last })}
              >
                <span className="font-medium">{party.name || T.noName}</span>
                <span className="text-sm text-muted-foreground" dir="ltr">
                  {phoneText(party)}
                </span>
                <DebtBadge balances={hit.balances} />
                {hit.last?.lastSentAt && (
                  <span className="text-xs text-muted-foreground">
                    {T.lastSms} {relativeDayText(hit.last.lastSentAt)} — {hit.last.lastTemplateTitle}
                    {isRecent(hit.last.matchingSentAt) && ` ${T.recentlyNote}`}
                  </span>
                )}
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

function InvoiceSearch({ onInvoice }: { onInvoice: (i: ChosenInvoice) => void }) {
  const [text, setText] = useState("");
  const found = useDebouncedSearch(
    true,
    text,
    async (q) => {
      try {
        return (await getInvoicesPaginated(1, 20, q)).data.map((inv) => chosenInvoice(inv as unknown as Record<string, unknown>));
      } catch (err) {
        toast.error(T.invoiceSearchFailed);
        console.error("Error searching invoices:", err);
        return [];
      }
    },
    "Error searching invoices:",
  );
  return (
    <div className="space-y-2">
      <Input value={text} onChange={(e) => setText(e.target.value)} aria-label={T.chooseInvoice} />
      <ul className="max-h-72 space-y-1 overflow-y-auto">
        {found.hits.map((inv) => (
          <li key={inv.id}>
            <InvoiceRow invoice={inv} onClick={() => onInvoice(inv)} withCustomer />
          </li>
        ))}
      </ul>
    </div>
  );
}

function InvoiceRow({ invoice, onClick, withCustomer }: { invoice: ChosenInvoice; onClick?: () => void; withCustomer?: boolean }) {
  const debt = Number(invoice.calculations?.debt ?? 0);
  return (
    <button
      type="button"
      onClick={onClick}
      className="flex w-full flex-wrap items-center gap-2 rounded-md border p-2 text-start hover:bg-muted"
    >
      <span className="font-medium">
        {T.invoiceWord} {invoice.invoiceNumber}
      </span>
      {withCustomer ? (
        <>
          <span>{invoice.customer?.name || T.noName}</span>
          <span className="text-sm text-muted-foreground" dir="ltr">
            {phoneText(invoice.customer)}
          </span>
          <span className="text-sm">
            {T.amountWord} {money(invoice.calculations?.total, invoice.currency)}
          </span>
        </>
      ) : (
        <>
          <span className="text-sm text-muted-foreground">{invoice.issueDate}</span>
          <span className="text-sm">{money(invoice.calculations?.actualPaid, invoice.currency)}</span>
        </>
      )}
      {debt > 0 ? (
        <Badge variant="warning">
          {withCustomer ? T.debtWord : T.remaining} {money(debt, invoice.currency)}
        </Badge>
      ) : (
        <Badge variant="success">{T.settled}</Badge>
      )}
    </button>
  );
}

function CustomerInvoices({ customerId, onInvoice }: { customerId: string; onInvoice: (i: ChosenInvoice) => void }) {
  const [rows, setRows] = useState<ChosenInvoice[]>([]);
  useEffect(() => {
    let live = true;
    getInvoicesByCustomerPaginated(customerId, 1, 50, "")
      .then((page) => live && setRows(page.data.map((inv) => chosenInvoice(inv))))
      .catch((err: unknown) => {
        console.error("Error loading customer invoices:", err);
        toast.error(T.customerInvoicesFailed);
        if (live) setRows([]);
      });
    return () => {
      live = false;
    };
  }, [customerId]);
  return (
    <ul className="max-h-72 space-y-1 overflow-y-auto" aria-label={T.chooseInvoice}>
      {rows.map((inv) => (
        <li key={inv.id}>
          <InvoiceRow invoice={inv} onClick={() => onInvoice(inv)} />
        </li>
      ))}
    </ul>
  );
}

export function SingleRecipient({ templateId, customer, invoice, onCustomer, onInvoice }: SingleRecipientProps) {
  const template = templateById(templateId);
  const chosenCard = customer && (
    <div className="space-y-2 rounded-lg border bg-muted/40 p-3" data-testid="sms-chosen-customer">
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-semibold">{customer.party.name || T.noName}</span>
        <span className="text-sm text-muted-foreground" dir="ltr">
          {phoneText(customer.party)}
        </span>
        <DebtBadge balances={customer.balances} />
        <Button size="sm" variant="outline" className="ms-auto" onClick={() => onCustomer(null)}>
          {T.changeCustomer}
        </Button>
      </div>
      {customer.last?.lastSentAt && (
        <div className="flex flex-wrap items-center gap-2 text-xs text-muted-foreground">
          {T.lastSmsToCustomer} {relativeDayText(customer.last.lastSentAt)} ({customer.last.lastTemplateTitle})
          {isRecent(customer.last.matchingSentAt) && <Badge variant="warning">{T.recentlyBadge}</Badge>}
        </div>
      )}
    </div>
  );
  if (templateId === "invoice") {
    return invoice ? (
      <div className="flex flex-wrap items-center gap-2 rounded-lg border bg-muted/40 p-3" data-testid="sms-chosen-invoice">
        <span className="font-semibold">
          {T.invoiceWord} {invoice.invoiceNumber}
        </span>
        <span>{invoice.customer?.name || T.noName}</span>
        <Button size="sm" variant="outline" className="ms-auto" onClick={() => onInvoice(null)}>
          {T.changeInvoice}
        </Button>
      </div>
    ) : (
      <InvoiceSearch onInvoice={onInvoice} />
    );
  }
  if (!customer) return <CustomerSearch templateId={templateId} onCustomer={onCustomer} />;
  return (
    <div className="space-y-3">
      {chosenCard}
      {template.id === "thankyou" &&
        (invoice ? (
          <div className="flex flex-wrap items-center gap-2 rounded-lg border p-2" data-testid="sms-chosen-invoice">
            <span className="font-semibold">
              {T.invoiceWord} {invoice.invoiceNumber}
            </span>
            <Button size="sm" variant="outline" className="ms-auto" onClick={() => onInvoice(null)}>
              {T.changeInvoice}
            </Button>
          </div>
        ) : (
          <CustomerInvoices customerId={customer.party.id} onInvoice={onInvoice} />
        ))}
    </div>
  );
}

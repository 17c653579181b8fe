// The read-only blocks of the detail page: title and status, customer, invoice facts, lines,
// note and bank account, totals.
import { Landmark, NotebookText, ReceiptText, UserRound } from "lucide-react";
import { Link } from "react-router";
import {
  formatCard,
  formatCurrency,
  formatIban,
  formatNumber,
  type LineItem,
  quantityByUnit,
  type QuantityLine,
  readAmount,
  toPersianNumber,
} from "../../data/format";
import { calculateItemDiscountsTotal, type Invoice } from "../../data/invoices";
import type { BankAccount } from "../../data/settings";
import type { ScheduleInstallment } from "../../documents/payments/paymentFigures";
import { Badge, StateBadge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { invoiceStatus } from "./detailFigures";
import { DETAIL_TEXTS as T } from "./texts";

type Customer = {
  id?: unknown;
  name?: unknown;
  phone?: unknown;
  secondPhone?: unknown;
  localPhone?: unknown;
  address?: unknown;
  partyType?: unknown;
};

const str = (value: unknown): string => (typeof value === "string" ? value : value === null || value === undefined ? "" : String(value));

export const installmentsOf = (invoice: Invoice): ScheduleInstallment[] =>
  Array.isArray(invoice.installmentData?.installments) ? (invoice.installmentData.installments as ScheduleInstallment[]) : [];

export function TitleBlock({ invoice }: { invoice: Invoice }) {
  const instalments = installmentsOf(invoice);
  const status = invoiceStatus(invoice.isPaid, invoice.calculations?.actualPaid);
  const paidCount = instalments.filter((i) => i.isPaid).length;
  return (
    <div className="flex flex-wrap items-center gap-3" data-testid="detail-title">
      <h2 className="text-lg font-bold">
        {invoice.isInstallment ? T.instalmentTitle : T.saleTitle} (<span dir="ltr">{toPersianNumber(invoice.invoiceNumber ?? "")}</span>)
      </h2>
      <StateBadge state={status} data-testid="detail-status">
        {status === "paid" ? T.paid : status === "partial" ? T.partial : T.unpaid}
      </StateBadge>
      {invoice.isInstallment && instalments.length > 0 && (
        <Badge variant="secondary">{T.instalmentsPaid(toPersianNumber(paidCount), toPersianNumber(instalments.length))}</Badge>
      )}
    </div>
  );
}

export function CustomerCard({ invoice }: { invoice: Invoice }) {
  const customer = (invoice.customer ?? {}) as Customer;
  const id = str(customer.id) || str(invoice.customerId);
  const phones = [customer.phone, customer.secondPhone, customer.localPhone].map(str).filter((p) => p.trim() !== "");
  return (
    <Card>
      <CardHeader className="flex flex-row items-center justify-between gap-2">
        <CardTitle className="flex items-center gap-2">
          <UserRound className="size-4 text-muted-foreground" aria-hidden="true" />
          {T.customerCard}
        </CardTitle>
        {id && (
          <Button asChild variant="outline" size="sm">
            <Link to={`/dashboard/customers/customer?id=${encodeURIComponent(id)}`}>{T.customerProfile}</Link>
          </Button>
        )}
      </CardHeader>
      <CardContent className="grid gap-1 text-sm">
        <p className="font-semibold" data-testid="detail-customer">
          {str(customer.name)}{" "}
          <span className="font-normal text-muted-foreground">{T.partyType(str(customer.partyType) || T.naturalPerson)}</span>
        </p>
        {phones.length > 0 && (
          <p dir="ltr" className="text-end tabular-nums">
            {toPersianNumber(phones.join(" - "))}
          </p>
        )}
        {str(customer.address) !== "" && <p className="text-muted-foreground">{str(customer.address)}</p>}
      </CardContent>
    </Card>
  );
}

function Fact({ label, value, ltr = false }: { label: string; value: string; ltr?: boolean }) {
  return (
    <div className="flex items-center justify-between gap-3 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <span className="font-medium tabular-nums" dir={ltr ? "ltr" : undefined}>
        {value}
      </span>
    </div>
  );
}

export function InvoiceFactsCard({ invoice }: { invoice: Invoice }) {
  const instalments = installmentsOf(invoice);
  const showRange = invoice.isInstallment === true && instalments.length > 0;
  return (
    <Card>
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <ReceiptText className="size-4 text-muted-foreground" aria-hidden="true" />
          {T.invoiceCard}
        </CardTitle>
      </CardHeader>
      <CardContent className="grid gap-1.5">
        <Fact label={T.number} value={toPersianNumber(invoice.invoiceNumber ?? "")} ltr />
        <Fact label={T.issueDate} value={invoice.issueDate ? toPersianNumber(invoice.issueDate) : T.noDate} />
        {showRange && (
          <Fact
            label={T.instalmentRange}
            value={`${toPersianNumber(instalments[0]!.dueDate)}${T.rangeJoin}${toPersianNumber(instalments[instalments.length - 1]!.dueDate)}`}
          />
        )}
        {!showRange && str(invoice.dueDate) !== "" && <Fact label={T.dueDate} value={toPersianNumber(str(invoice.dueDate))} />}
      </CardContent>
    </Card>
  );
}

const lineTotalOf = (line: LineItem): number =>
  line.total !== undefined && line.total !== null ? readAmount(line.total) : readAmount(line.quantity) * readAmount(line.unitPrice);

export function itemDiscountsOf(invoice: Invoice): number {
  const stored = invoice.calculations?.itemDiscounts;
  return stored !== undefined && stored !== null ? readAmount(stored) : calculateItemDiscountsTotal(invoice.items);
}

export function LinesTable({ invoice }: { invoice: Invoice }) {
  const currency = invoice.currency ?? "IRT";
  const withDiscounts = itemDiscountsOf(invoice) > 0;
  const units = quantityByUnit(invoice.items as QuantityLine[]);
  const unitNames = Object.keys(units.quantities);
  return (
    <Card>
      <CardContent className="pt-4">
        <Table data-testid="detail-lines">
          <TableHeader>
            <TableRow>
              <TableHead>{T.row}</TableHead>
              <TableHead>{T.lineDescription}</TableHead>
              <TableHead>{T.quantity}</TableHead>
              <TableHead>{T.unit}</TableHead>
              <TableHead>{T.unitPrice}</TableHead>
              {withDiscounts && <TableHead>{T.discount}</TableHead>}
              <TableHead>{T.lineTotal}</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {invoice.items.map((line, index) => {
              const discount = readAmount(line.discountAmount);
              const extras = Array.isArray(line.extraDescriptions)
                ? (line.extraDescriptions as unknown[]).map(str).filter((e) => e.trim() !== "")
                : [];
              return (
                <TableRow key={str(line.id) || index}>
                  <TableCell>{toPersianNumber(index + 1)}</TableCell>
                  <TableCell>
                    <div>{str(line.description)}</div>
                    {extras.map((extra) => (
                      <div key={extra} className="text-xs text-muted-foreground">
                        • {extra}
                      </div>
                    ))}
                  </TableCell>
                  <TableCell>{formatNumber(str(line.quantity))}</TableCell>
                  <TableCell>{str(line.unit) || T.defaultUnit}</TableCell>
                  <TableCell>{formatCurrency(line.unitPrice as number, currency)}</TableCell>
                  {withDiscounts && <TableCell>{discount > 0 ? `-${formatCurrency(discount, currency)}` : "—"}</TableCell>}
                  <TableCell className="font-medium">{formatCurrency(lineTotalOf(line) - discount, currency)}</TableCell>
                </TableRow>
              );
            })}
            <TableRow>
              <TableCell colSpan={withDiscounts ? 7 : 6}>
                <div className="flex flex-wrap items-center gap-2 text-sm">
                  <span className="text-muted-foreground">{T.itemCount}</span>
                  {unitNames.map((unit) => (
                    <Badge key={unit} variant="outline">
                      {formatNumber(units.quantities[unit] ?? 0)} {unit || T.defaultUnit}
                    </Badge>
                  ))}
                  {unitNames.length > 1 && (
                    <span>
                      {T.allItems} {formatNumber(units.total)}
                    </span>
                  )}
                </div>
              </TableCell>
            </TableRow>
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}

export function NoteAndBank({ invoice, accounts }: { invoice: Invoice; accounts: readonly BankAccount[] }) {
  const note = str(invoice.notes);
  const chosen = Array.isArray(invoice.selectedBankAccount) ? invoice.selectedBankAccount[0] : undefined;
  const account = chosen ? accounts.find((a) => a.id === chosen) : undefined;
  const showBank = invoice.showPaymentInfo === true && account !== undefined && !invoice.isPaid;
  if (note === "" && !showBank) return null;
  return (
    <div className="grid gap-4 md:grid-cols-2">
      {note !== "" && (
        <Card>
          <CardHeader>
            <CardTitle className="flex items-center gap-2">
              <NotebookText className="size-4 text-muted-foreground" aria-hidden="true" />
              {T.noteCard}
            </CardTitle>
          </CardHeader>
          <CardContent className="whitespace-pre-wrap text-sm">{toPersianNumber(note)}</CardContent>
        </Card>
      )}
      {showBank && account && (
        <Card data-testid="detail-bank">
          <CardHeader>
            <CardTitle className="flex items-center gap-2">
              <Landmark className="size-4 text-muted-foreground" aria-hidden="true" />
              {T.bankCard}
            </CardTitle>
          </CardHeader>
          <CardContent className="grid gap-1.5">
            {str(account.bankName) !== "" && <Fact label={T.bankName} value={str(account.bankName)} />}
            {str(account.owner) !== "" && <Fact label={T.owner} value={str(account.owner)} />}
            {str(account.account) !== "" && <Fact label={T.account} value={toPersianNumber(str(account.account))} />}
            {str(account.card) !== "" && <Fact label={T.card} value={toPersianNumber(formatCard(str(account.card), "-"))} />}
            {str(account.iban) !== "" && <Fact label={T.iban} value={toPersianNumber(formatIban(str(account.iban)))} />}
          </CardContent>
        </Card>
      )}
    </div>
  );
}

function TotalLine({
  label,
  amount,
  currency,
  strong = false,
  testId,
}: {
  label: string;
  amount: number;
  currency: string;
  strong?: boolean;
  testId?: string;
}) {
  return (
    <div className={`flex items-center justify-between gap-3 text-sm ${strong ? "font-bold" : ""}`} data-testid={testId}>
      <span className={strong ? "" : "text-muted-foreground"}>{label}</span>
      <span className="tabular-nums">{formatCurrency(amount, currency)}</span>
    </div>
  );
}

export function TotalsBlock({ invoice }: { invoice: Invoice }) {
  const c = invoice.calculations ?? {};
  const currency = invoice.currency ?? "IRT";
  const instalment = invoice.isInstallment === true;
  const data = (invoice.installmentData ?? {}) as { totalInterest?: unknown; forgivenAmount?: unknown };
  const interest = readAmount(data.totalInterest);
  const itemDiscounts = itemDiscountsOf(invoice);
  const discount = readAmount(c.discountAmount);
  const tax = readAmount(c.taxAmount);
  const paid = readAmount(c.actualPaid);
  const forgiven = readAmount(data.forgivenAmount);
  const instalments = installmentsOf(invoice);
  const paidCount = instalments.filter((i) => i.isPaid).length;
  return (
    <Card className="lg:ms-auto lg:w-[26rem]" data-testid="detail-totals">
      <CardContent className="grid gap-1.5 pt-4">
        <TotalLine label={T.subtotal} amount={readAmount(c.subtotal) - (instalment ? interest : 0)} currency={currency} />
        {itemDiscounts > 0 && <TotalLine label={T.itemDiscounts} amount={itemDiscounts} currency={currency} />}
        {discount > 0 && (
          <TotalLine label={itemDiscounts > 0 ? T.invoiceDiscount : T.plainDiscount} amount={discount} currency={currency} />
        )}
        {tax > 0 && <TotalLine label={T.tax(formatNumber(str(invoice.taxRate)))} amount={tax} currency={currency} />}
        {instalment && <TotalLine label={T.totalInterest} amount={interest} currency={currency} />}
        <TotalLine label={T.finalTotal} amount={readAmount(c.total)} currency={currency} strong />
        {paid > 0 && <TotalLine label={T.paidSum} amount={paid} currency={currency} testId="detail-paid" />}
        {instalment && forgiven > 0 && <TotalLine label={T.forgivenInterest} amount={forgiven} currency={currency} />}
        {instalment && (
          <div className="flex items-center justify-between gap-3 text-sm">
            <span className="text-muted-foreground">{T.instalmentsPaidRow}</span>
            <span>{T.instalmentsOf(toPersianNumber(paidCount), toPersianNumber(instalments.length))}</span>
          </div>
        )}
        {invoice.isPaid ? (
          <p className="text-center font-bold text-success">{T.settled}</p>
        ) : (
          <TotalLine label={T.debt} amount={readAmount(c.debt)} currency={currency} strong testId="detail-debt" />
        )}
      </CardContent>
    </Card>
  );
}

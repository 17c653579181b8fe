// "/dashboard/customers/statement?customerId=": a customer's statement for a period on A4,
// laid out by the measured pagination and printed or saved as PDF from its page boxes.
import { Eraser, Eye, FileDown, Printer, ScrollText, UserRoundX } from "lucide-react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { useCustomers, useSettings } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianDigits } from "../data/format";
import { getCustomerPeriodBalances, type PeriodBalance } from "../data/ledger";
import { getCustomerStatement, type PartyStatement } from "../data/statement";
import { partyPhoneLines } from "../data/phone";
import CustomerQuickSearch from "../documents/parties/CustomerQuickSearch";
import { CUSTOMER_STATEMENT_LAYOUT, MeasuredColumn, MeasuringOverlay, statementCacheKey, useReportLayout } from "../documents/pagination";
import { PageColumn, useDownloadAndPrint } from "../documents/print";
import { Button } from "../shell/ui/Button";
import { Card, CardContent } from "../shell/ui/Card";
import { Label } from "../shell/ui/Label";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { Switch } from "../shell/ui/Switch";
import { DateField } from "../shell/widgets/DateField";
import { customerAddress, partyTypeOf } from "./directory/customerRules";
import { persianToday, useLogoSrc } from "./print/useLogoSrc";
import { StatementSheet } from "./statement/StatementSheet";
import { footerLines, type StatementRow, statementEntries, statementRows } from "./statement/statementRules";
import { STATEMENT_TEXTS as T } from "./statement/texts";

interface Produced {
  customer: Party;
  from: string;
  to: string;
  statement: PartyStatement;
  balances: Record<string, PeriodBalance>;
}

const NO_ROWS: readonly StatementRow[] = Object.freeze([]);

function useAddressCustomer(customerId: string | null): {
  customer: Party | null;
  loading: boolean;
  setCustomer: (c: Party | null) => void;
} {
  const { getCustomerById } = useCustomers();
  const [customer, setCustomer] = useState<Party | null>(null);
  const [loading, setLoading] = useState(customerId !== null);
  const loadedFor = useRef<string | null>(null);
  useEffect(() => {
    if (!customerId || loadedFor.current === customerId) {
      setLoading(false);
      return;
    }
    let live = true;
    setLoading(true);
    void getCustomerById(customerId).then((found) => {
      if (!live) return;
      loadedFor.current = customerId;
      setCustomer(found);
      setLoading(false);
    });
    return () => {
      live = false;
    };
  }, [customerId, getCustomerById]);
  const choose = useCallback((next: Party | null) => {
    loadedFor.current = next?.id ?? null;
    setCustomer(next);
  }, []);
  return { customer, loading, setCustomer: choose };
}

export function CustomerStatementPage() {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const { settings } = useSettings();
  const { customer, loading, setCustomer } = useAddressCustomer(params.get("customerId"));
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const [detailed, setDetailed] = useState(false);
  const [produced, setProduced] = useState<Produced | null>(null);
  const [producing, setProducing] = useState(false);
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const logo = useLogoSrc(settings?.logoPath);
  const calendar = typeof settings?.locale === "string" ? settings.locale : "fa";

  const entries = useMemo(() => (produced ? statementEntries(produced.statement) : []), [produced]);
  const rows = useMemo(() => (produced ? statementRows(entries, detailed) : NO_ROWS), [produced, entries, detailed]);
  const footer = useMemo(() => (produced ? footerLines(produced.statement.summaryByCurrency, produced.balances) : []), [produced]);
  const layout = useReportLayout<StatementRow>({
    config: CUSTOMER_STATEMENT_LAYOUT,
    container,
    ready: logo !== undefined && produced !== null,
    cacheKey: statementCacheKey(detailed),
    rows,
  });

  const exporter = useDownloadAndPrint({
    invoiceData: produced ? { invoiceNumber: `statement-${produced.customer.name}` } : null,
    contentRef,
    saveDisplayOptionsToInvoice: async () => undefined,
    paperSize: "A4",
    isMeasuring: produced !== null && layout.isMeasuring,
    report: true,
  });
  const exportBlocked = !produced || !exporter.canExport || layout.overflowingPages.length > 0;

  const attach = useCallback((el: HTMLDivElement | null) => {
    contentRef.current = el;
    setContainer(el);
  }, []);

  const choose = (next: Party) => {
    setCustomer(next);
    setProduced(null);
    setParams({ customerId: next.id }, { replace: true });
  };
  const clearCustomer = () => {
    setCustomer(null);
    setProduced(null);
    setParams({}, { replace: true });
  };

  const produce = async () => {
    if (!customer) {
      toast.error(T.needCustomer);
      return;
    }
    if (from.trim() === "") {
      toast.error(T.needFrom);
      return;
    }
    if (to.trim() === "") {
      toast.error(T.needTo);
      return;
    }
    setProducing(true);
    try {
      const [statement, balances] = await Promise.all([
        getCustomerStatement(customer.id, from, to),
        getCustomerPeriodBalances(customer.id, from, to),
      ]);
      setProduced({ customer, from, to, statement, balances });
    } catch (error) {
      console.error("Error fetching the customer statement:", error);
      toast.error(T.failed);
    } finally {
      setProducing(false);
    }
  };

  const phones = customer ? partyPhoneLines(customer) : [];
  const pages = layout.isMeasurement ? [NO_ROWS] : layout.pages.map((page) => page.map((placed) => placed.row));

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="customer-statement">
      <div className="grid gap-3 print:hidden">
        <PageHeader
          title={T.pageTitle}
          icon={<ScrollText aria-hidden="true" />}
          actions={<CustomerQuickSearch onSelect={choose} className="w-80" />}
        />
        {loading ? (
          <Skeleton className="h-24 w-full" aria-label={T.loadingCustomer} />
        ) : (
          <Card className="py-4">
            <CardContent className="flex flex-wrap items-center justify-between gap-3">
              {customer ? (
                <>
                  <div className="grid gap-1 text-sm" data-testid="statement-customer">
                    <p>
                      <span className="text-muted-foreground">{T.customerName}: </span>
                      <strong>{customer.name}</strong> ({partyTypeOf(customer)})
                    </p>
                    <p className="flex flex-wrap gap-x-3">
                      <span className="text-muted-foreground">{T.phone}:</span>
                      {phones.length === 0
                        ? T.notSet
                        : phones.map((line) => (
                            <bdi key={line.key} dir="ltr" title={line.label}>
                              {toPersianDigits(line.value)}
                            </bdi>
                          ))}
                    </p>
                  </div>
                  <div className="flex gap-2">
                    <Button variant="outline" size="sm" onClick={() => navigate(customerAddress(customer.id))}>
                      <Eye aria-hidden="true" />
                      {T.viewCustomer}
                    </Button>
                    <Button variant="outline" size="sm" onClick={clearCustomer}>
                      <UserRoundX aria-hidden="true" />
                      {T.changeCustomer}
                    </Button>
                  </div>
                </>
              ) : (
                <p className="text-sm text-muted-foreground">{T.chooseCustomer}</p>
              )}
            </CardContent>
          </Card>
        )}
        <Card className="py-4">
          <CardContent className="flex flex-wrap items-end gap-3">
            <div className="grid gap-1.5">
              <Label>{T.from}</Label>
              <DateField value={from} onChange={setFrom} locale={calendar} placeholder={T.fromHint} aria-label={T.from} />
            </div>
            <div className="grid gap-1.5">
              <Label>{T.to}</Label>
              <DateField value={to} onChange={setTo} locale={calendar} placeholder={T.toHint} aria-label={T.to} />
            </div>
            {(from !== "" || to !== "") && (
              <Button
                variant="ghost"
                size="icon"
                aria-label={T.resetDates}
                title={T.resetDates}
                onClick={() => {
                  setFrom("");
                  setTo("");
                }}
              >
                <Eraser aria-hidden="true" />
              </Button>
            )}
            <div className="flex items-center gap-2 text-sm">
              <Switch id="statement-detailed" checked={detailed} onCheckedChange={setDetailed} />
              <Label htmlFor="statement-detailed">{T.detailed}</Label>
            </div>
            <div className="ms-auto flex flex-wrap gap-2">
              <Button onClick={() => void produce()} disabled={!customer} busy={producing}>
                {producing ? T.producing : T.produce}
              </Button>
              <Button variant="outline" disabled={exportBlocked} onClick={() => void exporter.handleDownloadPDF()}>
                <FileDown aria-hidden="true" />
                {T.pdf}
              </Button>
              <Button variant="outline" disabled={exportBlocked} onClick={() => void exporter.handlePrint()} data-testid="statement-print">
                <Printer aria-hidden="true" />
                {T.print}
              </Button>
            </div>
          </CardContent>
        </Card>
      </div>
      {produced &&
        (logo === undefined ? (
          <p className="mt-8 text-center text-muted-foreground">{T.preparing}</p>
        ) : (
          <>
            <MeasuringOverlay active={layout.isMeasuring} text={T.measuring} />
            <div ref={attach} data-testid="statement-pages" data-measuring={layout.isMeasuring ? "true" : "false"}>
              <MeasuredColumn measuring={layout.isMeasuring}>
                <PageColumn>
                  <StatementSheet
                    pages={pages}
                    measuring={layout.isMeasuring}
                    sample={layout.isMeasurement}
                    detailed={detailed}
                    business={{
                      name: String(settings?.companyName ?? ""),
                      phone: String(settings?.phone ?? ""),
                      address: String(settings?.address ?? ""),
                      logo,
                    }}
                    customerName={produced.customer.name}
                    from={produced.from}
                    to={produced.to}
                    today={persianToday()}
                    footer={footer}
                  />
                </PageColumn>
              </MeasuredColumn>
            </div>
          </>
        ))}
    </div>
  );
}

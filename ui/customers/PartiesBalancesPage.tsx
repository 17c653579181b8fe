// "/dashboard/parties-balances": the ledger balance of every supplier and customer that has
// one, per currency, on A4 pages laid out by the measured pagination, printed or saved as PDF.
import { ArrowRight, FileDown, Printer } from "lucide-react";
import { useCallback, useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { toast } from "sonner";
import { useSettings } from "../data/context";
import {
  getCustomersBalancesForReport,
  getSuppliersBalancesForReport,
  type PartyWithBalances,
  type SupplierWithBalances,
} from "../data/ledger";
import {
  DEBTS_BALANCES_CACHE_KEY,
  DEBTS_BALANCES_LAYOUT,
  MeasuredColumn,
  MeasuringOverlay,
  useReportLayout,
} from "../documents/pagination";
import { PageColumn, useDownloadAndPrint } from "../documents/print";
import { Button } from "../shell/ui/Button";
import { EmptyState } from "../shell/ui/Table";
import { ReportSheet } from "./partiesReport/ReportSheet";
import { groupTotals, type ReportUnit, reportUnits } from "./partiesReport/reportRules";
import { REPORT_TEXTS as T } from "./partiesReport/texts";
import { persianToday, useLogoSrc } from "../documents/print/useLogoSrc";

interface Report {
  suppliers: SupplierWithBalances[];
  customers: PartyWithBalances[];
}

interface LayoutRow {
  key: string;
  kind: string;
  text: string;
  unit: ReportUnit;
}

// A further currency of a party takes the party row's measured height.
const layoutRow = (unit: ReportUnit): LayoutRow => ({
  key: unit.key,
  kind: unit.kind === "other-row" ? "party-row" : unit.kind,
  text: unit.text,
  unit,
});

export function PartiesBalancesPage() {
  const navigate = useNavigate();
  const { settings } = useSettings();
  const [report, setReport] = useState<Report | null>(null);
  const [producing, setProducing] = useState(false);
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const logo = useLogoSrc(settings?.logoPath);

  const rows = useMemo(() => (report ? reportUnits(report.suppliers, report.customers).map(layoutRow) : []), [report]);
  const layout = useReportLayout<LayoutRow>({
    config: DEBTS_BALANCES_LAYOUT,
    container,
    ready: logo !== undefined && report !== null,
    cacheKey: DEBTS_BALANCES_CACHE_KEY,
    rows,
  });
  const exporter = useDownloadAndPrint({
    invoiceData: report ? { invoiceNumber: T.documentNumber } : null,
    contentRef,
    saveDisplayOptionsToInvoice: async () => undefined,
    paperSize: "A4",
    entityLabel: T.entityLabel,
    filePrefix: T.filePrefix,
    isMeasuring: report !== null && layout.isMeasuring,
    report: true,
  });
  const blocked = !report || !exporter.canExport || layout.overflowingPages.length > 0;

  const attach = useCallback((el: HTMLDivElement | null) => {
    contentRef.current = el;
    setContainer(el);
  }, []);

  const produce = async () => {
    setProducing(true);
    try {
      const [suppliers, customers] = await Promise.all([getSuppliersBalancesForReport(), getCustomersBalancesForReport()]);
      setReport({ suppliers, customers });
      toast.success(T.done);
    } catch (error) {
      console.error("Error fetching the parties' balances:", error);
      toast.error(T.failed);
    } finally {
      setProducing(false);
    }
  };

  const pages = layout.isMeasurement ? [[]] : layout.pages.map((page) => page.map((placed) => placed.row.unit));
  const totals = report
    ? {
        suppliers: report.suppliers.length > 0 ? groupTotals(report.suppliers) : null,
        customers: report.customers.length > 0 ? groupTotals(report.customers) : null,
      }
    : { suppliers: null, customers: null };

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="parties-balances">
      <header className="flex flex-wrap items-center gap-2 print:hidden">
        <Button variant="ghost" onClick={() => navigate(-1)}>
          <ArrowRight aria-hidden="true" />
          {T.back}
        </Button>
        <h1 className="text-lg font-bold">{T.pageTitle}</h1>
        <div className="ms-auto flex flex-wrap gap-2">
          <Button onClick={() => void produce()} busy={producing}>
            {producing ? T.producing : T.produce}
          </Button>
          <Button variant="outline" disabled={blocked} onClick={() => void exporter.handleDownloadPDF()}>
            <FileDown aria-hidden="true" />
            {T.pdf}
          </Button>
          <Button variant="outline" disabled={blocked} onClick={() => void exporter.handlePrint()}>
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
        </div>
      </header>
      {!report ? (
        <EmptyState className="rounded-lg border bg-card py-16 print:hidden" title={T.before} />
      ) : logo === undefined ? (
        <p className="mt-8 text-center text-muted-foreground">{T.preparing}</p>
      ) : (
        <>
          <MeasuringOverlay active={layout.isMeasuring} text={T.measuring} />
          <div ref={attach} data-testid="report-pages" data-measuring={layout.isMeasuring ? "true" : "false"}>
            <MeasuredColumn measuring={layout.isMeasuring}>
              <PageColumn>
                <ReportSheet
                  pages={pages}
                  measuring={layout.isMeasuring}
                  sample={layout.isMeasurement}
                  business={{ name: String(settings?.companyName ?? ""), phone: String(settings?.phone ?? ""), logo }}
                  today={persianToday()}
                  totals={totals}
                />
              </PageColumn>
            </MeasuredColumn>
          </div>
        </>
      )}
    </div>
  );
}

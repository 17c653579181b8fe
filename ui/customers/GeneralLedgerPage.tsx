// "/dashboard/sale-statment": the journal of the sales (and, when asked, the purchases) of a
// period on A4, laid out by the measured pagination and printed or saved as PDF.
import { Eraser, FileDown, Printer, ScrollText } from "lucide-react";
import { useCallback, useMemo, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../data/context";
import { getGeneralLedger, type JournalLine } from "../data/invoices";
import { LEDGER_LAYOUT, ledgerCacheKey, MeasuredColumn, MeasuringOverlay, useReportLayout } from "../documents/pagination";
import { PageColumn, useDownloadAndPrint } from "../documents/print";
import { Button } from "../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../shell/ui/Card";
import { Label } from "../shell/ui/Label";
import { PageHeader } from "../shell/ui/PageHeader";
import { Switch } from "../shell/ui/Switch";
import { DateField } from "../shell/widgets/DateField";
import { JournalSheet } from "./journal/JournalSheet";
import { DEFAULT_SWITCHES, type JournalRow, type JournalSwitches, journalRows, journalTotals, switchList } from "./journal/journalRules";
import { JOURNAL_TEXTS as T } from "./journal/texts";
import { persianToday, useLogoSrc } from "../documents/print/useLogoSrc";

interface Produced {
  lines: JournalLine[];
  from: string;
  to: string;
  /** Each production is new data: the pages are measured again. */
  version: number;
}

const NO_ROWS: readonly JournalRow[] = Object.freeze([]);

type SwitchKey = keyof JournalSwitches;
const SWITCH_ORDER: readonly SwitchKey[] = ["names", "saleLines", "purchases", "purchaseLines", "purchaseBank"];
/** Usable only while purchases are included. */
const needsPurchases = (key: SwitchKey) => key === "purchaseLines" || key === "purchaseBank";

export function GeneralLedgerPage() {
  const { settings } = useSettings();
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const [switches, setSwitches] = useState<JournalSwitches>(DEFAULT_SWITCHES);
  const [produced, setProduced] = useState<Produced | null>(null);
  const [producing, setProducing] = useState(false);
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const logo = useLogoSrc(settings?.logoPath);
  const calendar = typeof settings?.locale === "string" ? settings.locale : "fa";

  const rows = useMemo(() => (produced ? journalRows(produced.lines, switches) : NO_ROWS), [produced, switches]);
  const totals = useMemo(() => (produced ? journalTotals(produced.lines) : []), [produced]);
  const layout = useReportLayout<JournalRow>({
    config: LEDGER_LAYOUT,
    container,
    ready: logo !== undefined && produced !== null,
    cacheKey: `${ledgerCacheKey(switchList(switches))}-${produced?.version ?? 0}`,
    rows,
  });
  const exporter = useDownloadAndPrint({
    invoiceData: produced ? { invoiceNumber: T.documentNumber } : null,
    contentRef,
    saveDisplayOptionsToInvoice: async () => undefined,
    paperSize: "A4",
    isMeasuring: produced !== null && layout.isMeasuring,
    report: true,
  });
  const blocked = !produced || !exporter.canExport || layout.overflowingPages.length > 0;

  const attach = useCallback((el: HTMLDivElement | null) => {
    contentRef.current = el;
    setContainer(el);
  }, []);

  const produce = async () => {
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
      const lines = await getGeneralLedger(from, to, switches.purchases);
      setProduced((before) => ({ lines, from, to, version: (before?.version ?? 0) + 1 }));
      toast.success(T.done);
    } catch (error) {
      console.error("Error fetching the general ledger:", error);
      toast.error(T.failed);
    } finally {
      setProducing(false);
    }
  };

  const setSwitch = (key: SwitchKey, on: boolean) => setSwitches((before) => ({ ...before, [key]: on }));
  const pages = layout.isMeasurement ? [NO_ROWS] : layout.pages.map((page) => page.map((placed) => placed.row));

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="general-ledger">
      <div className="grid gap-3 print:hidden">
        <PageHeader title={T.pageTitle} icon={<ScrollText aria-hidden="true" />} />
        <Card className="py-4">
          <CardHeader>
            <CardTitle>{T.filters}</CardTitle>
          </CardHeader>
          <CardContent className="grid gap-4">
            <div className="flex flex-wrap items-end gap-3">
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
            </div>
            <div className="flex flex-wrap gap-x-6 gap-y-3 text-sm">
              {SWITCH_ORDER.map((key) => (
                <div key={key} className="flex items-center gap-2">
                  <Switch
                    id={`journal-${key}`}
                    checked={switches[key]}
                    disabled={needsPurchases(key) && !switches.purchases}
                    onCheckedChange={(on) => setSwitch(key, on)}
                  />
                  <Label htmlFor={`journal-${key}`}>{T.switches[key]}</Label>
                </div>
              ))}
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
            <div ref={attach} data-testid="journal-pages" data-measuring={layout.isMeasuring ? "true" : "false"}>
              <MeasuredColumn measuring={layout.isMeasuring}>
                <PageColumn>
                  <JournalSheet
                    pages={pages}
                    measuring={layout.isMeasuring}
                    sample={layout.isMeasurement}
                    names={switches.names}
                    business={{ name: String(settings?.companyName ?? ""), phone: String(settings?.phone ?? ""), logo }}
                    from={produced.from}
                    to={produced.to}
                    today={persianToday()}
                    totals={totals}
                  />
                </PageColumn>
              </MeasuredColumn>
            </div>
          </>
        ))}
    </div>
  );
}

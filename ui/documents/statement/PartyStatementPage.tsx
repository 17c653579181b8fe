// A party's statement page (customer or supplier): choose the party and a period, issue the
// statement, see it on A4 laid out by the measured pagination, print it or save it as PDF.
import { Eraser, Eye, FileDown, Printer, ScrollText, UserRoundX } from "lucide-react";
import { type ComponentType, useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import type { Party } from "../../data/customers";
import { toPersianDigits } from "../../data/format";
import type { PeriodBalance } from "../../data/ledger";
import { partyPhoneLines } from "../../data/phone";
import type { PartyStatement } from "../../data/statement";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent } from "../../shell/ui/Card";
import { Label } from "../../shell/ui/Label";
import { PageHeader } from "../../shell/ui/PageHeader";
import { Skeleton } from "../../shell/ui/Skeleton";
import { Switch } from "../../shell/ui/Switch";
import { DateField } from "../../shell/widgets/DateField";
import { MeasuredColumn, MeasuringOverlay, type ReportLayoutConfig, useReportLayout } from "../pagination";
import { PageColumn, useDownloadAndPrint } from "../print";
import { persianToday, useLogoSrc } from "../print/useLogoSrc";
import { StatementSheet } from "./StatementSheet";
import { footerLines, type StatementInvoice, type StatementRow, statementEntries, statementRows } from "./statementRules";
import type { StatementWording } from "./wording";

/** The page's own words for one kind of party. */
export interface StatementPageTexts {
  pageTitle: string;
  chooseParty: string;
  partyName: string;
  phone: string;
  notSet: string;
  viewParty: string;
  changeParty: string;
  from: string;
  to: string;
  fromHint: string;
  toHint: string;
  resetDates: string;
  detailed: string;
  produce: string;
  producing: string;
  needParty: string;
  needFrom: string;
  needTo: string;
  failed: string;
  pdf: string;
  print: string;
  loadingParty: string;
  measuring: string;
  preparing: string;
}

/** What the statement reads for a party and a period. */
export interface StatementAnswer {
  invoices: readonly StatementInvoice[];
  summaryByCurrency: PartyStatement["summaryByCurrency"];
  manualAdjustments: PartyStatement["manualAdjustments"];
}

export interface StatementPartyKind {
  /** The page's test id and the party card's. */
  testId: string;
  partyTestId: string;
  /** The address parameter that names the party. */
  idParam: string;
  texts: StatementPageTexts;
  wording: StatementWording;
  layout: ReportLayoutConfig;
  cacheKey: (detailed: boolean) => string;
  /** A hook giving the reader of one party by id. */
  usePartyById: () => (id: string) => Promise<Party | null>;
  readStatement: (id: string, from: string, to: string) => Promise<StatementAnswer>;
  readPeriodBalances: (id: string, from: string, to: string) => Promise<Record<string, PeriodBalance>>;
  profileAddress: (id: string) => string;
  partyType: (party: Party) => string;
  QuickSearch: ComponentType<{ onSelect: (party: Party) => void; className?: string }>;
  /** Logged with a failed read of the statement, and with a logo that cannot be read. */
  failureLog: string;
  logoFailureLog?: string;
}

interface Produced {
  party: Party;
  from: string;
  to: string;
  statement: StatementAnswer;
  balances: Record<string, PeriodBalance>;
}

const NO_ROWS: readonly StatementRow[] = Object.freeze([]);

function useAddressParty(
  partyId: string | null,
  usePartyById: StatementPartyKind["usePartyById"],
): { party: Party | null; loading: boolean; setParty: (p: Party | null) => void } {
  const getById = usePartyById();
  const [party, setParty] = useState<Party | null>(null);
  const [loading, setLoading] = useState(partyId !== null);
  const loadedFor = useRef<string | null>(null);
  useEffect(() => {
    if (!partyId || loadedFor.current === partyId) {
      setLoading(false);
      return;
    }
    let live = true;
    setLoading(true);
    void getById(partyId).then((found) => {
      if (!live) return;
      loadedFor.current = partyId;
      setParty(found);
      setLoading(false);
    });
    return () => {
      live = false;
    };
  }, [partyId, getById]);
  const choose = useCallback((next: Party | null) => {
    loadedFor.current = next?.id ?? null;
    setParty(next);
  }, []);
  return { party, loading, setParty: choose };
}

export interface StatementPeriod {
  from: string;
  to: string;
}

export interface PartyStatementPageProps {
  kind: StatementPartyKind;
  /** The period the page opens with; the routes open it empty. */
  initialPeriod?: StatementPeriod;
}

export function PartyStatementPage({ kind, initialPeriod }: PartyStatementPageProps) {
  const T = kind.texts;
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const { settings } = useSettings();
  const { party, loading, setParty } = useAddressParty(params.get(kind.idParam), kind.usePartyById);
  const [from, setFrom] = useState(initialPeriod?.from ?? "");
  const [to, setTo] = useState(initialPeriod?.to ?? "");
  const [detailed, setDetailed] = useState(false);
  const [produced, setProduced] = useState<Produced | null>(null);
  const [producing, setProducing] = useState(false);
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const logo = useLogoSrc(settings?.logoPath, kind.logoFailureLog);
  const calendar = typeof settings?.locale === "string" ? settings.locale : "fa";

  const entries = useMemo(() => (produced ? statementEntries(produced.statement) : []), [produced]);
  const rows = useMemo(
    () => (produced ? statementRows(entries, detailed, kind.wording) : NO_ROWS),
    [produced, entries, detailed, kind.wording],
  );
  const footer = useMemo(
    () => (produced ? footerLines(produced.statement.summaryByCurrency, produced.balances, kind.wording) : []),
    [produced, kind.wording],
  );
  const layout = useReportLayout<StatementRow>({
    config: kind.layout,
    container,
    ready: logo !== undefined && produced !== null,
    cacheKey: kind.cacheKey(detailed),
    rows,
  });

  const exporter = useDownloadAndPrint({
    invoiceData: produced ? { invoiceNumber: `statement-${produced.party.name}` } : null,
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
    setParty(next);
    setProduced(null);
    setParams({ [kind.idParam]: next.id }, { replace: true });
  };
  const clearParty = () => {
    setParty(null);
    setProduced(null);
    setParams({}, { replace: true });
  };

  const produce = async () => {
    if (!party) {
      toast.error(T.needParty);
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
        kind.readStatement(party.id, from, to),
        kind.readPeriodBalances(party.id, from, to),
      ]);
      setProduced({ party, from, to, statement, balances });
    } catch (error) {
      console.error(kind.failureLog, error);
      toast.error(T.failed);
    } finally {
      setProducing(false);
    }
  };

  const phones = party ? partyPhoneLines(party) : [];
  const pages = layout.isMeasurement ? [NO_ROWS] : layout.pages.map((page) => page.map((placed) => placed.row));
  const QuickSearch = kind.QuickSearch;

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid={kind.testId}>
      <div className="grid gap-3 print:hidden">
        <PageHeader
          title={T.pageTitle}
          icon={<ScrollText aria-hidden="true" />}
          actions={<QuickSearch onSelect={choose} className="w-80" />}
        />
        {loading ? (
          <Skeleton className="h-24 w-full" aria-label={T.loadingParty} />
        ) : (
          <Card className="py-4">
            <CardContent className="flex flex-wrap items-center justify-between gap-3">
              {party ? (
                <>
                  <div className="grid gap-1 text-sm" data-testid={kind.partyTestId}>
                    <p>
                      <span className="text-muted-foreground">{T.partyName}: </span>
                      <strong>{party.name}</strong> ({kind.partyType(party)})
                    </p>
                    <p className="flex flex-wrap items-baseline gap-x-3">
                      <span className="text-muted-foreground">{T.phone}:</span>
                      {phones.length === 0
                        ? T.notSet
                        : phones.map((line, i) => (
                            <bdi key={line.key} dir="ltr" title={line.label} className={i === 0 ? undefined : "text-xs"}>
                              {toPersianDigits(line.value)}
                            </bdi>
                          ))}
                    </p>
                  </div>
                  <div className="flex gap-2">
                    <Button variant="outline" size="sm" onClick={() => navigate(kind.profileAddress(party.id))}>
                      <Eye aria-hidden="true" />
                      {T.viewParty}
                    </Button>
                    <Button variant="outline" size="sm" onClick={clearParty}>
                      <UserRoundX aria-hidden="true" />
                      {T.changeParty}
                    </Button>
                  </div>
                </>
              ) : (
                <p className="text-sm text-muted-foreground">{T.chooseParty}</p>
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
              <Button onClick={() => void produce()} disabled={!party} busy={producing} data-testid="statement-produce">
                {producing ? T.producing : T.produce}
              </Button>
              <Button
                variant="outline"
                disabled={exportBlocked}
                onClick={() => void exporter.handleDownloadPDF()}
                data-testid="statement-pdf"
              >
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
                    partyName={produced.party.name}
                    wording={kind.wording}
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

// The month's payroll run: the toolbar (period, currency, the dialogs, build and save), the
// list built from the contracts with the month's entries, and the period's advances and
// one-off slips. Nothing is stored until the list is saved or an item is recorded.
import { Banknote, CalendarRange, ChevronLeft, ChevronRight, Gift, Hammer, Percent, Save } from "lucide-react";
import { useCallback, useState } from "react";
import { toast } from "sonner";
import { useCurrency, usePayroll } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { getCurrencies } from "../../data/format/currency";
import { addPeriods, type PayrollItem, periodLabel, periodYear, toPeriod } from "../../data/payroll";
import { Button } from "../../shell/ui/Button";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { EmptyState } from "../../shell/ui/Table";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { PayslipPrintDialog, type PrintedSlip } from "../slip/PayslipPrintDialog";
import { PayrollYearDialog } from "../year/PayrollYearDialog";
import { YEAR_TEXTS } from "../year/texts";
import { type PaidSlip, PayslipPaymentDialog, PayslipPaymentView } from "./PayslipPaymentDialog";
import { PayrollAdvanceDialog } from "./PayrollAdvanceDialog";
import { PayrollRatesDialog, type RatesRequest } from "./PayrollRatesDialog";
import { AdvancesCard, OneOffCard } from "./RunItemCards";
import { RunTable } from "./RunTable";
import {
  buildAnswerOf,
  buildMessage,
  deleteQuestion,
  listNotice,
  type Message,
  ratesSummary,
  recomputeRow,
  type RunList,
  type RunMonthInput,
  type RunRow,
  runSlipTitle,
  saveCheck,
  saveMessage,
  snapshotPerson,
  withRecordedAdvance,
} from "./runRules";
import { ONE_OFF_TEXTS, RUN_TEXTS as T } from "./texts";
import { OneOffSlipDialog } from "./OneOffSlipDialog";
import { useRunItems } from "./useRunItems";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const CURRENCY_LABELS = new Map<string, string>(getCurrencies().map((c) => [c.value, c.label]));
const currencyLabel = (code: string) => CURRENCY_LABELS.get(code) ?? code;

function announce(message: Message): void {
  toast[message.tone](message.title, message.description ? { description: message.description } : undefined);
}

interface Deleting {
  item: PayrollItem;
  name: string;
}

export function MonthlyPayrollRun() {
  const payroll = usePayroll();
  const { currency: shopCurrency } = useCurrency();
  const [period, setPeriod] = useState(() => toPeriod(getTodayJalali()));
  const [currency, setCurrency] = useState(() => shopCurrency || "IRT");
  const [list, setList] = useState<RunList | null>(null);
  const [building, setBuilding] = useState(false);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const [rates, setRates] = useState<RatesRequest | null>(null);
  const [advanceOpen, setAdvanceOpen] = useState(false);
  const [oneOffOpen, setOneOffOpen] = useState(false);
  const [yearOpen, setYearOpen] = useState(false);
  const [paying, setPaying] = useState<PaidSlip | null>(null);
  const [viewing, setViewing] = useState<PaidSlip | null>(null);
  const [deleting, setDeleting] = useState<Deleting | null>(null);
  const [printing, setPrinting] = useState<PrintedSlip | null>(null);
  const items = useRunItems(period, currency);

  // Builds the given period and currency; quiet when only refreshing after a write.
  const buildFor = useCallback(
    async (p: string, c: string, quiet: boolean): Promise<void> => {
      setBuilding(true);
      const draft = await payroll.buildMonthlyDraft(p, { currency: c });
      setBuilding(false);
      const answer = buildAnswerOf(draft, c);
      if (answer.kind === "no-rates") {
        announce(buildMessage(answer));
        setRates({ year: answer.year, rates: null });
        return;
      }
      if (answer.kind === "built") setList(answer.list);
      if (!quiet || answer.kind === "failed") announce(buildMessage(answer));
    },
    [payroll],
  );

  const build = () => void buildFor(period, currency, false);
  const rebuild = async () => {
    if (list) await buildFor(list.period, list.currency, true);
  };

  const updateRow = (personId: string, change: (row: RunRow) => RunRow) =>
    setList((held) => {
      if (!held) return held;
      return {
        ...held,
        rows: held.rows.map((row) => (row.person.id === personId && !row.isSaved ? recomputeRow(change(row), held.rates) : row)),
      };
    });

  const type = (personId: string, field: keyof RunMonthInput, value: string) =>
    updateRow(personId, (row) => ({ ...row, monthInput: { ...row.monthInput, [field]: value } }));
  const tick = (personId: string, advanceId: string, ticked: boolean) =>
    updateRow(personId, (row) => ({
      ...row,
      selectedAdvances: ticked
        ? [...row.selectedAdvances.filter((id) => id !== advanceId), advanceId]
        : row.selectedAdvances.filter((id) => id !== advanceId),
    }));

  const save = async () => {
    if (!list || saving || building) return;
    const check = saveCheck(list);
    if ("problem" in check) {
      announce(check.problem);
      return;
    }
    if (!claimSaving()) return;
    const result = await payroll.savePayrollRun(
      list.period,
      check.rows.map((row) => ({ personnelId: row.person.id, person: row.person, slip: row.slip })),
      { currency: list.currency, status: "saved" },
    );
    setSaving(false);
    announce(saveMessage(result, list.period));
    if (result.saved.length > 0) await buildFor(list.period, list.currency, true);
  };

  const openRates = async () => {
    const year = list?.year ?? periodYear(period);
    const held = year === null ? null : await payroll.ratesFor(year);
    setRates({ year, rates: held });
  };

  const confirmDelete = async (): Promise<boolean> => {
    if (!deleting) return false;
    const { item, name } = deleting;
    const title = runSlipTitle(item.kind);
    const done = await payroll.deletePayrollItem(item.id);
    if (!done) {
      toast.error(T.deleteFailed(title));
      return false;
    }
    toast.success(T.deleted(title), { description: T.deletedText(name, periodLabel(item.period)) });
    if (item.kind === "advance") await items.reloadAdvances();
    else if (item.kind !== "monthly") await items.reloadOneOffs();
    await rebuild();
    return true;
  };

  const afterPayment = async () => {
    await Promise.all([items.reloadOneOffs(), rebuild()]);
  };

  const notice = listNotice(list, period, currency, currencyLabel);
  const question = deleting ? deleteQuestion(deleting.item, deleting.name) : null;
  const rowActions = {
    type,
    tick,
    pay: (item: PayrollItem, name: string) => setPaying({ item, name }),
    viewPayment: (item: PayrollItem, name: string) => setViewing({ item, name }),
    remove: (item: PayrollItem, name: string) => setDeleting({ item, name }),
    print: (item: PayrollItem, name: string) =>
      setPrinting({ item, name, person: list?.rows.find((r) => r.person.id === item.personnelId)?.person ?? snapshotPerson(item) }),
  };

  return (
    <div className="grid gap-4" data-testid="payroll-run">
      <div className="flex flex-wrap items-end gap-3 rounded-lg border bg-card p-3">
        <div className="grid gap-1.5">
          <span className="text-xs text-muted-foreground">{T.month}</span>
          <div className="flex items-center gap-1">
            <Button
              variant="outline"
              size="icon"
              title={T.previousMonth}
              aria-label={T.previousMonth}
              onClick={() => setPeriod((p) => addPeriods(p, -1))}
            >
              <ChevronRight aria-hidden="true" />
            </Button>
            <Button
              variant="ghost"
              size="sm"
              title={T.currentMonth}
              data-testid="run-period"
              onClick={() => setPeriod(toPeriod(getTodayJalali()))}
            >
              {periodLabel(period)}
            </Button>
            <Button
              variant="outline"
              size="icon"
              title={T.nextMonth}
              aria-label={T.nextMonth}
              onClick={() => setPeriod((p) => addPeriods(p, 1))}
            >
              <ChevronLeft aria-hidden="true" />
            </Button>
          </div>
        </div>
        <CurrencyChanger className="w-44" selectedCurrency={currency} onChange={setCurrency} />
        <Button variant="outline" onClick={() => void openRates()}>
          <Percent aria-hidden="true" />
          {T.rates}
        </Button>
        <Button variant="outline" disabled={!period} onClick={() => setAdvanceOpen(true)}>
          <Banknote aria-hidden="true" />
          {T.addAdvance}
        </Button>
        <Button variant="outline" disabled={!period} onClick={() => setOneOffOpen(true)}>
          <Gift aria-hidden="true" />
          {ONE_OFF_TEXTS.button}
        </Button>
        <Button variant="outline" disabled={!period} onClick={() => setYearOpen(true)} data-testid="run-year">
          <CalendarRange aria-hidden="true" />
          {YEAR_TEXTS.button}
        </Button>
        <div className="ms-auto flex flex-wrap gap-2">
          <Button onClick={build} busy={building} disabled={building || saving}>
            <Hammer aria-hidden="true" />
            {building ? T.building : T.build}
          </Button>
          <Button
            variant="secondary"
            onClick={() => void save()}
            busy={saving}
            disabled={building || saving || !list || list.rows.length === 0}
          >
            <Save aria-hidden="true" />
            {saving ? T.saving : T.save}
          </Button>
        </div>
      </div>

      {notice && (
        <p className="rounded-md border border-amber-500/40 bg-amber-500/10 p-3 text-sm" data-testid="run-notice">
          {notice}
        </p>
      )}

      {list === null ? (
        <EmptyState className="rounded-lg border bg-card py-12" title={T.introTitle} description={T.introText} />
      ) : (
        <div className="grid gap-2 rounded-lg border bg-card p-3">
          <div className="flex flex-wrap items-center gap-x-4 gap-y-1 text-sm text-muted-foreground" data-testid="run-rates">
            {ratesSummary(list.rates, list.year, list.currency).map((part) => (
              <span key={part}>{part}</span>
            ))}
            <Button variant="link" size="sm" onClick={() => setRates({ year: list.year, rates: list.rates })}>
              {T.editRates}
            </Button>
          </div>
          <div className="overflow-x-auto">
            <RunTable list={list} actions={rowActions} />
          </div>
        </div>
      )}

      <AdvancesCard items={items.advances} period={period} currency={currency} onRemove={rowActions.remove} />
      <OneOffCard items={items.oneOffs} period={period} currency={currency} actions={rowActions} />

      <PayrollRatesDialog request={rates} onClose={() => setRates(null)} onSaved={() => buildFor(period, currency, false)} />
      <PayrollAdvanceDialog
        open={advanceOpen}
        period={period}
        currency={currency}
        onClose={() => setAdvanceOpen(false)}
        onSaved={async (advance) => {
          await items.reloadAdvances();
          setList((held) => withRecordedAdvance(held, advance));
        }}
      />
      <OneOffSlipDialog
        open={oneOffOpen}
        period={period}
        currency={currency}
        onClose={() => setOneOffOpen(false)}
        onOpenRates={() => {
          setOneOffOpen(false);
          void openRates();
        }}
        onSaved={items.reloadOneOffs}
      />
      <PayslipPaymentDialog slip={paying} onClose={() => setPaying(null)} onPaid={afterPayment} />
      <PayslipPaymentView slip={viewing} onClose={() => setViewing(null)} />
      <PayslipPrintDialog slip={printing} onClose={() => setPrinting(null)} />
      <PayrollYearDialog open={yearOpen} period={period} currency={currency} onClose={() => setYearOpen(false)} />
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && setDeleting(null)}
        title={question?.title ?? ""}
        description={question?.text}
        actionLabel={question?.title}
        cancelLabel={T.cancel}
        variant="destructive"
        onConfirm={confirmDelete}
      />
    </div>
  );
}

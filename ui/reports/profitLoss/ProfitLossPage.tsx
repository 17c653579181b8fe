// The profit-and-loss page "/dashboard/profit-loss": the engine's report of one currency over a
// Jalali period as cards, a monthly chart and table, item profit and expenses, with a workbook
// export. It only reads; a change of the fallback percent alone computes again over the input
// already read.
import { FileSpreadsheet } from "lucide-react";
import { useCallback, useEffect, useId, useMemo, useState } from "react";
import { toast } from "sonner";
import { useCurrency, useSettings } from "../../data/context";
import { getTodayDate, persianDateToNumber, toPersianDigits } from "../../data/format";
import {
  DEFAULT_FALLBACK_PROFIT_PERCENT,
  fallbackPercentOf,
  type ProfitLossInputRead,
  profitLossOf,
  readProfitLossInput,
} from "../../data/profitLoss";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { PageHeader } from "../../shell/ui/PageHeader";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { PeriodFilters } from "../shared/PeriodFilters";
import { RangeCaption } from "../shared/RangeCaption";
import { DEFAULT_PROFIT_LOSS_PRESET, PROFIT_LOSS_PRESETS, profitLossBounds, type ProfitLossPreset } from "../shared/reportPeriods";
import { useLatestRead } from "../shared/useLatestRead";
import { ExpensesTab } from "./ExpensesTab";
import { ItemProfitTable, UnmatchedLines } from "./ItemsTab";
import { MethodCard } from "./MethodCard";
import { MonthlyTable, TrendChart } from "./OverviewTab";
import { ProfitLossCards } from "./ProfitLossCards";
import { rentalShown } from "./profitLossView";
import { PROFIT_LOSS_TEXTS as T } from "./texts";
import { useProfitLossExport } from "./useProfitLossExport";
import { usePercentInput } from "./usePercentInput";

type Tab = "overview" | "items" | "expenses";

const logError = (error: unknown) => {
  console.error(T.logError, error);
  toast.error(T.loadFailed);
};

export function ProfitLossPage() {
  const { isLoading } = useSettings();
  const { currency: settingsCurrency } = useCurrency();
  const [chosenCurrency, setCurrency] = useState<string | null>(null);
  const [preset, setPreset] = useState<ProfitLossPreset>(DEFAULT_PROFIT_LOSS_PRESET);
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const [tab, setTab] = useState<Tab>("overview");
  const percent = usePercentInput();
  const percentId = useId();
  const { exporting, exportWorkbook } = useProfitLossExport();
  const currency = chosenCurrency ?? settingsCurrency;
  const today = useMemo(() => getTodayDate("fa"), []);
  const { start, end } = profitLossBounds(preset, today, from, to);
  const bothBounds = start !== "" && end !== "";
  const reversed = bothBounds && persianDateToNumber(start) > persianDateToNumber(end);

  // Each reversed pair of dates says so once.
  const reversedPair = reversed ? `${start}|${end}` : "";
  useEffect(() => {
    if (reversedPair) toast.error(T.startAfterEnd);
  }, [reversedPair]);

  const applied = percent.applied;
  // Only a new currency or period reads; the percent is applied by the compute below.
  const read = useCallback(() => readProfitLossInput({ currency, startDate: start, endDate: end }), [currency, start, end]);
  const ready = !isLoading && bothBounds && !reversed;
  const answer = useLatestRead<ProfitLossInputRead | null>(`${currency}|${start}|${end}`, ready ? read : null, logError);
  const input = answer.data;
  const data = useMemo(() => (input ? profitLossOf(input, applied) : null), [input, applied]);

  const changed =
    preset !== DEFAULT_PROFIT_LOSS_PRESET ||
    currency !== settingsCurrency ||
    from !== "" ||
    to !== "" ||
    fallbackPercentOf(percent.input) !== DEFAULT_FALLBACK_PROFIT_PERCENT;
  const reset = () => {
    setPreset(DEFAULT_PROFIT_LOSS_PRESET);
    setCurrency(null);
    setFrom("");
    setTo("");
    percent.reset();
  };

  // The first read: the loading view until an answer (or nothing to read) is known.
  if (isLoading || (ready && !answer.answered)) return <AppLoadingScreen />;

  const rental = rentalShown(data);
  return (
    <div data-testid="profit-loss-page" data-loading={answer.loading} data-percent={applied} className="grid gap-6">
      <PageHeader
        title={T.title}
        description={T.subtitle}
        actions={
          <Button
            variant="outline"
            disabled={!data || exporting}
            busy={exporting}
            onClick={() => (data ? exportWorkbook(data) : undefined)}
          >
            <FileSpreadsheet aria-hidden="true" />
            {exporting ? T.exporting : T.exportButton}
          </Button>
        }
      />
      <PeriodFilters
        title={T.filters}
        presets={PROFIT_LOSS_PRESETS}
        preset={preset}
        onPreset={setPreset}
        from={from}
        to={to}
        onFrom={setFrom}
        onTo={setTo}
        currency={currency}
        onCurrency={setCurrency}
      >
        <div className="grid gap-1.5 text-xs text-muted-foreground" title={T.percentTip}>
          <label htmlFor={percentId}>{T.percentLabel}</label>
          <span className="flex items-center gap-1">
            <Input
              id={percentId}
              data-testid="fallback-percent"
              inputMode="decimal"
              dir="ltr"
              value={toPersianDigits(percent.input)}
              onChange={(e) => percent.setInput(e.target.value)}
              className="w-24"
              title={T.percentTip}
            />
            <span className="text-sm text-foreground">{T.percentSign}</span>
          </span>
        </div>
        {changed && (
          <Button variant="outline" onClick={reset}>
            {T.reset}
          </Button>
        )}
        {input && <RangeCaption prefix={T.captionFrom} start={input.startDate} end={input.endDate} />}
      </PeriodFilters>
      <ProfitLossCards data={data} currency={currency} />
      <Tabs value={tab} onValueChange={(v) => setTab(v as Tab)}>
        <TabsList>
          <TabsTrigger value="overview">{T.overviewTab}</TabsTrigger>
          <TabsTrigger value="items">{T.itemsTab}</TabsTrigger>
          <TabsTrigger value="expenses">{T.expensesTab}</TabsTrigger>
        </TabsList>
        <TabsContent value="overview" className="grid gap-4">
          <TrendChart monthly={data?.monthly ?? []} currency={currency} />
          <MonthlyTable monthly={data?.monthly ?? []} rental={rental} currency={currency} />
        </TabsContent>
        <TabsContent value="items" className="grid gap-4">
          <ItemProfitTable rows={data?.itemProfit ?? []} currency={currency} />
          <UnmatchedLines lines={data?.unmatchedLines ?? []} currency={currency} />
        </TabsContent>
        <TabsContent value="expenses">
          <ExpensesTab data={data} currency={currency} />
        </TabsContent>
      </Tabs>
      <MethodCard data={data} rental={rental} />
    </div>
  );
}

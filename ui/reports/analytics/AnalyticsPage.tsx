// The analytics page "/dashboard/analytics": sales or purchases of one currency over a Jalali
// period, as cards, a monthly chart, a payment ring and, for sales, customers and items. It
// only reads.
import { useCallback, useMemo, useState } from "react";
import { getAnalyticsData, getAnalyticsDataPurchases, type AnalyticsData, type PurchaseAnalyticsData } from "../../data/analytics";
import { useCurrency, useSettings } from "../../data/context";
import { getTodayDate } from "../../data/format";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { Button } from "../../shell/ui/Button";
import { PageHeader } from "../../shell/ui/PageHeader";
import { Tabs, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { PeriodFilters } from "../shared/PeriodFilters";
import { RangeCaption } from "../shared/RangeCaption";
import { ANALYTICS_PRESETS, analyticsBounds, DEFAULT_ANALYTICS_PRESET, type AnalyticsPreset } from "../shared/reportPeriods";
import { useLatestRead } from "../shared/useLatestRead";
import { AnalyticsCards } from "./AnalyticsCards";
import { MonthlyChart, StatusRing } from "./AnalyticsCharts";
import { ItemsSoldTable, TopCustomersChart } from "./SalesDetails";
import { TAB_LABELS, ANALYTICS_TEXTS as T, type AnalyticsTab, type ChartKind } from "./texts";

interface Answer {
  tab: AnalyticsTab;
  start: string;
  end: string;
  data: AnalyticsData | PurchaseAnalyticsData;
}

const isSalesData = (data: AnalyticsData | PurchaseAnalyticsData): data is AnalyticsData => "topCustomers" in data;

const logError = (error: unknown) => console.error(T.logError, error);

export function AnalyticsPage() {
  const { isLoading } = useSettings();
  const { currency: settingsCurrency } = useCurrency();
  const [tab, setTab] = useState<AnalyticsTab>("invoices");
  const [preset, setPreset] = useState<AnalyticsPreset>(DEFAULT_ANALYTICS_PRESET);
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const [chosenCurrency, setCurrency] = useState<string | null>(null);
  const [kind, setKind] = useState<ChartKind>("bar");
  const currency = chosenCurrency ?? settingsCurrency;
  // The periods are Jalali whatever calendar the shop writes its documents in.
  const today = useMemo(() => getTodayDate("fa"), []);
  const bounds = analyticsBounds(preset, today, from, to);
  const ready = !isLoading && bounds.start !== "" && bounds.end !== "";

  const read = useCallback(async (): Promise<Answer> => {
    const data =
      tab === "invoices"
        ? await getAnalyticsData(currency, bounds.start, bounds.end)
        : await getAnalyticsDataPurchases(currency, bounds.start, bounds.end);
    return { tab, start: bounds.start, end: bounds.end, data };
  }, [tab, currency, bounds.start, bounds.end]);
  const answer = useLatestRead<Answer>(`${tab}|${currency}|${bounds.start}|${bounds.end}`, ready ? read : null, logError);

  const changed = preset !== DEFAULT_ANALYTICS_PRESET || currency !== settingsCurrency || from !== "" || to !== "";
  const reset = () => {
    setPreset(DEFAULT_ANALYTICS_PRESET);
    setCurrency(null);
    setFrom("");
    setTo("");
  };

  // The loading view only until the first answer: later reads keep the page on screen.
  if (isLoading || (ready && !answer.answered)) return <AppLoadingScreen />;

  const shown = answer.data;
  // The cards and charts always follow the tab; figures of the other tab are never shown.
  const data = shown && shown.tab === tab ? shown.data : null;
  const labels = TAB_LABELS[tab];
  const sales = data && isSalesData(data) ? data : null;

  return (
    <div data-testid="analytics-page" data-tab={tab} data-loading={answer.loading} className="grid gap-6">
      <PageHeader title={T.title} description={T.subtitle} />
      <Tabs value={tab} onValueChange={(v) => setTab(v as AnalyticsTab)}>
        <TabsList>
          <TabsTrigger value="invoices">{T.salesTab}</TabsTrigger>
          <TabsTrigger value="purchases">{T.purchasesTab}</TabsTrigger>
        </TabsList>
      </Tabs>
      <PeriodFilters
        title={T.filters}
        presets={ANALYTICS_PRESETS}
        preset={preset}
        onPreset={setPreset}
        from={from}
        to={to}
        onFrom={setFrom}
        onTo={setTo}
        currency={currency}
        onCurrency={setCurrency}
      >
        {changed && (
          <Button variant="outline" onClick={reset}>
            {T.resetFilters}
          </Button>
        )}
        {shown && <RangeCaption prefix={T.captionFrom} start={shown.start} end={shown.end} />}
      </PeriodFilters>
      <AnalyticsCards summary={data?.summary ?? null} labels={labels} currency={currency} />
      <div className="grid gap-4 lg:grid-cols-3">
        <div className="lg:col-span-2">
          <MonthlyChart monthly={data?.monthly ?? []} labels={labels} currency={currency} kind={kind} onKind={setKind} />
        </div>
        <StatusRing summary={data?.summary ?? null} labels={labels} currency={currency} />
      </div>
      {tab === "invoices" && (
        <div className="grid gap-4 lg:grid-cols-2">
          <TopCustomersChart customers={sales?.topCustomers ?? []} currency={currency} />
          <ItemsSoldTable items={sales?.itemsSold ?? []} />
        </div>
      )}
    </div>
  );
}

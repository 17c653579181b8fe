// The home page's charts: six months of sales against purchases, and the collection of sales.
import { Bar, BarChart, CartesianGrid, Cell, Pie, PieChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import type { AnalyticsMonth } from "../../data/analytics";
import { JALALI_MONTH_NAMES } from "../../data/expenses";
import { formatCurrency, formatCurrencySymbol, formatNumber, toPersianDigits } from "../../data/format";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../ui/Card";
import { compactNumber } from "./compactAmount";
import { HomeChartsSkeleton } from "./HomeChartsSkeleton";
import { monthOfKey } from "./homeDates";
import { HOME_TEXTS as T } from "./texts";
import type { HomeCharts as HomeChartsData } from "./useHomeData";

export interface MonthBar {
  key: string;
  name: string;
  sales: number;
  purchases: number;
}

/** One bar pair per month present in either answer, in ascending key order. */
export function monthBars(sales: readonly AnalyticsMonth[], purchases: readonly AnalyticsMonth[], jalaliNames: boolean): MonthBar[] {
  const months = new Map<string, MonthBar>();
  const bar = (key: string): MonthBar => {
    let entry = months.get(key);
    if (!entry) {
      const month = monthOfKey(key);
      const name = jalaliNames && month >= 1 && month <= 12 ? JALALI_MONTH_NAMES[month - 1]! : toPersianDigits(key);
      entry = { key, name, sales: 0, purchases: 0 };
      months.set(key, entry);
    }
    return entry;
  };
  for (const m of sales) bar(m.monthKey).sales += m.totalAmount ?? 0;
  for (const m of purchases) bar(m.monthKey).purchases += m.totalAmount ?? 0;
  // Month keys are "YYYY/MM" with padded months, so their text order is their date order.
  return [...months.values()].sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
}

const TOOLTIP_STYLE = { direction: "rtl" as const, textAlign: "right" as const, borderRadius: 8, fontFamily: "inherit" };

function ChartCard(props: { title: string; note: string; testId: string; children: React.ReactNode }) {
  return (
    <Card data-testid={props.testId}>
      <CardHeader>
        <CardTitle>{props.title}</CardTitle>
        <CardDescription>{props.note}</CardDescription>
      </CardHeader>
      <CardContent>{props.children}</CardContent>
    </Card>
  );
}

function Empty({ text }: { text: string }) {
  return <p className="grid h-64 place-items-center text-sm text-muted-foreground">{text}</p>;
}

export function HomeCharts({ charts, currency, jalaliNames }: { charts: HomeChartsData; currency: string; jalaliNames: boolean }) {
  const symbol = formatCurrencySymbol(currency);
  if (charts.loading) return <HomeChartsSkeleton />;
  const bars = monthBars(charts.sales?.monthly ?? [], charts.purchases?.monthly ?? [], jalaliNames);
  const paid = charts.sales?.summary.paidAmount ?? 0;
  const unpaid = charts.sales?.summary.unpaidAmount ?? 0;
  const parts = [
    { name: T.received, value: paid, color: "#10b981" },
    { name: T.outstanding, value: unpaid, color: "#ef4444" },
  ].filter((p) => p.value > 0);
  const whole = paid + unpaid;
  const rate = whole > 0 ? Math.round((paid / whole) * 100) : 0;
  const money = (value: unknown) => formatCurrency(Number(value) || 0, currency);
  return (
    <div className="grid gap-4 lg:grid-cols-3">
      <div className="lg:col-span-2">
        <ChartCard testId="trend-chart" title={T.trend} note={T.trendNote(symbol)}>
          {bars.length === 0 ? (
            <Empty text={T.noChartData} />
          ) : (
            <div className="h-64" dir="ltr">
              <ResponsiveContainer width="100%" height="100%">
                <BarChart data={bars} barCategoryGap="28%">
                  <defs>
                    <linearGradient id="home-sales" x1="0" y1="0" x2="0" y2="1">
                      <stop offset="0%" stopColor="#6366f1" />
                      <stop offset="100%" stopColor="#818cf8" />
                    </linearGradient>
                    <linearGradient id="home-purchases" x1="0" y1="0" x2="0" y2="1">
                      <stop offset="0%" stopColor="#ed2428" />
                      <stop offset="100%" stopColor="#f87171" />
                    </linearGradient>
                  </defs>
                  <CartesianGrid strokeDasharray="3 3" vertical={false} className="stroke-border" />
                  <XAxis dataKey="name" tick={{ fontSize: 12 }} reversed />
                  <YAxis orientation="right" tickFormatter={(v: number) => compactNumber(v)} tick={{ fontSize: 11 }} width={72} />
                  <Tooltip contentStyle={TOOLTIP_STYLE} formatter={money} />
                  <Bar
                    isAnimationActive={false}
                    dataKey="sales"
                    name={T.salesSeries}
                    fill="url(#home-sales)"
                    radius={[6, 6, 0, 0]}
                    maxBarSize={34}
                  />
                  <Bar
                    isAnimationActive={false}
                    dataKey="purchases"
                    name={T.purchasesSeries}
                    fill="url(#home-purchases)"
                    radius={[6, 6, 0, 0]}
                    maxBarSize={34}
                  />
                </BarChart>
              </ResponsiveContainer>
            </div>
          )}
        </ChartCard>
      </div>
      <ChartCard testId="collection-chart" title={T.collection} note={T.collectionNote(symbol)}>
        {parts.length === 0 ? (
          <Empty text={T.noSales} />
        ) : (
          <div className="grid gap-3">
            <div className="relative h-48">
              <ResponsiveContainer width="100%" height="100%">
                <PieChart>
                  <Pie
                    isAnimationActive={false}
                    data={parts}
                    dataKey="value"
                    nameKey="name"
                    innerRadius="62%"
                    outerRadius="90%"
                    paddingAngle={parts.length > 1 ? 2 : 0}
                  >
                    {parts.map((p) => (
                      <Cell key={p.name} fill={p.color} />
                    ))}
                  </Pie>
                  <Tooltip contentStyle={TOOLTIP_STYLE} formatter={money} />
                </PieChart>
              </ResponsiveContainer>
              <div className="pointer-events-none absolute inset-0 grid place-content-center text-center">
                <span data-testid="collection-rate" className="text-2xl font-bold">
                  {formatNumber(rate)}٪
                </span>
                <span className="text-xs text-muted-foreground">{T.collectionRate}</span>
              </div>
            </div>
            <ul className="grid gap-1 text-sm">
              {[
                { name: T.received, value: paid, color: "#10b981" },
                { name: T.outstanding, value: unpaid, color: "#ef4444" },
              ].map((p) => (
                <li key={p.name} className="flex items-center justify-between gap-2">
                  <span className="flex items-center gap-2">
                    <span aria-hidden="true" className="size-2.5 rounded-full" style={{ background: p.color }} />
                    {p.name}
                  </span>
                  <span className="text-muted-foreground">
                    {money(p.value)} ({toPersianDigits(String(whole > 0 ? Math.round((p.value / whole) * 100) : 0))}٪)
                  </span>
                </li>
              ))}
            </ul>
          </div>
        )}
      </ChartCard>
    </div>
  );
}

// The analytics page's charts: the monthly trend (bar, area or line) and the payment ring.
import { Area, Bar, CartesianGrid, Cell, ComposedChart, Line, Pie, PieChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import type { AnalyticsMonth, AnalyticsSummary } from "../../data/analytics";
import { formatCurrency } from "../../data/format";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { axisAmount } from "../shared/axisAmount";
import { SLICE_STROKE, seriesOrder, TOOLTIP_STYLE } from "../shared/chartStyle";
import { monthPoints, statusSlices } from "./analyticsView";
import { ANALYTICS_TEXTS as T, type ChartKind, type TabLabels } from "./texts";

export function ChartCard(props: { testId: string; title: string; note: string; action?: React.ReactNode; children: React.ReactNode }) {
  return (
    <Card data-testid={props.testId}>
      <CardHeader className="flex flex-row flex-wrap items-start justify-between gap-2">
        <div className="grid gap-1">
          <CardTitle>{props.title}</CardTitle>
          <CardDescription>{props.note}</CardDescription>
        </div>
        {props.action}
      </CardHeader>
      <CardContent>{props.children}</CardContent>
    </Card>
  );
}

export function NoChartData({ height }: { height: number }) {
  return (
    <p className="grid place-items-center text-sm text-muted-foreground" style={{ height }}>
      {T.noData}
    </p>
  );
}

const SERIES = [
  { key: "total", color: "#6366f1" },
  { key: "paid", color: "#10b981" },
  { key: "unpaid", color: "#ef4444" },
] as const;

export function MonthlyChart(props: {
  monthly: readonly AnalyticsMonth[];
  labels: TabLabels;
  currency: string;
  kind: ChartKind;
  onKind: (kind: ChartKind) => void;
}) {
  const points = monthPoints(props.monthly);
  const names = { total: props.labels.totalSeries, paid: props.labels.paidSeries, unpaid: props.labels.unpaidSeries };
  const money = (value: unknown) => formatCurrency(Number(value) || 0, props.currency);
  const kinds = T.chartKinds.map((k) => ({ value: k.value as ChartKind, label: k.label, title: k.title }));
  return (
    <ChartCard
      testId="monthly-chart"
      title={props.labels.chartTitle}
      note={props.labels.chartSubtitle}
      action={<ToggleGroup size="sm" aria-label={T.chartKind} value={props.kind} onValueChange={props.onKind} choices={kinds} />}
    >
      {points.length === 0 ? (
        <NoChartData height={320} />
      ) : (
        <div style={{ height: 320 }} dir="ltr" data-chart-kind={props.kind}>
          <ResponsiveContainer width="100%" height="100%">
            <ComposedChart data={points}>
              <CartesianGrid strokeDasharray="3 3" vertical={false} className="stroke-border" />
              <XAxis dataKey="name" tick={{ fontSize: 12 }} reversed />
              <YAxis orientation="right" tickFormatter={(v: number) => axisAmount(v)} tick={{ fontSize: 11 }} width={72} />
              <Tooltip contentStyle={TOOLTIP_STYLE} formatter={money} itemSorter={seriesOrder(SERIES.map((s) => s.key))} />
              {SERIES.map((s) => {
                const common = { dataKey: s.key, name: names[s.key], isAnimationActive: false };
                if (props.kind === "area")
                  return (
                    <Area key={s.key} {...common} type="monotone" stroke={s.color} fill={s.color} fillOpacity={0.15} strokeWidth={2} />
                  );
                if (props.kind === "line")
                  return <Line key={s.key} {...common} type="monotone" stroke={s.color} strokeWidth={2} dot={{ r: 3 }} />;
                return <Bar key={s.key} {...common} fill={s.color} radius={[4, 4, 0, 0]} maxBarSize={28} />;
              })}
            </ComposedChart>
          </ResponsiveContainer>
        </div>
      )}
    </ChartCard>
  );
}

export function StatusRing({ summary, labels, currency }: { summary: AnalyticsSummary | null; labels: TabLabels; currency: string }) {
  const slices = statusSlices(summary, labels.paidSeries, labels.unpaidSeries);
  const money = (value: unknown) => formatCurrency(Number(value) || 0, currency);
  return (
    <ChartCard testId="status-chart" title={T.statusTitle} note={T.statusSubtitle}>
      {slices.length === 0 ? (
        <NoChartData height={320} />
      ) : (
        <div style={{ height: 320 }}>
          <ResponsiveContainer width="100%" height="100%">
            <PieChart>
              <Pie
                isAnimationActive={false}
                data={slices}
                dataKey="value"
                nameKey="name"
                innerRadius="55%"
                outerRadius="85%"
                paddingAngle={slices.length > 1 ? 2 : 0}
                stroke={slices.length > 1 ? SLICE_STROKE : "none"}
              >
                {slices.map((s) => (
                  <Cell key={s.name} fill={s.color} />
                ))}
              </Pie>
              <Tooltip contentStyle={TOOLTIP_STYLE} formatter={money} />
            </PieChart>
          </ResponsiveContainer>
          <ul className="-mt-8 flex justify-center gap-4 text-xs">
            {slices.map((s) => (
              <li key={s.name} className="flex items-center gap-1.5">
                <span aria-hidden="true" className="size-2.5 rounded-full" style={{ background: s.color }} />
                {s.name}
              </li>
            ))}
          </ul>
        </div>
      )}
    </ChartCard>
  );
}

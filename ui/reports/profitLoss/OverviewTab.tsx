// The overview tab: the monthly chart of sales, cost, expenses and net profit, and the monthly
// table with its totals row.
import { Bar, CartesianGrid, ComposedChart, Legend, Line, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import type { ProfitLossMonth } from "../../data/profitLoss";
import { formatCurrency, toPersianDigits } from "../../data/format";
import { Table, TableBody, TableCell, TableFooter, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { cn } from "../../shell/ui/cn";
import { ChartCard } from "../analytics/AnalyticsCharts";
import { axisAmount } from "../shared/axisAmount";
import { seriesOrder, TOOLTIP_STYLE } from "../shared/chartStyle";
import { monthlyTotals, type MonthFigures } from "./profitLossView";
import { PROFIT_LOSS_TEXTS as T } from "./texts";

export function TrendChart({ monthly, currency }: { monthly: readonly ProfitLossMonth[]; currency: string }) {
  const money = (value: unknown) => formatCurrency(Number(value) || 0, currency);
  return (
    <ChartCard testId="pl-trend" title={T.trendTitle} note={T.trendSubtitle}>
      {monthly.length === 0 ? (
        <p className="grid h-[320px] place-items-center text-sm text-muted-foreground">{T.noChartData}</p>
      ) : (
        <div style={{ height: 320 }} dir="ltr">
          <ResponsiveContainer width="100%" height="100%">
            <ComposedChart data={[...monthly]}>
              <CartesianGrid strokeDasharray="3 3" vertical={false} className="stroke-border" />
              <XAxis dataKey="label" tick={{ fontSize: 12 }} reversed />
              <YAxis orientation="right" tickFormatter={(v: number) => axisAmount(v)} tick={{ fontSize: 11 }} width={80} />
              <Tooltip
                contentStyle={TOOLTIP_STYLE}
                formatter={money}
                itemSorter={seriesOrder(["salesRevenue", "cogs", "expenses", "netProfit"])}
              />
              <Legend wrapperStyle={{ direction: "rtl" }} />
              <Bar
                isAnimationActive={false}
                dataKey="salesRevenue"
                name={T.salesSeries}
                fill="#6366f1"
                radius={[4, 4, 0, 0]}
                maxBarSize={24}
              />
              <Bar isAnimationActive={false} dataKey="cogs" name={T.cogsSeries} fill="#f59e0b" radius={[4, 4, 0, 0]} maxBarSize={24} />
              <Bar
                isAnimationActive={false}
                dataKey="expenses"
                name={T.expensesSeries}
                fill="#f43f5e"
                radius={[4, 4, 0, 0]}
                maxBarSize={24}
              />
              <Line
                isAnimationActive={false}
                type="monotone"
                dataKey="netProfit"
                name={T.netSeries}
                stroke="#10b981"
                strokeWidth={2}
                dot={{ r: 3 }}
              />
            </ComposedChart>
          </ResponsiveContainer>
        </div>
      )}
    </ChartCard>
  );
}

function FigureCells({ row, rental, currency }: { row: MonthFigures; rental: boolean; currency: string }) {
  const money = (value: number) => formatCurrency(value, currency);
  return (
    <>
      <TableCell>{money(row.salesRevenue)}</TableCell>
      <TableCell>{money(row.interestIncome)}</TableCell>
      {rental && <TableCell>{money(row.rentalIncome)}</TableCell>}
      <TableCell>{money(row.cogs)}</TableCell>
      <TableCell>{money(row.grossProfit)}</TableCell>
      <TableCell>{money(row.expenses)}</TableCell>
      <TableCell
        className={cn("font-medium", row.netProfit >= 0 ? "text-emerald-600 dark:text-emerald-400" : "text-red-600 dark:text-red-400")}
      >
        {money(row.netProfit)}
      </TableCell>
    </>
  );
}

export function MonthlyTable({ monthly, rental, currency }: { monthly: readonly ProfitLossMonth[]; rental: boolean; currency: string }) {
  const heads = [
    T.monthColumn,
    T.salesColumn,
    T.interestColumn,
    ...(rental ? [T.rentalColumn] : []),
    T.cogsColumn,
    T.grossColumn,
    T.expensesColumn,
    T.netColumn,
  ];
  return (
    <ChartCard testId="pl-monthly" title={T.monthlyTitle} note={T.monthlySubtitle}>
      {monthly.length === 0 ? (
        <p className="py-10 text-center text-sm text-muted-foreground">{T.noMonths}</p>
      ) : (
        <div className="overflow-x-auto">
          <Table>
            <TableHeader>
              <TableRow>
                {heads.map((h) => (
                  <TableHead key={h}>{h}</TableHead>
                ))}
              </TableRow>
            </TableHeader>
            <TableBody>
              {monthly.map((m) => (
                <TableRow key={m.key} data-testid="pl-month-row">
                  <TableCell className="font-medium">
                    {m.label} {toPersianDigits(String(m.year))}
                  </TableCell>
                  <FigureCells row={m} rental={rental} currency={currency} />
                </TableRow>
              ))}
            </TableBody>
            <TableFooter>
              <TableRow data-testid="pl-month-total">
                <TableCell className="font-bold">{T.totalRow}</TableCell>
                <FigureCells row={monthlyTotals(monthly)} rental={rental} currency={currency} />
              </TableRow>
            </TableFooter>
          </Table>
        </div>
      )}
    </ChartCard>
  );
}

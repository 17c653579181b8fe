// The expenses tab: the ring of the expense categories and the table by title with shares.
import { Cell, Legend, Pie, PieChart, ResponsiveContainer, Tooltip } from "recharts";
import type { ProfitLossData } from "../../data/profitLoss";
import { formatCurrency, formatNumber } from "../../data/format";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { ChartCard } from "../analytics/AnalyticsCharts";
import { SLICE_STROKE, TOOLTIP_STYLE } from "../shared/chartStyle";
import { expenseRows } from "./profitLossView";
import { PROFIT_LOSS_TEXTS as T } from "./texts";

const COLOURS = ["#6366f1", "#10b981", "#f59e0b", "#f43f5e", "#8b5cf6", "#06b6d4", "#ec4899", "#84cc16"] as const;

export function ExpensesTab({ data, currency }: { data: ProfitLossData | null; currency: string }) {
  const categories = data?.expensesByCategory ?? [];
  if (categories.length === 0) return <p className="py-10 text-center text-sm text-muted-foreground">{T.noExpenses}</p>;
  const { rows, sum } = expenseRows(data);
  const money = (value: unknown) => formatCurrency(Number(value) || 0, currency);
  return (
    <div className="grid gap-4 lg:grid-cols-5">
      <div className="lg:col-span-2">
        <ChartCard testId="pl-expense-mix" title={T.mixTitle} note={T.mixSubtitle}>
          <div style={{ height: 300 }}>
            <ResponsiveContainer width="100%" height="100%">
              <PieChart>
                <Pie
                  isAnimationActive={false}
                  data={[...categories]}
                  dataKey="amount"
                  nameKey="category"
                  innerRadius={55}
                  outerRadius={95}
                  paddingAngle={2}
                  stroke={categories.length > 1 ? SLICE_STROKE : "none"}
                >
                  {categories.map((c, i) => (
                    <Cell key={c.category} fill={COLOURS[i % COLOURS.length]} />
                  ))}
                </Pie>
                <Tooltip contentStyle={TOOLTIP_STYLE} formatter={money} />
                <Legend wrapperStyle={{ direction: "rtl" }} />
              </PieChart>
            </ResponsiveContainer>
          </div>
        </ChartCard>
      </div>
      <div className="lg:col-span-3">
        <ChartCard testId="pl-expense-titles" title={T.byTitle} note={T.byTitleSubtitle(money(sum))}>
          <Table>
            <TableHeader>
              <TableRow>
                {[T.titleColumn, T.categoryColumn, T.amountColumn, T.shareColumn].map((h) => (
                  <TableHead key={h}>{h}</TableHead>
                ))}
              </TableRow>
            </TableHeader>
            <TableBody>
              {rows.map((r) => (
                <TableRow key={`${r.category}|${r.title}`} data-testid="pl-expense-row">
                  <TableCell className="font-medium">{r.title}</TableCell>
                  <TableCell>{r.category}</TableCell>
                  <TableCell>{money(r.amount)}</TableCell>
                  <TableCell>{formatNumber(r.share)}٪</TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
        </ChartCard>
      </div>
    </div>
  );
}

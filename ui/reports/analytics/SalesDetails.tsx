// The sales tab's own cards: the five customers with the most invoices and the items sold.
import { Bar, BarChart, CartesianGrid, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import type { AnalyticsItemSold, AnalyticsTopCustomer } from "../../data/analytics";
import { formatCurrency, formatPersianNumber, toPersianDigits } from "../../data/format";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { TOOLTIP_STYLE } from "../shared/chartStyle";
import { roundQuantity } from "./analyticsView";
import { ChartCard } from "./AnalyticsCharts";
import { ANALYTICS_TEXTS as T } from "./texts";

interface CustomerBar {
  name: string;
  count: number;
  total: number;
}

function CustomerTip(props: { active?: boolean; payload?: readonly { payload?: CustomerBar }[]; currency: string }) {
  const bar = props.active ? props.payload?.[0]?.payload : undefined;
  if (!bar) return null;
  return (
    <div style={TOOLTIP_STYLE} className="grid gap-1 border bg-popover p-2 text-xs text-popover-foreground shadow">
      <b>{bar.name}</b>
      <span>
        {T.invoiceCountTip} {toPersianDigits(String(bar.count))}
      </span>
      <span>
        {T.totalTip} {formatCurrency(bar.total, props.currency)}
      </span>
    </div>
  );
}

/** The name cut to the width of the axis. */
function cutName(name: string): string {
  return name.length > 16 ? `${name.slice(0, 15)}…` : name;
}

export function TopCustomersChart({ customers, currency }: { customers: readonly AnalyticsTopCustomer[]; currency: string }) {
  const bars: CustomerBar[] = customers.map((c) => ({ name: c.name ?? T.noUnit, count: c.invoiceCount, total: c.totalAmount ?? 0 }));
  return (
    <ChartCard testId="top-customers" title={T.topCustomers} note={T.topCustomersSubtitle}>
      {bars.length === 0 ? (
        <p className="grid h-[280px] place-items-center text-sm text-muted-foreground">{T.noCustomers}</p>
      ) : (
        <div style={{ height: 280 }} dir="ltr">
          <ResponsiveContainer width="100%" height="100%">
            <BarChart data={bars} layout="vertical" margin={{ left: 8, right: 8 }}>
              <CartesianGrid strokeDasharray="3 3" horizontal={false} className="stroke-border" />
              <XAxis
                type="number"
                reversed
                allowDecimals={false}
                tickFormatter={(v: number) => formatPersianNumber(v)}
                tick={{ fontSize: 11 }}
              />
              <YAxis
                type="category"
                dataKey="name"
                orientation="right"
                width={130}
                tick={{ fontSize: 12 }}
                tickFormatter={(name: string) => cutName(name)}
              />
              <Tooltip content={<CustomerTip currency={currency} />} />
              <Bar
                isAnimationActive={false}
                dataKey="count"
                name={T.invoiceCountSeries}
                fill="#6366f1"
                radius={[6, 0, 0, 6]}
                maxBarSize={26}
              />
            </BarChart>
          </ResponsiveContainer>
        </div>
      )}
    </ChartCard>
  );
}

export function ItemsSoldTable({ items }: { items: readonly AnalyticsItemSold[] }) {
  return (
    <ChartCard testId="items-sold" title={T.itemsSold} note={T.itemsSoldSubtitle}>
      {items.length === 0 ? (
        <p className="py-10 text-center text-sm text-muted-foreground">{T.noItems}</p>
      ) : (
        <div className="max-h-[280px] overflow-y-auto">
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>{T.rowNumber}</TableHead>
                <TableHead>{T.itemName}</TableHead>
                <TableHead>{T.quantitySold}</TableHead>
                <TableHead>{T.unit}</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {items.map((item, i) => (
                <TableRow key={`${item.name}|${item.unit ?? ""}`} data-testid="item-sold">
                  <TableCell>{toPersianDigits(String(i + 1))}</TableCell>
                  <TableCell>{item.name}</TableCell>
                  <TableCell>{formatPersianNumber(roundQuantity(item.totalQuantity))}</TableCell>
                  <TableCell>{item.unit || T.noUnit}</TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
        </div>
      )}
    </ChartCard>
  );
}

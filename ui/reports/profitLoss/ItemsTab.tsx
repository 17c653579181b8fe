// The items tab: the profit of each item (searchable, the first 300 rows) and the lines costed
// by the fallback percent.
import { useState } from "react";
import type { ItemProfitRow, UnmatchedLine } from "../../data/profitLoss";
import { formatCurrency, formatPersianNumber, toPersianDigits } from "../../data/format";
import { Badge, type BadgeVariant } from "../../shell/ui/Badge";
import { Input } from "../../shell/ui/Input";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { cn } from "../../shell/ui/cn";
import { ChartCard } from "../analytics/AnalyticsCharts";
import { visibleItems } from "./profitLossView";
import { PROFIT_LOSS_TEXTS as T } from "./texts";

const SOURCE_VARIANTS: Readonly<Record<ItemProfitRow["costSource"], BadgeVariant>> = {
  purchase: "success",
  catalog: "secondary",
  margin: "warning",
  mixed: "partial",
};

const percent = (value: number) => `${formatPersianNumber(value)}٪`;

export function ItemProfitTable({ rows, currency }: { rows: readonly ItemProfitRow[]; currency: string }) {
  const [search, setSearch] = useState("");
  const shown = visibleItems(rows, search);
  const money = (value: number) => formatCurrency(value, currency);
  return (
    <ChartCard
      testId="pl-items"
      title={T.itemsTitle}
      note={T.itemsSubtitle}
      action={
        <Input
          value={search}
          onChange={(e) => setSearch(e.target.value)}
          placeholder={T.itemsSearch}
          aria-label={T.itemsSearch}
          className="w-56"
        />
      }
    >
      {shown.rows.length === 0 ? (
        <p className="py-10 text-center text-sm text-muted-foreground">{T.noItems}</p>
      ) : (
        <div className="grid gap-2">
          <div className="max-h-[480px] overflow-auto">
            <Table>
              <TableHeader>
                <TableRow>
                  {[T.itemColumn, T.quantityColumn, T.salesColumn, T.cogsColumn, T.profitColumn, T.marginColumn, T.sourceColumn].map(
                    (h) => (
                      <TableHead key={h}>{h}</TableHead>
                    ),
                  )}
                </TableRow>
              </TableHeader>
              <TableBody>
                {shown.rows.map((r) => (
                  <TableRow key={r.key} data-testid="pl-item-row">
                    <TableCell className="font-medium">{r.name}</TableCell>
                    <TableCell>
                      {formatPersianNumber(r.quantity)} {r.unit}
                    </TableCell>
                    <TableCell>{money(r.salesRevenue)}</TableCell>
                    <TableCell>{money(r.cogs)}</TableCell>
                    <TableCell className={r.profit >= 0 ? "text-emerald-600 dark:text-emerald-400" : "text-red-600 dark:text-red-400"}>
                      {money(r.profit)}
                    </TableCell>
                    <TableCell>{percent(r.marginPercent)}</TableCell>
                    <TableCell>
                      <Badge variant={SOURCE_VARIANTS[r.costSource]}>{T.sources[r.costSource]}</Badge>
                    </TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          </div>
          {shown.hidden > 0 && (
            <p data-testid="pl-hidden-rows" className="text-center text-xs text-muted-foreground">
              {T.hiddenRows(toPersianDigits(String(shown.hidden)))}
            </p>
          )}
        </div>
      )}
    </ChartCard>
  );
}

export function UnmatchedLines({ lines, currency }: { lines: readonly UnmatchedLine[]; currency: string }) {
  if (lines.length === 0) return null;
  return (
    <ChartCard testId="pl-unmatched" title={T.unmatchedTitle} note={T.unmatchedSubtitle}>
      <div className="overflow-x-auto">
        <Table>
          <TableHeader>
            <TableRow>
              {[T.unmatchedItem, T.unmatchedInvoice, T.unmatchedDate, T.unmatchedQuantity, T.unmatchedRevenue, T.unmatchedPercent].map(
                (h) => (
                  <TableHead key={h}>{h}</TableHead>
                ),
              )}
            </TableRow>
          </TableHeader>
          <TableBody>
            {lines.slice(0, 30).map((line, i) => (
              // biome-ignore lint/suspicious/noArrayIndexKey: the lines have no identity of their own and never reorder
              <TableRow key={`${line.invoiceNumber}-${i}`} data-testid="pl-unmatched-row">
                <TableCell className={cn(!line.description && "text-muted-foreground")}>{line.description || T.unmatchedNoName}</TableCell>
                <TableCell>{toPersianDigits(line.invoiceNumber)}</TableCell>
                <TableCell>{toPersianDigits(line.issueDate)}</TableCell>
                <TableCell>{formatPersianNumber(line.quantity)}</TableCell>
                <TableCell>{formatCurrency(line.netRevenue, currency)}</TableCell>
                <TableCell>{percent(line.appliedPercent)}</TableCell>
              </TableRow>
            ))}
          </TableBody>
        </Table>
      </div>
    </ChartCard>
  );
}

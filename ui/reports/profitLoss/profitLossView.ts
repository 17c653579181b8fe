// What the profit-and-loss page draws, worked out from the engine's answer: margins, the
// monthly totals, the item rows the table shows and the expense rows with their shares.
import { toLatinDigits } from "../../data/format";
import type { ExpenseTitleRow, ItemProfitRow, ProfitLossData, ProfitLossMonth } from "../../data/profitLoss";

/** The item table shows this many rows at most. */
export const MAX_ITEM_ROWS = 300;

/** round(gross profit / sales × 100), 0 without sales. */
export function grossMargin(data: ProfitLossData | null): number {
  const sales = data?.summary.salesRevenue ?? 0;
  return sales > 0 ? Math.round(((data?.summary.grossProfit ?? 0) / sales) * 100) : 0;
}

/** Rental income shows when any month has some. */
export function rentalShown(data: ProfitLossData | null): boolean {
  return (data?.monthly ?? []).some((m) => m.rentalIncome > 0);
}

export type MonthFigures = Pick<
  ProfitLossMonth,
  "salesRevenue" | "interestIncome" | "rentalIncome" | "cogs" | "grossProfit" | "expenses" | "netProfit"
>;

/** The column sums of the monthly rows. */
export function monthlyTotals(monthly: readonly ProfitLossMonth[]): MonthFigures {
  const sum = (field: keyof MonthFigures) => monthly.reduce((total, m) => total + (m[field] || 0), 0);
  return {
    salesRevenue: sum("salesRevenue"),
    interestIncome: sum("interestIncome"),
    rentalIncome: sum("rentalIncome"),
    cogs: sum("cogs"),
    grossProfit: sum("grossProfit"),
    expenses: sum("expenses"),
    netProfit: sum("netProfit"),
  };
}

/** The rows whose name holds the trimmed search text (any letter case), the first 300 of them,
 * and how many more matched. */
export function visibleItems(rows: readonly ItemProfitRow[], search: string): { rows: ItemProfitRow[]; hidden: number } {
  const needle = search.trim().toLowerCase();
  const matched = needle === "" ? rows : rows.filter((r) => r.name.toLowerCase().includes(needle));
  return { rows: matched.slice(0, MAX_ITEM_ROWS), hidden: Math.max(0, matched.length - MAX_ITEM_ROWS) };
}

export interface ExpenseRow {
  title: string;
  category: string;
  amount: number;
  /** round(amount / sum × 100), 0 when the sum is 0. */
  share: number;
}

/** The title rows, or the categories as rows when no title is listed, with their shares. */
export function expenseRows(data: ProfitLossData | null): { rows: ExpenseRow[]; sum: number } {
  const source: readonly Pick<ExpenseTitleRow, "title" | "category" | "amount">[] =
    data && data.expensesByTitle.length > 0
      ? data.expensesByTitle
      : (data?.expensesByCategory ?? []).map((c) => ({ title: c.category, category: c.category, amount: c.amount }));
  const sum = source.reduce((total, r) => total + (r.amount || 0), 0);
  return {
    rows: source.map((r) => ({
      title: r.title || r.category,
      category: r.category,
      amount: r.amount,
      share: sum === 0 ? 0 : Math.round((r.amount / sum) * 100),
    })),
    sum,
  };
}

/** "profit-loss-<start>-<end>.xlsx" with Latin digits and "-" between the date parts. */
export function workbookFileName(start: string, end: string): string {
  const plain = (date: string) => toLatinDigits(date).replaceAll("/", "-");
  return `profit-loss-${plain(start)}-${plain(end)}.xlsx`;
}

// What the party statements share: the date range by date number, and the per-currency totals
// of the documents in it.
import { readAmount, round2 } from "../format/amounts";
import { isPlainObject, text } from "../invoices/invoiceDocument";
import { persianDateToNumber } from "../format/dateNumber";
import { sqlDateNumber } from "../db/sqlDateNumber";

export interface StatementAmounts {
  totalAmount: number;
  totalPaid: number;
  totalDebt: number;
}

export interface DateRange {
  from: number | null;
  to: number | null;
}

/** The bounds as date numbers; an empty bound is left out. */
export function dateRange(from: string | null | undefined, to: string | null | undefined): DateRange {
  const bound = (date: string | null | undefined) => (text(date).trim() === "" ? null : persianDateToNumber(date));
  return { from: bound(from), to: bound(to) };
}

/** The date lies within the bounds, compared as date numbers (so any digit script works). */
export function inRange(date: unknown, range: DateRange): boolean {
  const n = persianDateToNumber(text(date));
  if (range.from !== null && n < range.from) return false;
  if (range.to !== null && n > range.to) return false;
  return true;
}

/** The bounds as an SQL condition on a date column (" AND ..." or nothing), compared by date
 * number as `inRange` compares them. `column` is a fixed column name from code. */
export function rangeCondition(column: string, range: DateRange): { sql: string; values: number[] } {
  const parts: string[] = [];
  const values: number[] = [];
  if (range.from !== null) {
    parts.push(`${sqlDateNumber(column)} >= ?`);
    values.push(range.from);
  }
  if (range.to !== null) {
    parts.push(`${sqlDateNumber(column)} <= ?`);
    values.push(range.to);
  }
  return { sql: parts.map((part) => ` AND ${part}`).join(""), values };
}

interface TotalledDocument {
  currency?: string | null;
  calculations?: unknown;
}

/** Per currency (a document without one counts as "IRT"): the sums of total, paid and debt,
 * and the closing balance, that currency's debt. */
export function statementTotals(documents: readonly TotalledDocument[]): {
  summaryByCurrency: Record<string, StatementAmounts>;
  closingBalances: Record<string, number>;
} {
  const summaryByCurrency: Record<string, StatementAmounts> = {};
  for (const doc of documents) {
    const currency = text(doc.currency) || "IRT";
    const calc = isPlainObject(doc.calculations) ? doc.calculations : {};
    const sums = (summaryByCurrency[currency] ??= { totalAmount: 0, totalPaid: 0, totalDebt: 0 });
    sums.totalAmount = round2(sums.totalAmount + readAmount(calc.total));
    sums.totalPaid = round2(sums.totalPaid + readAmount(calc.actualPaid));
    sums.totalDebt = round2(sums.totalDebt + readAmount(calc.debt));
  }
  const closingBalances: Record<string, number> = {};
  for (const [currency, sums] of Object.entries(summaryByCurrency)) closingBalances[currency] = sums.totalDebt;
  return { summaryByCurrency, closingBalances };
}

/** Oldest first by the date number of `key`, then by `tieKey`. */
export function byDateNumber<T>(date: (item: T) => unknown, tie: (a: T, b: T) => number): (a: T, b: T) => number {
  return (a, b) => persianDateToNumber(text(date(a))) - persianDateToNumber(text(date(b))) || tie(a, b);
}

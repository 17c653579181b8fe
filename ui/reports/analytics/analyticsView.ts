// What the analytics page draws, worked out from the query answer: the collection rate, the
// chart points and the ring's slices. Missing figures read 0.
import type { AnalyticsMonth, AnalyticsSummary } from "../../data/analytics";
import { JALALI_MONTH_NAMES } from "../../data/expenses";
import { toLatinDigits, toPersianDigits } from "../../data/format";

/** round(paid / total × 100), 0 when the total is 0. */
export function collectionRate(summary: AnalyticsSummary | null | undefined): number {
  const total = summary?.totalAmount ?? 0;
  if (!total) return 0;
  return Math.round(((summary?.paidAmount ?? 0) / total) * 100);
}

export interface MonthPoint {
  key: string;
  name: string;
  total: number;
  paid: number;
  unpaid: number;
}

/** The Jalali month name of a month key "YYYY/MM" (its first day), else the key itself. */
export function monthNameOf(monthKey: string): string {
  const month = Number(toLatinDigits(monthKey).split("/")[1]);
  return month >= 1 && month <= 12 ? JALALI_MONTH_NAMES[month - 1]! : toPersianDigits(monthKey);
}

export function monthPoints(monthly: readonly AnalyticsMonth[]): MonthPoint[] {
  return monthly.map((m) => ({
    key: m.monthKey,
    name: monthNameOf(m.monthKey),
    total: m.totalAmount ?? 0,
    paid: m.paidAmount ?? 0,
    unpaid: m.unpaidAmount ?? 0,
  }));
}

export interface StatusSlice {
  name: string;
  value: number;
  color: string;
}

/** The paid and the unpaid slice, each only when above 0. */
export function statusSlices(summary: AnalyticsSummary | null | undefined, paidName: string, unpaidName: string): StatusSlice[] {
  return [
    { name: paidName, value: summary?.paidAmount ?? 0, color: "#10b981" },
    { name: unpaidName, value: summary?.unpaidAmount ?? 0, color: "#ef4444" },
  ].filter((s) => s.value > 0);
}

/** Quantities sold, rounded to two decimals. */
export function roundQuantity(quantity: number): number {
  return Math.round((Number(quantity) || 0) * 100) / 100;
}

// Payroll months: a period is the Jalali month an item belongs to, written as its first day
// "YYYY/MM/01" in Latin digits, so that periods order correctly as texts.
import { jalaliMonthLength as calendarMonthLength } from "../calendar/jalali";
import { JALALI_MONTH_NAMES, jalaliMonthIndex, monthOfIndex, parseJalali } from "../expenses/dateToolkit";
import { toPersianDigits } from "../format/digits";

const pad2 = (n: number): string => String(n).padStart(2, "0");
const periodOf = (y: number, m: number): string => `${y}/${pad2(m)}/01`;

function monthLength(y: number, m: number): number {
  try {
    return calendarMonthLength(y, m);
  } catch {
    return m <= 6 ? 31 : 30;
  }
}

export function periodYear(period: string | null | undefined): number | null {
  return parseJalali(period)?.y ?? null;
}

/** "<month name> <year>", the year in Persian digits; empty when unreadable. */
export function periodLabel(period: string | null | undefined): string {
  const date = parseJalali(period);
  if (!date) return "";
  return `${JALALI_MONTH_NAMES[date.m - 1]} ${toPersianDigits(String(date.y))}`;
}

/** First and last day of the period's month, in Latin digits; null when unreadable. */
export function monthBounds(period: string | null | undefined): { start: string; end: string } | null {
  const date = parseJalali(period);
  if (!date) return null;
  return { start: periodOf(date.y, date.m), end: `${date.y}/${pad2(date.m)}/${pad2(monthLength(date.y, date.m))}` };
}

/** The period of a Jalali date; empty when unreadable. */
export function toPeriod(date: string | null | undefined): string {
  const value = parseJalali(date);
  return value ? periodOf(value.y, value.m) : "";
}

/** The period n months later (earlier for negative n); empty when unreadable. */
export function addPeriods(period: string | null | undefined, n: number): string {
  const date = parseJalali(period);
  if (!date) return "";
  const { y, m } = monthOfIndex(jalaliMonthIndex(date) + (Number.isFinite(n) ? Math.trunc(n) : 0));
  return periodOf(y, m);
}

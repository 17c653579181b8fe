// The approximate day count of a business date that the home page compares by: a month counts
// 30 days and a year 365, so two dates are "n days apart" the way the owner reads a calendar at
// a glance. An unreadable date counts 0.
import { sqlDayCountOfNumber } from "../db/followUpSchema";
import { sqlDateNumber } from "../db/sqlDateNumber";
import { persianDateToNumber } from "../format/dateNumber";

export function dayCountOfNumber(n: number): number {
  if (!Number.isFinite(n) || n <= 0) return 0;
  const y = Math.floor(n / 10000);
  const m = Math.floor(n / 100) % 100;
  const d = n % 100;
  return 365 * y + (m - 1) * 30 + d;
}

export function approximateDayCount(date: string | null | undefined): number {
  return dayCountOfNumber(persianDateToNumber(date));
}

/** The same count of a text already holding a date number (an expression from code). */
export { sqlDayCountOfNumber };

/** The count of a date column (a fixed column name or JSON path expression from code). */
export function sqlDayCount(column: string): string {
  return sqlDayCountOfNumber(sqlDateNumber(column));
}

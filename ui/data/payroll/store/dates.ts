// Payroll dates are stored in one form, so that they compare correctly: Latin digits with a
// two-digit month and day. An unreadable text is kept as it was.
import { normalizeJalaliDate, parseJalali } from "../../expenses/dateToolkit";
import { toPeriod } from "../periods";

export const normalizePayrollDate = normalizeJalaliDate;

/** The month of a date as its first day; an unreadable text unchanged. */
export function normalizePeriod(period: string | null | undefined): string {
  return parseJalali(period) ? toPeriod(period) : normalizeJalaliDate(period);
}

// How a contract divides into rent periods.
import {
  addJalaliDays,
  getTodayJalali,
  jalaliDayNumber,
  normalizeJalaliDate,
  parseJalali,
  shiftJalaliMonths,
  formatJalaliLatin,
} from "../expenses/dateToolkit";
import { MAX_RENTAL_PERIODS } from "./labels";
import type { RentalContractInput, RentalPeriod } from "./types";

/** The contract's number of periods: at least 1, the fraction dropped. */
export function rentalPeriodCount(contract: RentalContractInput | null | undefined): number {
  const n = Math.trunc(Number(contract?.interval ?? 1));
  return Number.isFinite(n) && n >= 1 ? n : 1;
}

/** A date n units later: months keep the day and lower it into a shorter month. The result is
 * in Latin digits; an unreadable date is answered as it was. */
export function stepRentalDate(date: string | null | undefined, unit: string | null | undefined, n: number): string {
  const value = parseJalali(date);
  if (!value) return date ?? "";
  const steps = Number.isFinite(n) ? Math.trunc(n) : 0;
  if (steps === 0) return formatJalaliLatin(value);
  if (unit === "month") return formatJalaliLatin(shiftJalaliMonths(value, steps));
  return normalizeJalaliDate(addJalaliDays(date, steps));
}

/** The date `interval` units after the start; empty without a readable start date. */
export function contractEndDate(contract: RentalContractInput | null | undefined): string {
  if (!contract || !parseJalali(contract.startDate)) return "";
  return stepRentalDate(contract.startDate, contract.unit, rentalPeriodCount(contract));
}

/** The contract's rent periods, each marked received when a receipt names its date, and past
 * when it lies before today. Periods stop at the end date and at 120. */
export function rentalPeriods(
  contract: RentalContractInput | null | undefined,
  receiptDueDates: readonly (string | null | undefined)[] = [],
  today: string = getTodayJalali(),
): RentalPeriod[] {
  if (!contract?.startDate) return [];
  const received = new Set<number>();
  for (const dueDate of receiptDueDates) {
    const n = jalaliDayNumber(dueDate);
    if (n !== null) received.add(n);
  }
  const todayNumber = jalaliDayNumber(today);
  const end = jalaliDayNumber(contract.endDate);
  const count = Math.min(rentalPeriodCount(contract), MAX_RENTAL_PERIODS);

  const periods: RentalPeriod[] = [];
  let dueDate = stepRentalDate(contract.startDate, contract.unit, 0);
  for (let i = 0; i < count; i++) {
    const n = jalaliDayNumber(dueDate);
    if (n === null || (end !== null && n >= end)) break;
    periods.push({ dueDate, isReceived: received.has(n), isPast: todayNumber !== null && n < todayNumber });
    dueDate = stepRentalDate(dueDate, contract.unit, 1);
  }
  return periods;
}

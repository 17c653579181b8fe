// Suggested amounts of the one-off slips; the user may change them.
import { parseJalali } from "../expenses/dateToolkit";
import { roundWhole } from "./rounding";
import { contractEarnings } from "./slip";
import type { PayrollPersonInput } from "./types";

/** The person's monthly contract total: fixed earnings and fixed benefits. */
export function contractTotal(person: PayrollPersonInput | null | undefined): number {
  return roundWhole(contractEarnings(person).reduce((total, line) => total + line.amount, 0));
}

/** Two days' wage for each month worked in the period's year; a person who started in an
 * earlier year counts all 12 months. */
export function bonusSuggestion(person: PayrollPersonInput | null | undefined, period: string | null | undefined): number {
  const start = parseJalali(person?.startDate);
  const at = parseJalali(period);
  let months = 0;
  if (start && at) {
    if (start.y < at.y) months = 12;
    else if (start.y === at.y) months = Math.max(0, at.m - start.m + 1);
  }
  return roundWhole(((2 * contractTotal(person)) / 30) * months);
}

/** One month of contract for each full year of service up to the period's month. */
export function senovatatSuggestion(person: PayrollPersonInput | null | undefined, period: string | null | undefined): number {
  const start = parseJalali(person?.startDate);
  const at = parseJalali(period);
  if (!start || !at) return 0;
  const months = 12 * at.y + at.m - (12 * start.y + start.m) + 1;
  if (months <= 0) return 0;
  return roundWhole(contractTotal(person) * Math.floor(months / 12));
}

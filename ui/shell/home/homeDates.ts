// Dates of the home page: the relative label of a due date and the chart's six-month window.
import { toLatinDigits, toPersianDigits } from "../../data/format";
import { readDateParts, writePersianDate } from "../../data/format/businessDate";
import { HOME_TEXTS as T } from "./texts";

export type DueTone = "late" | "soon" | "plain";

/** "۳ روز تاخیر", "امروز", "فردا" or "در ۴ روز", with the colour it is drawn in. */
export function relativeDueLabel(daysLeft: number): { text: string; tone: DueTone } {
  if (daysLeft < 0) return { text: T.daysLate(toPersianDigits(String(-daysLeft))), tone: "late" };
  if (daysLeft === 0) return { text: T.today, tone: "late" };
  if (daysLeft === 1) return { text: T.tomorrow, tone: "soon" };
  return { text: T.inDays(toPersianDigits(String(daysLeft))), tone: "plain" };
}

/** The first day of the month five months before the month of `today` (a business date). */
export function sixMonthStart(today: string): string {
  const reading = readDateParts(today);
  if (reading.kind !== "ok") return today;
  const [year, month] = reading.parts;
  const index = year * 12 + (month - 1) - 5;
  return writePersianDate(Math.floor(index / 12), (index % 12) + 1, 1);
}

/** The month number (1 to 12) of a month key "YYYY/MM" in any digit script. */
export function monthOfKey(key: string): number {
  const [, month] = toLatinDigits(key).split("/");
  return Number(month) || 0;
}

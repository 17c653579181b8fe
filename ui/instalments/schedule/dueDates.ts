// The due dates of a plan: k months (or k days) after the base date, then one a month.
import { addDaysIn, addMonthsIn, calendarOf } from "./calendarDates";

export type OffsetUnit = "months" | "days";

export function offsetUnitOf(unit: unknown): OffsetUnit {
  return unit === "days" ? "days" : "months";
}

/** The due date of row `index` (from 0). */
export function dueDateOf(base: string, offset: number, unit: OffsetUnit, index: number, dateType: string | null | undefined): string {
  const calendar = calendarOf(dateType);
  if (unit === "days") return addMonthsIn(calendar, addDaysIn(calendar, base, offset), index);
  return addMonthsIn(calendar, base, offset + index);
}

/** One month after a date, in the calendar it is written in. */
export function nextMonthOf(date: string, dateType: string | null | undefined): string {
  return addMonthsIn(calendarOf(dateType), date, 1);
}

/** The first due date from the base date by the offset and its unit. */
export function offsetDate(base: string, offset: number, unit: OffsetUnit, dateType: string | null | undefined): string {
  const calendar = calendarOf(dateType);
  return unit === "days" ? addDaysIn(calendar, base, offset) : addMonthsIn(calendar, base, offset);
}

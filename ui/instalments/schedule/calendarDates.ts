// Month and day arithmetic for due dates in the calendar a sale is written in. Jalali dates use
// the shared business-date arithmetic; Gregorian and lunar Hijri dates count months in their own
// calendar, the day cut to the target month's length.
import DateObject from "react-date-object";
import arabic from "react-date-object/calendars/arabic";
import { addDaysToPersianDate, addMonthsToPersianDate } from "../../data/format";
import { readDateParts, writePersianDate } from "../../data/format/businessDate";

export type DueDateCalendar = "fa" | "en" | "ar";

export function calendarOf(dateType: string | null | undefined): DueDateCalendar {
  return dateType === "en" || dateType === "ar" ? dateType : "fa";
}

function partsOf(date: string): [number, number, number] | null {
  const reading = readDateParts(date);
  if (reading.kind !== "ok") return null;
  const [year, month, day] = reading.parts;
  if (!(year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31)) return null;
  return [year, month, day];
}

function gregorianMonthLength(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function hijriMonthLength(year: number, month: number): number {
  return new DateObject({ calendar: arabic, year, month, day: 1 }).month.length;
}

function monthLength(calendar: Exclude<DueDateCalendar, "fa">, year: number, month: number): number {
  return calendar === "en" ? gregorianMonthLength(year, month) : hijriMonthLength(year, month);
}

/** The date that many whole months later, the day cut to the target month's length. */
export function addMonthsIn(calendar: DueDateCalendar, date: string, months: number): string {
  if (calendar === "fa") return addMonthsToPersianDate(date, months);
  if (!date) return "";
  const parts = partsOf(date);
  if (parts === null || !Number.isFinite(months)) return date;
  const [year, month, day] = parts;
  const index = year * 12 + (month - 1) + Math.trunc(months);
  const newYear = Math.floor(index / 12);
  const newMonth = index - newYear * 12 + 1;
  if (newYear < 1) return date;
  return writePersianDate(newYear, newMonth, Math.min(day, monthLength(calendar, newYear, newMonth)));
}

/** The date that many days later. */
export function addDaysIn(calendar: DueDateCalendar, date: string, days: number): string {
  if (calendar === "fa") return addDaysToPersianDate(date, days);
  if (!date) return "";
  const parts = partsOf(date);
  if (parts === null || !Number.isFinite(days)) return date;
  const [year, month, day] = parts;
  const whole = Math.trunc(days);
  if (calendar === "en") {
    const moved = new Date(Date.UTC(year, month - 1, day) + whole * 86_400_000);
    return writePersianDate(moved.getUTCFullYear(), moved.getUTCMonth() + 1, moved.getUTCDate());
  }
  const start = new DateObject({ calendar: arabic, year, month, day: Math.min(day, hijriMonthLength(year, month)) });
  const moved = new DateObject({ calendar: arabic, date: new Date(start.toDate().getTime() + whole * 86_400_000) });
  return writePersianDate(moved.year, moved.month.number, moved.day);
}

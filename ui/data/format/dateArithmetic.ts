import { dayNumberToJalali, jalaliMonthLength, jalaliToDayNumber } from "../calendar/jalali";
import { readDateParts, writePersianDate, type DateParts } from "./businessDate";

const INVALID_DATE_WARNING = "فرمت تاریخ نامعتبر است:";
// The years the Jalali toolkit can compute.
const MIN_YEAR = 1;
const MAX_YEAR = 3177;

function inYearRange(year: number): boolean {
  return year >= MIN_YEAR && year <= MAX_YEAR;
}

/** The parts of a date that the arithmetic can move, or null (warned about unless the text is
 * not three parts at all). A day past its month's end (up to 31) is kept: the arithmetic
 * counts it forward. */
function readMovableDate(text: string): DateParts | null {
  const reading = readDateParts(text);
  if (reading.kind === "shape") return null;
  if (reading.kind === "ok") {
    const [year, month, day] = reading.parts;
    if (inYearRange(year) && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
      return reading.parts;
    }
  }
  console.warn(INVALID_DATE_WARNING, text);
  return null;
}

/**
 * The Jalali business date that many days later (earlier for a negative count), with Persian
 * digits. Empty text stays empty; a text that is not three parts comes back unchanged; an
 * unreadable or out-of-range date, or a count that is not a finite number, is warned about
 * and comes back unchanged. A fractional count is cut to its whole days.
 */
export function addDaysToPersianDate(date: string | null | undefined, days: number): string {
  if (!date) return "";
  const parts = readMovableDate(date);
  if (parts === null) return date;
  if (!Number.isFinite(days)) {
    console.warn(INVALID_DATE_WARNING, date);
    return date;
  }
  const [year, month, day] = parts;
  const start = jalaliToDayNumber(year, month, 1) + (day - 1);
  const target = start + Math.trunc(days);
  const lowest = jalaliToDayNumber(MIN_YEAR, 1, 1);
  const highest = jalaliToDayNumber(MAX_YEAR, 12, jalaliMonthLength(MAX_YEAR, 12));
  if (target < lowest || target > highest) {
    console.warn(INVALID_DATE_WARNING, date);
    return date;
  }
  const result = dayNumberToJalali(target);
  return writePersianDate(result.year, result.month, result.day);
}

// Deliberately not the calendar's month length: the day is cut to 29 in month 12 even in a
// leap year, so a monthly due date never lands on the leap day.
function monthDayLimit(month: number): number {
  if (month <= 6) return 31;
  if (month <= 11) return 30;
  return 29;
}

/**
 * The Jalali business date that many whole months later (earlier for a negative count), with
 * Persian digits; the day is cut to 31 in months 1 to 6, 30 in months 7 to 11 and 29 in
 * month 12. Bad input is handled as by `addDaysToPersianDate`.
 */
export function addMonthsToPersianDate(date: string | null | undefined, months: number): string {
  if (!date) return "";
  const parts = readMovableDate(date);
  if (parts === null) return date;
  if (!Number.isFinite(months)) {
    console.warn(INVALID_DATE_WARNING, date);
    return date;
  }
  const [year, month, day] = parts;
  const index = year * 12 + (month - 1) + Math.trunc(months);
  const newYear = Math.floor(index / 12);
  const newMonth = index - newYear * 12 + 1;
  if (!inYearRange(newYear)) {
    console.warn(INVALID_DATE_WARNING, date);
    return date;
  }
  return writePersianDate(newYear, newMonth, Math.min(day, monthDayLimit(newMonth)));
}

import { dateToJalali, gregorianToJalali, isValidJalaliDate, type JalaliDate } from "../calendar/jalali";
import { writeLatinDate, writePersianDate } from "./businessDate";
import { toLatinDigits } from "./digits";

/** A clock instant, a millisecond clock value, or a date text. */
export type DateInput = Date | number | string;

const DATE_ONLY = /^(\d{1,4})[/-](\d{1,2})[/-](\d{1,2})$/;
const ISO_DATE_TIME = /^\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:Z|[+-]\d{2}:?\d{2})?$/i;
// A date-only text with a year from here on is a Gregorian calendar date (such as a
// document's creation day "YYYY-MM-DD"); below it, it is already a Jalali business date.
const FIRST_GREGORIAN_YEAR = 1700;

function isValidGregorianDate(year: number, month: number, day: number): boolean {
  if (month < 1 || month > 12 || day < 1) return false;
  return day <= new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function instantToJalali(date: Date): JalaliDate | null {
  return Number.isNaN(date.getTime()) ? null : dateToJalali(date);
}

/** The Jalali calendar date of an input, or null when it is not a valid date. Instants are
 * read in local time; a date-only text is a calendar date, never shifted by a time zone. */
function readJalali(input: DateInput): JalaliDate | null {
  if (input instanceof Date) return instantToJalali(input);
  if (typeof input === "number") return Number.isFinite(input) ? instantToJalali(new Date(input)) : null;
  const text = toLatinDigits(input).trim();
  const dateOnly = DATE_ONLY.exec(text);
  if (dateOnly) {
    const [year, month, day] = dateOnly.slice(1).map(Number) as [number, number, number];
    if (year >= FIRST_GREGORIAN_YEAR) {
      return isValidGregorianDate(year, month, day) ? gregorianToJalali(year, month, day) : null;
    }
    return isValidJalaliDate(year, month, day) ? { year, month, day } : null;
  }
  // Only ISO-8601 time stamps: the engine's loose parser would read "12" as a date.
  if (ISO_DATE_TIME.test(text)) return instantToJalali(new Date(text.replace(" ", "T")));
  return null;
}

/** The Jalali date "YYYY/MM/DD" with Latin digits; empty text for an invalid date. */
export function toJalaliDate(date: DateInput = new Date()): string {
  const j = readJalali(date);
  return j ? writeLatinDate(j.year, j.month, j.day) : "";
}

/** The Jalali date "YYYY/MM/DD" with Persian digits. A text that is not a valid date comes
 * back unchanged; a missing value or an invalid instant gives empty text. */
export function toPersianDate(date: DateInput | null | undefined): string {
  if (date === null || date === undefined) return "";
  const j = readJalali(date);
  if (j) return writePersianDate(j.year, j.month, j.day);
  return typeof date === "string" ? date : "";
}

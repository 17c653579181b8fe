// The Jalali date toolkit of expenses, payroll and rentals: dates as texts, read in any digit
// script, written with Persian digits (or Latin ones for stored keys). It never throws:
// unreadable input gives null or an empty text, and the calendar arithmetic of
// `calendar/jalali` (jalaali-js) is the only leap rule.
import { dateToJalali, dayNumberToJalali, jalaliMonthLength as calendarMonthLength, jalaliToDayNumber } from "../calendar/jalali";
import { toLatinDigits, toPersianDigits } from "../format/digits";
import type { JalaliDateValue } from "./types";

export const JALALI_MONTH_NAMES: readonly string[] = Object.freeze([
  "فروردین",
  "اردیبهشت",
  "خرداد",
  "تیر",
  "مرداد",
  "شهریور",
  "مهر",
  "آبان",
  "آذر",
  "دی",
  "بهمن",
  "اسفند",
]);

/** A Jalali date text read as three whole numbers; null unless it has exactly three numeric
 * parts, a month 1..12 and a day of at least 1. The day may exceed the month's length. */
export function parseJalali(text: string | null | undefined): JalaliDateValue | null {
  if (text === null || text === undefined) return null;
  const latin = toLatinDigits(String(text));
  if (latin.trim() === "") return null;
  const parts = latin.split(/[/-]/);
  if (parts.length !== 3) return null;
  const [y, m, d] = parts.map((part) => parseInt(part, 10)) as [number, number, number];
  if (Number.isNaN(y) || Number.isNaN(m) || Number.isNaN(d)) return null;
  if (m < 1 || m > 12 || d < 1) return null;
  return { y, m, d };
}

const pad2 = (n: number): string => String(n).padStart(2, "0");

/** "YYYY/MM/DD" in Persian digits, the year unpadded. */
export function formatJalali(date: JalaliDateValue): string {
  return toPersianDigits(formatJalaliLatin(date));
}

/** "YYYY/MM/DD" in Latin digits, the year unpadded: the stored form of rental and payroll dates. */
export function formatJalaliLatin(date: JalaliDateValue): string {
  return `${date.y}/${pad2(date.m)}/${pad2(date.d)}`;
}

/** A readable date in Latin digits with a two-digit month and day; any other text unchanged
 * (a missing one as empty text). */
export function normalizeJalaliDate(text: string | null | undefined): string {
  const date = parseJalali(text);
  if (date) return formatJalaliLatin(date);
  return text === null || text === undefined ? "" : String(text);
}

/** Length of a Jalali month in days; 31 when the calendar has no answer (a year outside its range). */
export function jalaliMonthLength(y: number, m: number): number {
  if (!Number.isInteger(y) || !Number.isInteger(m) || m < 1 || m > 12) return 31;
  try {
    return calendarMonthLength(y, m);
  } catch {
    return 31;
  }
}

/** The day d bounded to 1..the length of month m of year y. */
export function clampJalaliDay(y: number, m: number, d: number): number {
  return Math.max(1, Math.min(d, jalaliMonthLength(y, m)));
}

function dayNumberOf(date: JalaliDateValue): number | null {
  try {
    const n = jalaliToDayNumber(date.y, date.m, date.d);
    return Number.isFinite(n) ? n : null;
  } catch {
    return null;
  }
}

function dateOfDayNumber(dayNumber: number): JalaliDateValue | null {
  try {
    const j = dayNumberToJalali(dayNumber);
    return { y: j.year, m: j.month, d: j.day };
  } catch {
    return null;
  }
}

/** Julian day number of a date text: consecutive days differ by 1. A day past the month's end
 * counts on into the next month (1403/07/31 is the day of 1403/08/01). */
export function jalaliDayNumber(text: string | null | undefined): number | null {
  const date = parseJalali(text);
  return date ? dayNumberOf(date) : null;
}

const wholeSteps = (n: number): number => (Number.isFinite(n) ? Math.trunc(n) : 0);

/** The date of a day number, in Persian digits; empty when the calendar has no answer. */
export function formatDayNumber(dayNumber: number): string {
  const date = dateOfDayNumber(dayNumber);
  return date ? formatJalali(date) : "";
}

/** The date n days later (earlier for negative n), in Persian digits; empty when unreadable. */
export function addJalaliDays(text: string | null | undefined, n: number): string {
  const start = jalaliDayNumber(text);
  if (start === null) return "";
  const date = dateOfDayNumber(start + wholeSteps(n));
  return date ? formatJalali(date) : "";
}

/** 12 × y + (m − 1): months counted from year 0. */
export function jalaliMonthIndex(date: { y: number; m: number }): number {
  return 12 * date.y + (date.m - 1);
}

export function monthOfIndex(index: number): { y: number; m: number } {
  return { y: Math.floor(index / 12), m: (((index % 12) + 12) % 12) + 1 };
}

/** The date n months later with its day lowered into a shorter month, unformatted. */
export function shiftJalaliMonths(date: JalaliDateValue, n: number): JalaliDateValue {
  const { y, m } = monthOfIndex(jalaliMonthIndex(date) + wholeSteps(n));
  return { y, m, d: clampJalaliDay(y, m, date.d) };
}

/** The date n months later, the day lowered to the target month's length, in Persian digits;
 * empty when unreadable. */
export function addJalaliMonths(text: string | null | undefined, n: number): string {
  const date = parseJalali(text);
  return date ? formatJalali(shiftJalaliMonths(date, n)) : "";
}

/** First and last day of the month of a date, in Persian digits; null when unreadable. */
export function getJalaliMonthBounds(text: string | null | undefined): { start: string; end: string } | null {
  const date = parseJalali(text);
  if (!date) return null;
  return {
    start: formatJalali({ y: date.y, m: date.m, d: 1 }),
    end: formatJalali({ y: date.y, m: date.m, d: jalaliMonthLength(date.y, date.m) }),
  };
}

/** Today's local date (the computer's clock and time zone) in Persian digits. */
export function getTodayJalali(): string {
  const today = dateToJalali(new Date());
  return formatJalali({ y: today.year, m: today.month, d: today.day });
}

// The one Jalali toolkit of the program. Every Jalali computation (documents, expenses,
// payroll, rentals, reports) goes through these functions, which rest on jalaali-js and its
// 33-year arithmetic, so no second leap rule can exist anywhere.
import * as jalaali from "jalaali-js";

export interface JalaliDate {
  year: number;
  month: number;
  day: number;
}

export function isJalaliLeapYear(year: number): boolean {
  return jalaali.isLeapJalaaliYear(year);
}

export function jalaliMonthLength(year: number, month: number): number {
  return jalaali.jalaaliMonthLength(year, month);
}

export function isValidJalaliDate(year: number, month: number, day: number): boolean {
  return (
    Number.isInteger(year) &&
    Number.isInteger(month) &&
    Number.isInteger(day) &&
    year >= 1 &&
    year <= 3177 &&
    month >= 1 &&
    month <= 12 &&
    day >= 1 &&
    day <= jalaliMonthLength(year, month)
  );
}

export function gregorianToJalali(year: number, month: number, day: number): JalaliDate {
  const j = jalaali.toJalaali(year, month, day);
  return { year: j.jy, month: j.jm, day: j.jd };
}

export function jalaliToGregorian(year: number, month: number, day: number): { year: number; month: number; day: number } {
  const g = jalaali.toGregorian(year, month, day);
  return { year: g.gy, month: g.gm, day: g.gd };
}

/** The Jalali date of a local clock instant. */
export function dateToJalali(date: Date): JalaliDate {
  return gregorianToJalali(date.getFullYear(), date.getMonth() + 1, date.getDate());
}

/** The local midnight of a Jalali date. */
export function jalaliToDate(year: number, month: number, day: number): Date {
  const g = jalaliToGregorian(year, month, day);
  return new Date(g.year, g.month - 1, g.day);
}

/** Julian day number of a Jalali date: a plain day count for differences and offsets. */
export function jalaliToDayNumber(year: number, month: number, day: number): number {
  return jalaali.j2d(year, month, day);
}

export function dayNumberToJalali(dayNumber: number): JalaliDate {
  const j = jalaali.d2j(dayNumber);
  return { year: j.jy, month: j.jm, day: j.jd };
}

/** A Jalali date moved by a whole number of days (negative moves back). Months need not be valid lengths on input beyond 1..31; the day is clamped into its month first. */
export function addJalaliDays(date: JalaliDate, days: number): JalaliDate {
  const day = Math.min(date.day, jalaliMonthLength(date.year, date.month));
  return dayNumberToJalali(jalaliToDayNumber(date.year, date.month, day) + Math.trunc(days));
}

/** A Jalali date moved by whole months, the day cut to the target month's real length. */
export function addJalaliMonths(date: JalaliDate, months: number): JalaliDate {
  const index = date.year * 12 + (date.month - 1) + Math.trunc(months);
  const year = Math.floor(index / 12);
  const month = (index % 12) + 1;
  return { year, month, day: Math.min(date.day, jalaliMonthLength(year, month)) };
}

/** Days from a to b (positive when b is later). */
export function jalaliDaysBetween(a: JalaliDate, b: JalaliDate): number {
  return jalaliToDayNumber(b.year, b.month, b.day) - jalaliToDayNumber(a.year, a.month, a.day);
}

/** Weekday of a Jalali date, 0 for Saturday through 6 for Friday (the Iranian week). */
export function jalaliWeekday(year: number, month: number, day: number): number {
  const d = jalaliToDate(year, month, day).getDay(); // 0 = Sunday
  return (d + 1) % 7;
}

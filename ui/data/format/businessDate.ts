import { toLatinDigits, toPersianDigits } from "./digits";

/** Year, month and day as read from a business date, without any range check. */
export type DateParts = [year: number, month: number, day: number];

export type DatePartsReading =
  | { kind: "ok"; parts: DateParts }
  /** The text does not split into exactly three parts. */
  | { kind: "shape" }
  /** A part does not begin with a number. */
  | { kind: "number" };

/** Reads "Y/M/D" (or with "-") in any digit script; each part is read as a base-10 integer
 * from its leading digits, the rest of the part ignored. */
export function readDateParts(text: string): DatePartsReading {
  const parts = toLatinDigits(text).split(/[/-]/);
  if (parts.length !== 3) return { kind: "shape" };
  const nums = parts.map((p) => parseInt(p.trim(), 10));
  if (nums.some((n) => Number.isNaN(n))) return { kind: "number" };
  return { kind: "ok", parts: nums as DateParts };
}

function pad2(n: number): string {
  return String(n).padStart(2, "0");
}

/** "Y/MM/DD" with Latin digits: month and day padded to two digits, the year as it is. */
export function writeLatinDate(year: number, month: number, day: number): string {
  return `${year}/${pad2(month)}/${pad2(day)}`;
}

/** "Y/MM/DD" with Persian digits, the form the date field writes. */
export function writePersianDate(year: number, month: number, day: number): string {
  return toPersianDigits(writeLatinDate(year, month, day));
}

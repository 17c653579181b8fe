// The month of a document as the reports name it: "YYYY/MM" in Persian digits, whatever the
// digits of the stored dates.
import { toLatinDigits, toPersianDigits } from "../format";

/** The key of a month given as the first seven characters of a date ("YYYY/MM" or
 * "YYYY-MM" in any digit script) or as the number y*100 + m; null when it cannot be read. */
export function monthKeyOf(month: unknown): string | null {
  let year: number;
  let monthNumber: number;
  if (typeof month === "number") {
    year = Math.floor(month / 100);
    monthNumber = month % 100;
  } else if (typeof month === "string") {
    const parts = toLatinDigits(month).split(/[/-]/);
    if (parts.length !== 2) return null;
    year = parseInt(parts[0]!, 10);
    monthNumber = parseInt(parts[1]!, 10);
  } else {
    return null;
  }
  if (!Number.isFinite(year) || !Number.isFinite(monthNumber)) return null;
  return toPersianDigits(`${String(year).padStart(4, "0")}/${String(monthNumber).padStart(2, "0")}`);
}

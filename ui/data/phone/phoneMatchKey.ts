import { toLatinDigits } from "../format/digits";

// Blanks: white space, and the invisible marks that pasting into a right-to-left field
// leaves behind (zero-width characters, direction marks and isolates, byte-order mark).
const BLANKS = /[\s\u200B-\u200F\u202A-\u202E\u2060-\u2064\u2066-\u2069\uFEFF]/g;

/**
 * The form in which two phone texts are compared (the duplicate rule, phone search): Latin
 * digits, blanks removed; every other character kept, so "0912-345" and "0912345" differ.
 * "۰۹۱۲۳۴۵۶۷۸۹" and "0912 345 6789" give the same key.
 */
export function phoneMatchKey(text: string | number | null | undefined): string {
  return toLatinDigits(text).replace(BLANKS, "");
}

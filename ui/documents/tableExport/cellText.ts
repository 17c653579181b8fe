// How a cell's value becomes text in both file formats, and the guard that keeps a spreadsheet
// program from running a text as a formula.
import { parseFigure } from "../../data/format";

/** A text a spreadsheet program would read as a formula or a command. */
const FORMULA_LIKE = /^[=+\-@\t\r]/;

/** A missing value as empty text; anything else as its text. */
export function cellText(value: unknown): string {
  if (value === null || value === undefined) return "";
  return String(value);
}

export function isFormulaLike(text: string): boolean {
  return FORMULA_LIKE.test(text);
}

/** The text with a leading apostrophe when it would otherwise read as a formula. */
export function guardedText(value: unknown): string {
  const text = cellText(value);
  return isFormulaLike(text) ? `'${text}` : text;
}

/** A number column's value as a number: a number, or a text that reads as one (Latin, Persian
 * or Arabic-Indic digits); null when missing or unreadable, so no text turns into 0 unseen.
 * A total may be bigger than any amount typed in, so no bound applies. */
export function cellNumber(value: unknown): number | null {
  return parseFigure(value);
}

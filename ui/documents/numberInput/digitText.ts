// The characters the field reads: digits of three scripts, the decimal mark and the minus sign.
import { toLatinDigits } from "../../data/format";

/** Persian and Arabic-Indic digits as Latin digits, the Arabic decimal separator "٫" as "."
 * and the minus sign "−" (which the program's own number form writes) as "-". */
export function latinNumberChars(text: string): string {
  return toLatinDigits(text)
    .replace(/\u066B/g, ".")
    .replace(/\u2212/g, "-");
}

/** True for a character that survives reading typed text. */
export function isNumberChar(ch: string): boolean {
  return /^[0-9\u06F0-\u06F9\u0660-\u0669.\u066B\-\u2212]$/.test(ch);
}

/** True for "٬" (which the field shows) and "," (which a paste may hold). */
export function isThousandsSeparator(ch: string | undefined): boolean {
  return ch === "\u066C" || ch === ",";
}

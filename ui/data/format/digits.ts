// Digit scripts: Persian (U+06F0..U+06F9), Arabic-Indic (U+0660..U+0669) and Latin.
const PERSIAN_ZERO = 0x06f0;
const ARABIC_ZERO = 0x0660;

/** A value that can be written as text: what the digit helpers accept. */
export type TextLike = string | number | bigint | boolean;

/** Every Persian and Arabic-Indic digit replaced by its Latin digit; other characters kept.
 * A missing value gives empty text. */
export function toLatinDigits(text: TextLike | null | undefined): string {
  if (text === null || text === undefined) return "";
  return String(text).replace(/[\u06F0-\u06F9\u0660-\u0669]/g, (ch) => {
    const code = ch.charCodeAt(0);
    return String(code >= PERSIAN_ZERO ? code - PERSIAN_ZERO : code - ARABIC_ZERO);
  });
}

/** Every Latin digit replaced by the Persian digit of the same value; other characters kept. */
export function toPersianDigits(text: string): string {
  return text.replace(/[0-9]/g, (d) => String.fromCharCode(PERSIAN_ZERO + Number(d)));
}

/** The value's text with Persian digits; nothing (undefined) for a missing value, so that a
 * screen renders nothing rather than a placeholder. */
export function toPersianNumber(value: null | undefined): undefined;
export function toPersianNumber(value: TextLike): string;
export function toPersianNumber(value: TextLike | null | undefined): string | undefined;
export function toPersianNumber(value: TextLike | null | undefined): string | undefined {
  if (value === null || value === undefined) return undefined;
  return toPersianDigits(String(value));
}

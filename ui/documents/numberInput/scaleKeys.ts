// The keys "k" and "m": the number that ends at the caret becomes thousands or millions.
import { caretAfterRedraw } from "./caret";
import { shiftDecimalPoint } from "./decimalText";
import { latinNumberChars } from "./digitText";
import { displayNumberText } from "./displayForm";
import { readTypedNumber } from "./readTyped";

export type ScaleKey = "thousand" | "million";

const PLACES: Readonly<Record<ScaleKey, number>> = { thousand: 3, million: 6 };

const D = "0-9\u06F0-\u06F9\u0660-\u0669";
// Digits and thousands separators with an optional point and fraction digits, optionally after "-", at the end.
const NUMBER_BEFORE_CARET = new RegExp(`-?(?:[${D},\u066C]+(?:[.\u066B][${D}]*)?|[.\u066B][${D}]+)$`);

export interface ScaledText {
  /** The field's new text (its display form). */
  text: string;
  /** The value the parent gets. */
  value: string;
  /** Where the caret goes: right after the scaled number. */
  caret: number;
}

/** The field after "k" or "m" at the caret, or null when no number ends at the caret. The
 * point moves in the text, so "2.01" and "k" give exactly 2010. */
export function scaleNumberAtCaret(text: string, caret: number, key: ScaleKey): ScaledText | null {
  const before = text.slice(0, caret);
  const match = NUMBER_BEFORE_CARET.exec(before);
  if (!match || !/[0-9]/.test(latinNumberChars(match[0]))) return null;
  const scaled = shiftDecimalPoint(latinNumberChars(match[0]).replace(/[,\u066C]/g, ""), PLACES[key]);
  if (scaled === null) return null;
  const start = before.length - match[0].length;
  const replacement = displayNumberText(scaled);
  const joined = before.slice(0, start) + replacement + text.slice(caret);
  const value = readTypedNumber(joined);
  if (value === null) return null;
  const shown = displayNumberText(value);
  return { text: shown, value, caret: caretAfterRedraw(joined, start + replacement.length, shown) };
}

// Keeping the caret among the same digits when the field redraws its text with new separators.
import { isNumberChar, isThousandsSeparator } from "./digitText";

/** The caret position in `shown` that has as many number characters (digits, point, minus)
 * before it as `typed` has before `typedCaret`. */
export function caretAfterRedraw(typed: string, typedCaret: number, shown: string): number {
  let wanted = 0;
  for (const ch of typed.slice(0, Math.max(0, typedCaret))) if (isNumberChar(ch)) wanted += 1;
  if (wanted === 0) return 0;
  let seen = 0;
  for (let i = 0; i < shown.length; i++) {
    if (!isThousandsSeparator(shown[i])) seen += 1;
    if (seen === wanted) return i + 1;
  }
  return shown.length;
}

/** Backspace or Delete that removed only a thousands separator would change nothing (the
 * separator comes back at once) and leave the caret stuck: the digit beyond it goes instead.
 * Answers the text and caret as if that digit had been deleted, or null when the deletion
 * took something else. */
export function deleteBeyondSeparator(
  shown: string,
  typed: string,
  direction: "backward" | "forward",
): { typed: string; caret: number } | null {
  if (typed.length !== shown.length - 1) return null;
  let at = 0;
  while (at < typed.length && typed[at] === shown[at]) at += 1;
  if (!isThousandsSeparator(shown[at]) || typed.slice(at) !== shown.slice(at + 1)) return null;
  const digit = direction === "forward" ? at + 1 : at - 1;
  if (digit < 0 || digit >= shown.length) return null;
  const first = Math.min(at, digit);
  return { typed: shown.slice(0, first) + shown.slice(first + 2), caret: first };
}

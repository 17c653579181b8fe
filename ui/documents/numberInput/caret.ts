// Keeping the caret among the same digits when the field redraws its text with new separators.
import { isNumberChar } from "./digitText";

/** The caret position in `shown` that has as many number characters (digits, point, minus)
 * before it as `typed` has before `typedCaret`. */
export function caretAfterRedraw(typed: string, typedCaret: number, shown: string): number {
  let wanted = 0;
  for (const ch of typed.slice(0, Math.max(0, typedCaret))) if (isNumberChar(ch)) wanted += 1;
  if (wanted === 0) return 0;
  let seen = 0;
  for (let i = 0; i < shown.length; i++) {
    if (shown[i] !== ",") seen += 1;
    if (seen === wanted) return i + 1;
  }
  return shown.length;
}

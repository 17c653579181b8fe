// What the field holds once it loses the focus: a number within its bounds, in shortest form.
import { plainNumberText, shortestDecimalText } from "./decimalText";
import { latinNumberChars } from "./digitText";
import { boundNumber } from "./keys";

const LEADING_NUMBER = /^-?(?:\d+\.?\d*|\.\d+)/;

/** The leading number of the text, raised to `min` and lowered to `max`, as its shortest
 * text ("1.50" → "1.5"); empty text when the text holds no number. */
export function settleNumberText(text: string, bounds: { min?: number | string | null; max?: number | string | null } = {}): string {
  const cleaned = latinNumberChars(text)
    .replace(/,/g, "")
    .replace(/[^0-9.-]/g, "");
  const leading = LEADING_NUMBER.exec(cleaned);
  if (!leading) return "";
  let settled = shortestDecimalText(leading[0]);
  if (settled === null) return "";
  const min = boundNumber(bounds.min);
  const max = boundNumber(bounds.max);
  if (min !== null && Number(settled) < min) settled = plainNumberText(min);
  if (max !== null && Number(settled) > max) settled = plainNumberText(max);
  return settled;
}

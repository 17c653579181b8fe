// Amounts as the money rules read them.
import { parseAmount } from "../format/amountInput";

/** A number from a stored or typed value, in any digit script; 0 when it is not a number. */
export function toAmount(value: unknown): number {
  return parseAmount(value) ?? 0;
}

/** Rounded to two decimals, so that sums of fractional payments compare as the user sees them
 * (0.1 + 0.2 pays 0.3). */
export function roundCents(value: number): number {
  return Math.round(value * 100) / 100;
}

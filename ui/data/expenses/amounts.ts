// Amounts as the money rules read them.
import { parseFigure } from "../format/amountInput";

/** A number from a stored or computed value, in any digit script; 0 when it is not a number.
 * Writes check what they are handed with the bounded readers before it gets here. */
export function toAmount(value: unknown): number {
  return parseFigure(value) ?? 0;
}

/** Rounded to two decimals, so that sums of fractional payments compare as the user sees them
 * (0.1 + 0.2 pays 0.3). */
export function roundCents(value: number): number {
  return Math.round(value * 100) / 100;
}

// Amounts as the money rules read them.

/** A number from a stored or typed value; 0 when it is not a finite number. */
export function toAmount(value: unknown): number {
  if (value === null || value === undefined || value === "") return 0;
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
}

/** Rounded to two decimals, so that sums of fractional payments compare as the user sees them
 * (0.1 + 0.2 pays 0.3). */
export function roundCents(value: number): number {
  return Math.round(value * 100) / 100;
}

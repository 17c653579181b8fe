/** The nearest whole unit, halves upward (2.5 → 3, −2.5 → −2). A product such as
 * 0.29 × 50 lands a hair below the half it stands for, so the value is nudged by a few units
 * in the last place first. Not-a-number reads as 0. */
export function roundWhole(value: number): number {
  if (!Number.isFinite(value)) return 0;
  return Math.round(value + Math.abs(value) * 4 * Number.EPSILON) + 0;
}

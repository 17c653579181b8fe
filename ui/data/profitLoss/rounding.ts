// The rounding of every figure of the report.

/** A millionth of a cent: sums of the same amounts added in another order (or kept by adding
 * and taking away) differ by far less, so a half cent reached either way rounds alike. */
const HALF_CENT_SLACK = 1e-6;

/** x to two decimals, halves upward, a half cent within the slack counting as reached. */
export function rnd(x: number): number {
  // `+ 0` turns -0 into 0.
  return Math.round(x * 100 + HALF_CENT_SLACK) / 100 + 0;
}

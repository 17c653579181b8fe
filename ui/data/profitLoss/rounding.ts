// The rounding of every figure of the report.

/** x to two decimals, halves upward, after adding the double-precision epsilon (2^-52). */
export function rnd(x: number): number {
  // `+ 0` turns -0 into 0.
  return Math.round((x + Number.EPSILON) * 100) / 100 + 0;
}

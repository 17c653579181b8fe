// How every amount, quantity and rate is read and rounded: one reader and one rounding for the
// forms, the data layer and every printed figure.
import { toLatinDigits } from "./digits";

/** A value read as a decimal number from its leading numeric text (12abc reads 12); anything
 * that is not a finite number counts as 0. Persian and Arabic-Indic digits read as digits. */
export function readAmount(value: unknown): number {
  if (typeof value === "number") return Number.isFinite(value) ? value : 0;
  if (typeof value !== "string") return 0;
  const n = parseFloat(toLatinDigits(value));
  return Number.isFinite(n) ? n : 0;
}

/** x to 2 decimals, halves up (toward positive infinity), in plain doubles: 1.005 gives 1. */
export function round2(x: number): number {
  // `+ 0` turns -0 into 0, so a rounded amount never prints as "-0".
  return Math.round(x * 100) / 100 + 0;
}

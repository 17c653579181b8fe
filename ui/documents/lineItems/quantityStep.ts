// Stepping a quantity up or down by one, within its bounds.
import { readTypedNumber } from "../numberInput";

export interface StepBounds {
  min?: number;
  max?: number;
}

/** The field's text as a number, or null when it holds none. */
export function readStepValue(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value !== "string") return null;
  const read = readTypedNumber(value);
  if (read === null || read === "" || read === "-" || read === ".") return null;
  const n = Number(read);
  return Number.isFinite(n) ? n : null;
}

export function clampToBounds(value: number, { min, max }: StepBounds): number {
  let v = value;
  if (min !== undefined && v < min) v = min;
  if (max !== undefined && v > max) v = max;
  return v;
}

/** value + delta rounded to 10 decimals (so 0.1 + 1 stays 1.1), kept in the bounds; a value
 * that cannot be read steps from the minimum (0 without one). */
export function stepQuantity(value: unknown, delta: number, bounds: StepBounds): number {
  const start = readStepValue(value) ?? bounds.min ?? 0;
  const next = Math.round((start + delta) * 1e10) / 1e10;
  return clampToBounds(next, bounds);
}

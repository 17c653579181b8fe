// Reading an amount that a form or a caller hands in, before anything is stored: a number, or
// a number written in Latin, Persian or Arabic-Indic digits (with the separators the Persian
// number form uses). What cannot be read, or is too big to be held exactly, is refused rather
// than stored.
import { parsePersianNumber } from "./persianNumber";

/** The refusal every write answers for an amount it cannot take. */
export const INVALID_AMOUNT = "invalid_amount" as const;

/** The answer of a write that refused an amount: nothing was stored. */
export type InvalidAmountRefusal = { error: typeof INVALID_AMOUNT };

const isBlank = (value: unknown): boolean => value === null || value === undefined || (typeof value === "string" && value.trim() === "");

/** The most whole digits an amount handed in may have: beyond 15 a double no longer holds every
 * unit exactly, so a bigger amount would be stored and added up as a different one. */
export const MAX_AMOUNT_DIGITS = 15;
const AMOUNT_BOUND = 10 ** MAX_AMOUNT_DIGITS;

/** A stored figure or a computed total as a finite number, or null when it is missing or cannot
 * be read. Unbounded: a sum of many bounded amounts may have more digits than any one of them. */
export function parseFigure(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value !== "string" || isBlank(value)) return null;
  return parsePersianNumber(value.trim());
}

/** An amount handed in as a finite number, or null when it is missing, cannot be read or has more
 * than `MAX_AMOUNT_DIGITS` whole digits. */
export function parseAmount(value: unknown): number | null {
  const n = parseFigure(value);
  return n !== null && Math.abs(n) < AMOUNT_BOUND ? n : null;
}

/** An optional amount: a missing or empty value gives `fallback`; otherwise as `parseAmount`. */
export function optionalAmount(value: unknown, fallback = 0): number | null {
  return isBlank(value) ? fallback : parseAmount(value);
}

/** An amount that must be 0 or more: null when missing, unreadable or negative. */
export function nonNegativeAmount(value: unknown): number | null {
  const n = parseAmount(value);
  return n !== null && n >= 0 ? n + 0 : null;
}

/** The same for an optional one: missing or empty gives `fallback`. */
export function optionalNonNegativeAmount(value: unknown, fallback = 0): number | null {
  return isBlank(value) ? fallback : nonNegativeAmount(value);
}

/** The first of the named fields that is given (present and not empty) but does not read as
 * an amount of 0 or more; null when every given one does. */
export function refusedAmountField(fields: object | null | undefined, names: readonly string[]): string | null {
  if (!fields) return null;
  const given = fields as Readonly<Record<string, unknown>>;
  for (const name of names) if (optionalNonNegativeAmount(given[name]) === null) return name;
  return null;
}

/** Thrown by the writes whose callers catch failures and show their own message (the expense
 * storage): an amount that cannot be read, or is below 0. Nothing was stored. */
export class InvalidAmountError extends Error {
  readonly code = INVALID_AMOUNT;
  constructor(readonly field: string) {
    super(`مبلغ «${field}» عدد معتبری نیست`);
    this.name = "InvalidAmountError";
  }
}

/** The first of the named fields that is given but cannot be read as a number at all (a sign
 * is allowed: the caller clamps it), or null. */
export function unreadableAmountField(fields: object | null | undefined, names: readonly string[]): string | null {
  if (!fields) return null;
  const given = fields as Readonly<Record<string, unknown>>;
  for (const name of names) if (optionalAmount(given[name]) === null) return name;
  return null;
}

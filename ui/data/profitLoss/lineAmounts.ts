// The amounts of one document line as the report costs it.
import { calculateLineDiscount, calculateLineTotal } from "../invoices/arithmetic";
import { readAmount } from "../format/amounts";
import type { DocumentLine } from "./types";

/** The line's quantity as a number, decimals kept; 0 when unreadable. */
export const lineQuantity = (line: DocumentLine): number => readAmount(line.quantity);

/** round2(quantity × unit price). */
export const lineGross = (line: DocumentLine): number => calculateLineTotal(line.quantity, line.unitPrice);

/** The line's own discount on its gross amount. */
export const lineDiscount = (line: DocumentLine, gross: number): number =>
  calculateLineDiscount(gross, line.discountType, line.discountValue);

/** The text of a value, trimmed; empty for a missing one. */
export const trimmedText = (value: unknown): string =>
  typeof value === "string" ? value.trim() : value === null || value === undefined ? "" : String(value).trim();

/** A number between the bounds. */
export const clamp = (x: number, low: number, high: number): number => Math.min(high, Math.max(low, x));

/** A stored amount that may be absent: present when it is neither null nor undefined. */
export const isPresent = (value: unknown): boolean => value !== null && value !== undefined;

// The amounts of a sales invoice, an instalment sale and a purchase: pure functions shared by
// the forms, the data layer and every printed figure, so all of them show the same numbers.
import { readAmount, round2 } from "../format/amounts";

/** A number as documents hold it: a number, or text that starts with one. */
export type NumberLike = number | string | null | undefined;

/** What the arithmetic reads of a line. */
export interface AmountLine {
  quantity?: unknown;
  unitPrice?: unknown;
  discountType?: unknown;
  discountValue?: unknown;
}

/** What the arithmetic reads of a document. */
export interface InvoiceAmountsInput {
  items?: unknown;
  discountType?: unknown;
  discountValue?: unknown;
  taxRate?: unknown;
}

// A type rather than an interface, so that it fits records with further fields.
export type InvoiceAmounts = {
  subtotal: number;
  itemDiscounts: number;
  discountAmount: number;
  amountAfterDiscount: number;
  taxAmount: number;
  total: number;
};

const lineList = (items: unknown): AmountLine[] =>
  Array.isArray(items) ? (items.filter((item) => typeof item === "object" && item !== null) as AmountLine[]) : [];

export function calculateLineTotal(quantity: unknown, unitPrice: unknown): number {
  return round2(readAmount(quantity) * readAmount(unitPrice));
}

/** The sum of the rounded line totals, with no further rounding; 0 when not a list. */
export function calculateSubtotal(items: unknown): number {
  let sum = 0;
  for (const line of lineList(items)) sum += calculateLineTotal(line.quantity, line.unitPrice);
  return sum;
}

/**
 * A discount on an amount: a percentage (capped at 100) of it, rounded; or a fixed amount,
 * kept between 0 and the amount (0 when the amount is not positive). A value of 0 or less
 * gives no discount.
 */
export function calculateDiscount(amount: unknown, discountType: unknown, discountValue: unknown): number {
  const base = readAmount(amount);
  const value = readAmount(discountValue);
  if (value <= 0) return 0;
  if (discountType === "percentage") return round2((base * Math.min(value, 100)) / 100);
  // A fixed discount can never exceed what it is taken from, nor turn into a surcharge.
  if (base <= 0) return 0;
  return Math.min(value, base);
}

/** The discount of one line, on its own line total. */
export function calculateLineDiscount(lineTotal: unknown, discountType: unknown, discountValue: unknown): number {
  return calculateDiscount(lineTotal, discountType, discountValue);
}

/** The lines' discounts, each on its own line total, summed and rounded; 0 when not a list. */
export function calculateItemDiscountsTotal(items: unknown): number {
  let sum = 0;
  for (const line of lineList(items)) {
    sum += calculateLineDiscount(calculateLineTotal(line.quantity, line.unitPrice), line.discountType, line.discountValue);
  }
  return round2(sum);
}

export function calculateAmountAfterDiscount(amount: unknown, discount: unknown): number {
  return Math.max(round2(readAmount(amount) - readAmount(discount)), 0);
}

export function calculateTax(amount: unknown, taxRate: unknown): number {
  const rate = readAmount(taxRate);
  if (rate <= 0) return 0;
  return round2((readAmount(amount) * rate) / 100);
}

export function calculateTotal(amountAfterDiscount: unknown, tax: unknown): number {
  return round2(readAmount(amountAfterDiscount) + readAmount(tax));
}

/**
 * A sales invoice's six amounts: line discounts first, each on its own line; the document
 * discount on what is left after them; tax on the discounted amount.
 */
export function calculateInvoiceAmounts(input: InvoiceAmountsInput | null | undefined): InvoiceAmounts {
  const doc = input ?? {};
  const subtotal = calculateSubtotal(doc.items);
  const itemDiscounts = calculateItemDiscountsTotal(doc.items);
  const base = calculateAmountAfterDiscount(subtotal, itemDiscounts);
  const discountAmount = calculateDiscount(base, doc.discountType, doc.discountValue);
  const amountAfterDiscount = calculateAmountAfterDiscount(base, discountAmount);
  const taxAmount = calculateTax(amountAfterDiscount, doc.taxRate);
  const total = calculateTotal(amountAfterDiscount, taxAmount);
  return { subtotal, itemDiscounts, discountAmount, amountAfterDiscount, taxAmount, total };
}

/** The lines' quantities summed and rounded; 0 when not a list. */
export function calculateTotalQuantity(items: unknown): number {
  let sum = 0;
  for (const line of lineList(items)) sum += readAmount(line.quantity);
  return round2(sum);
}

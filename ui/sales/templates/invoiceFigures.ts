// The figures a page prints: a line's net amount, the totals rows of the last page and the
// paid state. Pure, so every template prints the same numbers.
import { calculateInvoiceAmounts, calculateLineDiscount, calculateTotalQuantity, sumCountedPayments } from "../../data/invoices";
import type { Invoice } from "../../data/invoices";
import type { LineItem } from "../../data/format";
import { formatNumber, readAmount } from "../../data/format";
import { TEMPLATE_TEXTS } from "./texts";

function lineGross(item: Partial<LineItem>): number {
  return readAmount(item.total) || readAmount(item.quantity) * readAmount(item.unitPrice);
}

/** The line's discount: as stored, else worked out from its type and value, so a line saved
 * without the stored figure still prints its discount. */
export function lineDiscount(item: Partial<LineItem>): number {
  if (item.discountAmount !== undefined && item.discountAmount !== null) return readAmount(item.discountAmount);
  return calculateLineDiscount(lineGross(item), item.discountType, item.discountValue);
}

/** Line total (else quantity × unit price) less the line discount. */
export function lineNetAmount(item: Partial<LineItem>): number {
  return lineGross(item) - lineDiscount(item);
}

export interface InvoiceFigures {
  subtotal: number;
  itemDiscounts: number;
  discountAmount: number;
  taxAmount: number;
  taxRate: number;
  total: number;
  paid: number;
  debt: number;
  isPaid: boolean;
  totalQuantity: number;
  discountType: string;
  discountValue: number;
}

export function invoiceFigures(invoice: Invoice): InvoiceFigures {
  const computed = calculateInvoiceAmounts(invoice);
  const calc = invoice.calculations ?? {};
  const pick = (value: unknown, fallback: number) => (value === undefined || value === null ? fallback : readAmount(value));
  const total = pick(calc.total, computed.total);
  const paid = pick(calc.actualPaid, sumCountedPayments(invoice.paymentData));
  return {
    subtotal: pick(calc.subtotal, computed.subtotal),
    itemDiscounts: pick(calc.itemDiscounts, computed.itemDiscounts),
    discountAmount: pick(calc.discountAmount, computed.discountAmount),
    taxAmount: pick(calc.taxAmount, computed.taxAmount),
    taxRate: readAmount(invoice.taxRate),
    total,
    paid,
    debt: pick(calc.debt, Math.max(0, total - paid)),
    isPaid: invoice.isPaid === true,
    totalQuantity: calculateTotalQuantity(invoice.items),
    discountType: String(invoice.discountType ?? "fixed"),
    discountValue: readAmount(invoice.discountValue),
  };
}

/** "تخفیف فاکتور" with line discounts, else "تخفیف"; a percentage adds " <n>%"; then the
 * given end (":" in most templates). */
export function discountLabel(figures: InvoiceFigures, end = ":"): string {
  const word = figures.itemDiscounts > 0 ? TEMPLATE_TEXTS.invoiceDiscount : TEMPLATE_TEXTS.discount;
  const percent = figures.discountType === "percentage" ? ` ${formatNumber(figures.discountValue)}%` : "";
  return `${word}${percent}${end}`;
}

export type TotalsRowKey = "subtotal" | "quantity" | "itemDiscounts" | "discount" | "tax" | "grand" | "paidSoFar" | "last";

export interface TotalsRow {
  key: TotalsRowKey;
  label: string;
  /** An amount, or for the quantity a plain number. */
  value: number;
  isQuantity?: boolean;
  negative?: boolean;
  emphasis?: boolean;
}

export interface TotalsLabels {
  subtotal: string;
  quantity: string;
  itemDiscounts: string;
  grand: string;
  paid: string;
  payable: string;
  /** The end of the discount and tax labels. */
  end: string;
}

export const COLON_LABELS: TotalsLabels = Object.freeze({
  subtotal: TEMPLATE_TEXTS.subtotal,
  quantity: TEMPLATE_TEXTS.totalQuantity,
  itemDiscounts: TEMPLATE_TEXTS.itemDiscounts,
  grand: TEMPLATE_TEXTS.grandTotal,
  paid: TEMPLATE_TEXTS.paid,
  payable: TEMPLATE_TEXTS.payable,
  end: ":",
});

export const BARE_LABELS: TotalsLabels = Object.freeze({
  subtotal: "جمع فاکتور",
  quantity: "جمع اقلام",
  itemDiscounts: "تخفیف اقلام",
  grand: "جمع کل",
  paid: "پرداختی",
  payable: "قابل پرداخت",
  end: "",
});

/** The totals rows in order, the last one emphasised: paid amount on a paid invoice, else the
 * debt. */
export function totalsRows(figures: InvoiceFigures, showTotalQuantity: boolean, labels: TotalsLabels = COLON_LABELS): TotalsRow[] {
  const rows: TotalsRow[] = [{ key: "subtotal", label: labels.subtotal, value: figures.subtotal }];
  if (showTotalQuantity) rows.push({ key: "quantity", label: labels.quantity, value: figures.totalQuantity, isQuantity: true });
  if (figures.itemDiscounts > 0)
    rows.push({ key: "itemDiscounts", label: labels.itemDiscounts, value: figures.itemDiscounts, negative: true });
  if (figures.discountAmount > 0)
    rows.push({ key: "discount", label: discountLabel(figures, labels.end), value: figures.discountAmount, negative: true });
  if (figures.taxAmount > 0) {
    const rate = formatNumber(figures.taxRate);
    rows.push({ key: "tax", label: labels.end ? TEMPLATE_TEXTS.tax(rate) : `مالیات (${rate}%)`, value: figures.taxAmount });
  }
  if (figures.isPaid) {
    if (figures.paid > 0) rows.push({ key: "grand", label: labels.grand, value: figures.total });
    rows.push({ key: "last", label: labels.paid, value: figures.paid, emphasis: true });
  } else {
    if (figures.paid > 0) rows.push({ key: "paidSoFar", label: labels.paid, value: figures.paid });
    rows.push({ key: "last", label: labels.payable, value: figures.debt, emphasis: true });
  }
  return rows;
}

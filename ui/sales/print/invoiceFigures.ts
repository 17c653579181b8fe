// The figures the receipt and the workbook print of one invoice: each line's total and net,
// and the document's sums, taken from its stored calculations where it has them.
import { readAmount } from "../../data/format";
import type { LineItem } from "../../data/format";
import {
  calculateInvoiceAmounts,
  calculateItemDiscountsTotal,
  calculateLineDiscount,
  calculateLineTotal,
  calculateTotalQuantity,
  sumCountedPayments,
  type Invoice,
} from "../../data/invoices";

export interface LineFigures {
  total: number;
  discount: number;
  net: number;
}

export function lineFigures(item: LineItem): LineFigures {
  const stored = readAmount(item.total);
  const total = stored !== null && stored !== 0 ? stored : calculateLineTotal(item.quantity, item.unitPrice);
  const discount = calculateLineDiscount(total, item.discountType, item.discountValue);
  return { total, discount, net: total - discount };
}

export interface InvoiceFigures {
  subtotal: number;
  itemDiscounts: number;
  discountAmount: number;
  taxAmount: number;
  taxRate: number;
  total: number;
  actualPaid: number;
  debt: number;
  totalQuantity: number;
  discountPercent: number | null;
}

type FigureSource = Pick<Invoice, "items" | "calculations" | "discountType" | "discountValue" | "taxRate" | "paymentData">;

const stored = (value: unknown, fallback: number): number => {
  const n = readAmount(value as number | string | null | undefined);
  return n === null ? fallback : n;
};

export function invoiceFigures(invoice: FigureSource): InvoiceFigures {
  const computed = calculateInvoiceAmounts(invoice);
  const calc = invoice.calculations ?? {};
  const total = stored(calc.total, computed.total);
  const actualPaid = stored(calc.actualPaid, sumCountedPayments(invoice.paymentData));
  const itemDiscounts =
    calc.itemDiscounts !== undefined && calc.itemDiscounts !== null
      ? stored(calc.itemDiscounts, 0)
      : calculateItemDiscountsTotal(invoice.items);
  return {
    subtotal: stored(calc.subtotal, computed.subtotal),
    itemDiscounts,
    discountAmount: stored(calc.discountAmount, computed.discountAmount),
    taxAmount: stored(calc.taxAmount, computed.taxAmount),
    taxRate: stored(invoice.taxRate, 0),
    total,
    actualPaid,
    debt: stored(calc.debt, Math.max(0, total - actualPaid)),
    totalQuantity: calculateTotalQuantity(invoice.items),
    discountPercent: invoice.discountType === "percentage" ? stored(invoice.discountValue, 0) : null,
  };
}

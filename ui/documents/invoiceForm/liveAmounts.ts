// The amounts the form shows as the user types, and the lines as they are saved.
import {
  calculateInvoiceAmounts,
  calculateLineDiscount,
  calculateLineTotal,
  sumCountedPayments,
  type InvoiceAmounts,
} from "../../data/invoices";
import { round2 } from "../../data/format";
import type { LineItem } from "../../data/format";
import { discountKind } from "../lineItems/lineAmounts";
import { lineQuantity } from "../lineItems/lineQuantity";
import type { InvoiceFormState } from "./invoiceForm";

// A type rather than an interface, so that it fits the open calculations record.
export type LiveAmounts = InvoiceAmounts & {
  actualPaid: number;
  debt: number;
};

/** The lines with their quantity and price as numbers, their `total` and `discountAmount`. */
export function computedLines(items: InvoiceFormState["items"]): LineItem[] {
  return items.map((line) => {
    const quantity = lineQuantity(line.quantity);
    const unitPrice = lineQuantity(line.unitPrice);
    const discountType = discountKind(line.discountType);
    const discountValue = lineQuantity(line.discountValue);
    const total = calculateLineTotal(quantity, unitPrice);
    return {
      ...line,
      quantity,
      unitPrice,
      discountType,
      discountValue,
      total,
      discountAmount: calculateLineDiscount(total, discountType, discountValue),
    };
  });
}

export function liveAmounts(
  form: Pick<InvoiceFormState, "items" | "discountType" | "discountValue" | "taxRate" | "paymentData">,
): LiveAmounts {
  const amounts = calculateInvoiceAmounts({
    items: form.items,
    discountType: form.discountType,
    discountValue: form.discountValue,
    taxRate: form.taxRate,
  });
  const actualPaid = sumCountedPayments(form.paymentData);
  return { ...amounts, actualPaid, debt: round2(Math.max(0, amounts.total - actualPaid)) };
}

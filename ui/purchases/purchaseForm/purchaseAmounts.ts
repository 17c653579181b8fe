// The purchase form's amounts as the user types (no line discounts), and the documents the two
// pages save.
import { persianDateToNumber, round2, type LineItem } from "../../data/format";
import {
  calculateAmountAfterDiscount,
  calculateDiscount,
  calculateLineTotal,
  calculateSubtotal,
  calculateTax,
  calculateTotal,
  isPaymentCounted,
  sumCountedPayments,
  type PaymentRecord,
} from "../../data/invoices";
import type { PurchaseInput } from "../../data/purchases";
import { lineQuantity } from "../../documents/lineItems/lineQuantity";
import { normalizeBankDetails } from "./bankDetails";
import type { PurchaseFormState } from "./purchaseForm";
import { PURCHASE_FORM_TEXTS as T } from "./texts";

export interface PurchaseAmounts {
  subtotal: number;
  discountAmount: number;
  amountAfterDiscount: number;
  taxAmount: number;
  total: number;
}

/** The lines with quantity and price as numbers and their totals. */
export function purchaseLines(items: PurchaseFormState["items"]): LineItem[] {
  return items.map((line) => {
    const quantity = lineQuantity(line.quantity);
    const unitPrice = lineQuantity(line.unitPrice);
    return { ...line, quantity, unitPrice, total: calculateLineTotal(quantity, unitPrice) };
  });
}

export function purchaseAmounts(form: Pick<PurchaseFormState, "items" | "discountType" | "discountValue" | "taxRate">): PurchaseAmounts {
  const subtotal = calculateSubtotal(purchaseLines(form.items));
  const discountAmount = calculateDiscount(subtotal, form.discountType, form.discountValue);
  const amountAfterDiscount = calculateAmountAfterDiscount(subtotal, discountAmount);
  const taxAmount = calculateTax(amountAfterDiscount, form.taxRate);
  return { subtotal, discountAmount, amountAfterDiscount, taxAmount, total: calculateTotal(amountAfterDiscount, taxAmount) };
}

/** A new purchase as it is sent: with the paid switch on, one payment of the total on the
 * issue date. */
export function newPurchaseToSave(form: PurchaseFormState, paymentId: string = crypto.randomUUID()): PurchaseInput {
  const amounts = purchaseAmounts(form);
  const payments: PaymentRecord[] = form.isPaid
    ? [{ id: paymentId, description: T.paidAtIssue, date: form.issueDate, amount: amounts.total } as PaymentRecord]
    : [];
  const { bankDetails, ...rest } = form;
  return {
    ...rest,
    items: purchaseLines(form.items),
    calculations: { ...amounts },
    paymentData: payments,
    paidDate: form.isPaid ? form.issueDate : "",
    bankDetails: normalizeBankDetails(bankDetails),
  };
}

/** The date of the latest counted payment, dates compared as business dates; "" when none. */
export function latestCountedDate(payments: readonly PaymentRecord[]): string {
  let latest = "";
  for (const payment of payments) {
    if (!isPaymentCounted(payment)) continue;
    const date = typeof payment.date === "string" ? payment.date : "";
    if (date !== "" && (latest === "" || persianDateToNumber(date) >= persianDateToNumber(latest))) latest = date;
  }
  return latest;
}

/** An edited purchase as it is sent: paid only by its counted payments (pending cheques do
 * not count), dated by the latest of them. */
export function editedPurchaseToSave(form: PurchaseFormState): PurchaseInput {
  const amounts = purchaseAmounts(form);
  const counted = round2(sumCountedPayments(form.paymentData));
  const debt = round2(Math.max(0, amounts.total - counted));
  const paid = amounts.total <= counted;
  const { bankDetails, ...rest } = form;
  return {
    ...rest,
    items: purchaseLines(form.items),
    calculations: { ...amounts, actualPaid: counted, debt },
    isPaid: paid,
    paidDate: paid ? latestCountedDate(form.paymentData) || null : null,
    bankDetails: normalizeBankDetails(bankDetails),
  };
}

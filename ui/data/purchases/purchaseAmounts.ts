// A purchase's amounts: the sales arithmetic without line discounts, then the counted payments.
import { calculateAmountAfterDiscount, calculateDiscount, calculateSubtotal, calculateTax, calculateTotal } from "../invoices/arithmetic";
import { round2 } from "../format/amounts";
import { text } from "../invoices/invoiceDocument";
import { hasCheque, isPaymentCounted, sumCountedPayments, type PaymentRecord } from "../invoices/paymentRecords";
import type { PurchaseDocument, RecomputedPurchase } from "./types";

/** The date of the last counted payment in list order, or "". */
export function lastCountedPaymentDate(payments: readonly PaymentRecord[]): string {
  const last = [...payments].reverse().find((p) => isPaymentCounted(p));
  return text(last?.date);
}

/** The amounts and paid state that follow from a total and the payments: paid exactly when
 * the rounded debt is 0 (a purchase of total 0 is paid). */
export function purchasePaidState(
  total: number,
  payments: readonly PaymentRecord[],
): { actualPaid: number; debt: number; isPaid: boolean } {
  const counted = round2(sumCountedPayments(payments));
  const debt = Math.max(0, round2(total - counted));
  return { actualPaid: Math.min(counted, total), debt, isPaid: debt === 0 };
}

/** The document recomputed from its lines and counted payments. */
export function recomputePurchaseDocument(doc: PurchaseDocument, payments: readonly PaymentRecord[]): RecomputedPurchase {
  const subtotal = calculateSubtotal(doc.items);
  const discountAmount = calculateDiscount(subtotal, doc.discountType, doc.discountValue);
  const amountAfterDiscount = calculateAmountAfterDiscount(subtotal, discountAmount);
  const taxAmount = calculateTax(amountAfterDiscount, doc.taxRate);
  const total = calculateTotal(amountAfterDiscount, taxAmount);
  const state = purchasePaidState(total, payments);
  const paidDate = state.isPaid ? lastCountedPaymentDate(payments) || text(doc.paidDate) || null : null;
  return {
    ...doc,
    paymentData: [...payments],
    withCheque: hasCheque(payments),
    calculations: { subtotal, discountAmount, amountAfterDiscount, taxAmount, total, actualPaid: state.actualPaid, debt: state.debt },
    paidDate,
    isPaid: state.isPaid,
    debt: state.debt,
  };
}

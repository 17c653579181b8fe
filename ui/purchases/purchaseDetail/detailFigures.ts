// The figures of the purchase detail page: its status, the payment history's sum and order,
// and the quantities per unit under the lines. Pure.
import { persianDateToNumber, quantityByUnit, readAmount, round2 } from "../../data/format";
import { isChequePayment, isPaymentCounted, sumCountedPayments, type PaymentRecord } from "../../data/invoices";

export type PurchaseDetailStatus = "paid" | "partial" | "waiting";

export function purchaseDetailStatus(purchase: { isPaid?: boolean; calculations?: { actualPaid?: unknown } }): PurchaseDetailStatus {
  if (purchase.isPaid === true) return "paid";
  return readAmount(purchase.calculations?.actualPaid) > 0 ? "partial" : "waiting";
}

/** The counted payments that are not a use of the supplier's credit. */
export function historySum(payments: readonly PaymentRecord[]): number {
  return round2(payments.filter((p) => isPaymentCounted(p) && p.method !== "credit").reduce((sum, p) => sum + readAmount(p.amount), 0));
}

/** Payments newest first, dates compared as business dates (a date typed in Latin digits
 * sorts with the Persian ones); equal dates keep their stored order. */
export function paymentsNewestFirst(payments: readonly PaymentRecord[]): PaymentRecord[] {
  return payments
    .map((payment, index) => ({ payment, index, day: persianDateToNumber(String(payment.date ?? "")) }))
    .sort((a, b) => (a.day === b.day ? a.index - b.index : b.day - a.day))
    .map((entry) => entry.payment);
}

/** The stored debt, else what the counted payments leave. */
export function currentDebt(purchase: {
  calculations?: { debt?: unknown; total?: unknown };
  paymentData?: readonly PaymentRecord[];
}): number {
  const stored = purchase.calculations?.debt;
  if (stored !== undefined && stored !== null && stored !== "") return readAmount(stored);
  return round2(Math.max(0, readAmount(purchase.calculations?.total) - sumCountedPayments(purchase.paymentData ?? [])));
}

/** The debt once the given payment is gone. */
export function debtWithout(total: unknown, payments: readonly PaymentRecord[], payment: PaymentRecord): number {
  const counted = sumCountedPayments(payments);
  const less = isPaymentCounted(payment) ? readAmount(payment.amount) : 0;
  return round2(Math.max(0, readAmount(total) - (counted - less)));
}

export function unitBadges(lines: readonly { unit?: string | null; quantity?: unknown }[], fallbackUnit: string) {
  const named = lines.map((line) => ({ ...line, unit: line.unit?.trim() ? line.unit : fallbackUnit }));
  const { quantities, total } = quantityByUnit(named as Parameters<typeof quantityByUnit>[0]);
  return { units: Object.entries(quantities), total };
}

export const isCheque = (payment: PaymentRecord): boolean => isChequePayment(payment);

// Which recorded payments count, and how they join the due dates they pay.
import { roundCents, toAmount } from "./amounts";
import { jalaliDayNumber } from "./dateToolkit";
import { expandExpenseOccurrences } from "./schedule";
import type {
  ExpenseOccurrence,
  ExpenseOccurrenceWithPayments,
  ExpensePaymentInput,
  ExpenseScheduleInput,
  OccurrenceCurrencySummary,
  OccurrenceWindow,
} from "./types";

const isUncollectedCheque = (payment: ExpensePaymentInput): boolean =>
  payment.method === "cheque" && Boolean(payment.chequeId) && Number(payment.isSubmitted) !== 1;

/** A payment counts as paid unless it is an issued cheque not yet collected. */
export function isExpensePaymentCounted(payment: ExpensePaymentInput | null | undefined): boolean {
  if (!payment) return false;
  return !isUncollectedCheque(payment);
}

export function sumCountedExpensePayments(payments: readonly (ExpensePaymentInput | null | undefined)[]): number {
  let sum = 0;
  for (const p of payments) if (p && isExpensePaymentCounted(p)) sum += toAmount(p.amount);
  return sum;
}

export function sumPendingExpenseCheques(payments: readonly (ExpensePaymentInput | null | undefined)[]): number {
  let sum = 0;
  for (const p of payments) if (p && !isExpensePaymentCounted(p)) sum += toAmount(p.amount);
  return sum;
}

/** The cheque payments still waiting to be collected, in the given order. */
export function getPendingExpenseChequePayments<P extends ExpensePaymentInput>(payments: readonly (P | null | undefined)[]): P[] {
  return payments.filter((p): p is P => Boolean(p) && isUncollectedCheque(p as P));
}

/** Whether the counted payments cover the amount; compared in cents so that float sums of
 * fractional payments do not leave a paid occurrence looking partial. */
export function coversAmount(paidAmount: number, amount: number): boolean {
  return roundCents(paidAmount) >= roundCents(amount);
}

const occurrenceKey = (expenseId: unknown, dueDate: unknown): string => `${String(expenseId ?? "")}::${String(dueDate ?? "")}`;

const paymentSortText = (p: ExpensePaymentInput): string => String(p.paymentDate || p.createdAt || "");

/** Every expense's due dates in the window with the payments recorded against them, in due-date
 * order. Each expense is expanded on its own, so `maxCount` limits each expense. */
export function buildExpenseOccurrences<P extends ExpensePaymentInput>(
  expenses: readonly (ExpenseScheduleInput | null | undefined)[],
  payments: readonly (P | null | undefined)[],
  window: OccurrenceWindow = {},
): ExpenseOccurrenceWithPayments<P>[] {
  const groups = new Map<string, P[]>();
  for (const p of payments) {
    if (!p) continue;
    const key = occurrenceKey(p.expenseId, p.dueDate);
    const group = groups.get(key);
    if (group) group.push(p);
    else groups.set(key, [p]);
  }

  const result: { occurrence: ExpenseOccurrenceWithPayments<P>; day: number }[] = [];
  for (const expense of expenses) {
    for (const occurrence of expandExpenseOccurrences(expense, window)) {
      const own = [...(groups.get(occurrence.key) ?? [])];
      own.sort((a, b) => {
        const ta = paymentSortText(a);
        const tb = paymentSortText(b);
        return ta < tb ? 1 : ta > tb ? -1 : 0;
      });
      const paidAmount = sumCountedExpensePayments(own);
      const isPaid = own.length > 0 && coversAmount(paidAmount, occurrence.amount);
      result.push({
        occurrence: {
          ...occurrence,
          payments: own,
          paidAmount,
          pendingChequeAmount: sumPendingExpenseCheques(own),
          isPaid,
          isPartial: !isPaid && paidAmount > 0,
        },
        day: jalaliDayNumber(occurrence.dueDate) ?? 0,
      });
    }
  }
  result.sort((a, b) => a.day - b.day);
  return result.map((r) => r.occurrence);
}

/** One row per currency of what the occurrences ask, what is paid and what remains. */
export function summarizeOccurrencesByCurrency(
  occurrences: readonly (Pick<ExpenseOccurrence, "amount" | "currency"> & { paidAmount?: number })[],
): OccurrenceCurrencySummary[] {
  const rows = new Map<string, OccurrenceCurrencySummary>();
  for (const occurrence of occurrences) {
    const currency = occurrence.currency || "IRT";
    const amount = toAmount(occurrence.amount);
    const paid = toAmount(occurrence.paidAmount);
    let row = rows.get(currency);
    if (!row) {
      row = { currency, total: 0, paid: 0, remaining: 0, count: 0 };
      rows.set(currency, row);
    }
    row.total += amount;
    row.paid += paid;
    row.remaining += Math.max(0, roundCents(amount - paid));
    row.count += 1;
  }
  return [...rows.values()].sort((a, b) => a.currency.localeCompare(b.currency));
}

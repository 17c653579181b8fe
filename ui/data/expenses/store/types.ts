// What callers pass to expense storage: form values, any of which may be missing or unreadable.
import type { ExpensePayment, ExpenseScheduleInput } from "../types";

export interface ExpenseFields extends ExpenseScheduleInput {
  description?: string | null;
  isActive?: boolean | number | null;
}

/** The cheque of a payment made by cheque. */
export interface ExpenseChequeFields {
  id?: string | null;
  number?: string | null;
  payerName?: string | null;
  payeeName?: string | null;
  bankName?: string | null;
  dueDate?: string | null;
  image?: string | null;
  /** True when the cheque was entered as already collected. */
  isSubmitted?: boolean | number | null;
}

export interface ExpensePaymentFields {
  id?: string | null;
  expenseId?: string | null;
  dueDate?: string | null;
  amount?: number | string | null;
  currency?: string | null;
  paymentDate?: string | null;
  method?: string | null;
  note?: string | null;
  cheque?: ExpenseChequeFields | null;
}

export type ExpensePaymentRefusal = { error: "not_found" } | { error: "collected" };

export type { ExpensePayment };

// Records of expenses, their payments and their due dates. Expense dates are Jalali texts
// "YYYY/MM/DD" in any digit script with "/" or "-" between the parts.

export type ExpenseType = "monthly" | "weekly" | "yearly" | "once";

export type ExpenseMethod = "cash" | "card" | "transfer" | "cheque" | "other";

/** A Jalali date as three whole numbers; the day may exceed the month's length. */
export interface JalaliDateValue {
  y: number;
  m: number;
  d: number;
}

/** An expense row as stored (table `expenses`), normalised on read. */
export interface Expense {
  id: string;
  title: string;
  category: string;
  description: string;
  amount: number;
  currency: string;
  type: ExpenseType;
  interval: number;
  startDate: string;
  endDate: string;
  dueDay: number | null;
  remindDays: number;
  isActive: number;
  createdAt: string;
  updatedAt: string;
}

/** What the schedule rules read of an expense. Values may be unreadable (text from a form,
 * an old row); every rule reads them with the defaults of the schedule. */
export interface ExpenseScheduleInput {
  id?: string | null;
  title?: string | null;
  category?: string | null;
  amount?: number | string | null;
  currency?: string | null;
  type?: string | null;
  interval?: number | string | null;
  startDate?: string | null;
  endDate?: string | null;
  dueDay?: number | string | null;
  remindDays?: number | string | null;
}

/** A payment row as stored (table `expense_payments`). */
export interface ExpensePayment {
  id: string;
  expenseId: string;
  /** Due date of the occurrence it pays, exactly as the occurrence gives it. */
  dueDate: string;
  amount: number;
  currency: string;
  paymentDate: string;
  method: ExpenseMethod | string;
  note: string;
  chequeId: string | null;
  chequeNumber: string | null;
  /** 1 once the cheque is collected; always 0 for other methods. */
  isSubmitted: number;
  createdAt: string;
}

/** What the payment rules read of a payment. */
export interface ExpensePaymentInput {
  id?: string | null;
  expenseId?: string | null;
  dueDate?: string | null;
  amount?: number | string | null;
  paymentDate?: string | null;
  createdAt?: string | null;
  method?: string | null;
  chequeId?: string | null;
  isSubmitted?: number | boolean | null;
}

/** One due date of one expense. */
export interface ExpenseOccurrence {
  /** "<expenseId>::<dueDate>" */
  key: string;
  expenseId: string;
  title: string;
  category: string;
  dueDate: string;
  amount: number;
  currency: string;
  type: ExpenseType;
  interval: number;
  remindDays: number;
}

export interface ExpenseOccurrenceWithPayments<P extends ExpensePaymentInput = ExpensePayment> extends ExpenseOccurrence {
  /** Newest first. */
  payments: P[];
  paidAmount: number;
  pendingChequeAmount: number;
  isPaid: boolean;
  isPartial: boolean;
}

export interface OccurrenceWindow {
  from?: string | null;
  to?: string | null;
  /** 0 or absent means 500. */
  maxCount?: number | null;
}

export interface OccurrenceCurrencySummary {
  currency: string;
  total: number;
  paid: number;
  remaining: number;
  count: number;
}

export type OccurrenceStatus = "paid" | "overdue" | "today" | "upcoming" | "future";

/** A payment moved to a new due date after its expense's schedule changed. */
export interface PaymentDateMove {
  id: string;
  from: string;
  to: string;
}

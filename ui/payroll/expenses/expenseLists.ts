// The lists the expenses page derives from the loaded expenses and payments: the shown month's
// due dates, what is still unpaid, the per-currency cards, the one-off expenses' single due
// date and the due date each expense's pay button opens. Built once per change of data, today
// or month, never per row.
import { matchesSearch } from "../../data/format/searchFold";
import {
  addJalaliDays,
  buildExpenseOccurrences,
  coversAmount,
  type Expense,
  type ExpenseOccurrenceWithPayments,
  type ExpensePayment,
  formatJalali,
  getOccurrenceStatus,
  jalaliDayNumber,
  jalaliMonthLength,
  type OccurrenceCurrencySummary,
  type OccurrenceStatus,
  sumCountedExpensePayments,
  sumPendingExpenseCheques,
  summarizeOccurrencesByCurrency,
} from "../../data/expenses";

export const OCCURRENCE_LIMIT = 2000;
const PENDING_PAST_DAYS = 365;
const PENDING_AHEAD_DAYS = 90;
const NEXT_AHEAD_DAYS = 365;

export type Occurrence = ExpenseOccurrenceWithPayments<ExpensePayment>;

export interface ShownOccurrence extends Occurrence {
  status: OccurrenceStatus;
}

export interface ShownMonth {
  y: number;
  m: number;
}

export type PendingFilter = "all" | "overdue" | "today" | "upcoming";

export interface ExpenseLists {
  month: ShownOccurrence[];
  pending: ShownOccurrence[];
  summary: OccurrenceCurrencySummary[];
  overdueCount: number;
  /** The single due date of each one-off expense, by expense id. */
  once: ReadonlyMap<string, Occurrence>;
  /** The due date each expense's pay button opens, by expense id. */
  nextToPay: ReadonlyMap<string, Occurrence>;
}

/** The reminder days an occurrence is judged with: a one-off expense's stored 0 reads as 3. */
export function remindDaysOf(occurrence: Pick<Occurrence, "type" | "remindDays">): number {
  if (occurrence.type === "once") return 3;
  return Number.isFinite(occurrence.remindDays) ? occurrence.remindDays : 3;
}

export function statusOf(occurrence: Occurrence, today: string): OccurrenceStatus {
  return getOccurrenceStatus(occurrence, today, remindDaysOf(occurrence));
}

export function monthBounds(month: ShownMonth): { from: string; to: string } {
  return {
    from: formatJalali({ y: month.y, m: month.m, d: 1 }),
    to: formatJalali({ y: month.y, m: month.m, d: jalaliMonthLength(month.y, month.m) }),
  };
}

/** The month `n` months after the given one (n may be negative), through the month index. */
export function stepMonth(month: ShownMonth, n: number): ShownMonth {
  const index = 12 * month.y + month.m - 1 + n;
  return { y: Math.floor(index / 12), m: (index % 12) + 1 };
}

const withStatus = (occurrence: Occurrence, today: string): ShownOccurrence => ({ ...occurrence, status: statusOf(occurrence, today) });

export function buildExpenseLists(
  expenses: readonly Expense[],
  payments: readonly ExpensePayment[],
  today: string,
  month: ShownMonth,
): ExpenseLists {
  const month_ = buildExpenseOccurrences(expenses, payments, { ...monthBounds(month), maxCount: OCCURRENCE_LIMIT }).map((o) =>
    withStatus(o, today),
  );

  // One expansion serves both the pending tab (up to 90 days ahead) and the pay buttons (a
  // year ahead): the windows share their start, so their common days give the same dates.
  const wide = buildExpenseOccurrences(expenses, payments, {
    from: addJalaliDays(today, -PENDING_PAST_DAYS),
    to: addJalaliDays(today, NEXT_AHEAD_DAYS),
    maxCount: OCCURRENCE_LIMIT,
  });
  const pendingLast = (jalaliDayNumber(today) ?? 0) + PENDING_AHEAD_DAYS;
  const pending: ShownOccurrence[] = [];
  const firstDue = new Map<string, Occurrence>();
  const firstUnpaid = new Map<string, Occurrence>();
  for (const occurrence of wide) {
    if (occurrence.isPaid) continue;
    const status = statusOf(occurrence, today);
    if (!firstUnpaid.has(occurrence.expenseId)) firstUnpaid.set(occurrence.expenseId, occurrence);
    if (status === "future") continue;
    if (!firstDue.has(occurrence.expenseId)) firstDue.set(occurrence.expenseId, occurrence);
    if ((jalaliDayNumber(occurrence.dueDate) ?? 0) <= pendingLast) pending.push({ ...occurrence, status });
  }
  const nextToPay = new Map(firstUnpaid);
  for (const [id, occurrence] of firstDue) nextToPay.set(id, occurrence);

  const onceExpenses = expenses.filter((e) => e.type === "once");
  const once = new Map<string, Occurrence>();
  for (const occurrence of buildExpenseOccurrences(onceExpenses, payments, { maxCount: 1 })) once.set(occurrence.expenseId, occurrence);

  return {
    month: month_,
    pending,
    summary: summarizeOccurrencesByCurrency(month_),
    overdueCount: pending.filter((o) => o.status === "overdue").length,
    once,
    nextToPay,
  };
}

export function filterPending(pending: readonly ShownOccurrence[], filter: PendingFilter): readonly ShownOccurrence[] {
  return filter === "all" ? pending : pending.filter((o) => o.status === filter);
}

/** The expense list: search over title, category and description without regard to case, and
 * the active-only switch. */
export function listedExpenses(expenses: readonly Expense[], search: string, onlyActive: boolean): Expense[] {
  return expenses.filter((e) => (!onlyActive || e.isActive === 1) && matchesSearch(search, e.title, e.category, e.description));
}

/** A one-off expense counts as fully paid once its single due date is paid. */
export function isPaidOnce(expense: Expense, once: ReadonlyMap<string, Occurrence>): boolean {
  return expense.type === "once" && once.get(expense.id)?.isPaid === true;
}

const sortText = (p: ExpensePayment): string => p.paymentDate || p.createdAt || "";

/** The same due date with the payments now stored against it (after a payment or a collection
 * while its dialog is open). */
export function withCurrentPayments<O extends Occurrence>(occurrence: O, payments: readonly ExpensePayment[]): O {
  const own = payments
    .filter((p) => p.expenseId === occurrence.expenseId && p.dueDate === occurrence.dueDate)
    .sort((a, b) => (sortText(a) < sortText(b) ? 1 : sortText(a) > sortText(b) ? -1 : 0));
  const paidAmount = sumCountedExpensePayments(own);
  const isPaid = own.length > 0 && coversAmount(paidAmount, occurrence.amount);
  return {
    ...occurrence,
    payments: own,
    paidAmount,
    pendingChequeAmount: sumPendingExpenseCheques(own),
    isPaid,
    isPartial: !isPaid && paidAmount > 0,
  };
}

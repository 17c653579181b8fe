// An occurrence against today: its status and the sentence of its reminder.
import { formatCurrency } from "../format/currency";
import { toPersianDigits } from "../format/digits";
import { jalaliDayNumber } from "./dateToolkit";
import type { ExpenseOccurrence, OccurrenceStatus } from "./types";

type StatusInput = Pick<ExpenseOccurrence, "dueDate"> & { isPaid?: boolean };
type ReminderInput = Pick<ExpenseOccurrence, "dueDate" | "title" | "amount" | "currency">;

function daysUntil(dueDate: string | null | undefined, today: string | null | undefined): number | null {
  const due = jalaliDayNumber(dueDate);
  const now = jalaliDayNumber(today);
  return due === null || now === null ? null : due - now;
}

/** "paid", or where the due date stands against today: past, today, within `remindDays`, later. */
export function getOccurrenceStatus(
  occurrence: StatusInput | null | undefined,
  today: string | null | undefined,
  remindDays = 3,
): OccurrenceStatus {
  if (!occurrence) return "future";
  if (occurrence.isPaid) return "paid";
  const n = daysUntil(occurrence.dueDate, today);
  if (n === null) return "future";
  if (n < 0) return "overdue";
  if (n === 0) return "today";
  return n <= remindDays ? "upcoming" : "future";
}

/** The reminder sentence of an overdue or coming occurrence, numbers in Persian digits. */
export function buildReminderText(occurrence: ReminderInput, today: string | null | undefined, unpaidCount = 1): string {
  const title = occurrence.title;
  const n = daysUntil(occurrence.dueDate, today);
  if (n === null) return `هزینه «${title}»`;
  const amount = formatCurrency(occurrence.amount, occurrence.currency || "IRT");
  if (n < 0) {
    const suffix = unpaidCount > 1 ? ` (${toPersianDigits(String(unpaidCount))} نوبت پرداخت‌نشده)` : "";
    return `هزینه «${title}» به مبلغ ${amount} معوق شده است (${toPersianDigits(String(-n))} روز گذشته)${suffix}.`;
  }
  if (n === 0) return `سررسید هزینه «${title}» به مبلغ ${amount} امروز است.`;
  return `سررسید هزینه «${title}» به مبلغ ${amount} تا ${toPersianDigits(String(n))} روز دیگر است.`;
}

/** Identifier of the reminder notification of one occurrence. */
export function expenseReminderId(expenseId: string, dueDate: string): string {
  return `expense-due-${expenseId}-${dueDate}`;
}

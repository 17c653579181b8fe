// Reminders of expenses: for each active expense, its first overdue occurrence and its first
// occurrence due today or soon.
import {
  addJalaliDays,
  buildExpenseOccurrences,
  buildReminderText,
  expenseReminderId,
  getExpensePayments,
  getExpenses,
  getOccurrenceStatus,
  getTodayJalali,
  type Expense,
  type ExpensePayment,
} from "../../data/expenses";
import { replaceNotificationsOfType, type ReminderRecord } from "./replaceByType";

const LOOK_BACK_DAYS = 365;
const LOOK_AHEAD_DAYS = 90;
const MAX_OCCURRENCES = 2000;
const DEFAULT_WINDOW = 3;

const reminder = (expenseId: string, dueDate: string, fields: Pick<ReminderRecord, "tone" | "title" | "description">): ReminderRecord => ({
  id: expenseReminderId(expenseId, dueDate),
  type: "expense",
  icon: "expense",
  href: "/dashboard/expenses",
  ...fields,
});

/** The expense reminders of `today` (a Jalali date) from the expenses and their payments. */
export function collectExpenseReminders(
  expenses: readonly Expense[],
  payments: readonly ExpensePayment[],
  today: string,
): ReminderRecord[] {
  const active = expenses.filter((e) => Number(e.isActive) === 1);
  if (active.length === 0) return [];
  const occurrences = buildExpenseOccurrences(active, payments, {
    from: addJalaliDays(today, -LOOK_BACK_DAYS),
    to: addJalaliDays(today, LOOK_AHEAD_DAYS),
    maxCount: MAX_OCCURRENCES,
  });
  const groups = new Map<string, { overdue: typeof occurrences; due: typeof occurrences }>();
  for (const occurrence of occurrences) {
    if (occurrence.isPaid) continue;
    const window =
      occurrence.type === "once" || occurrence.remindDays == null ? DEFAULT_WINDOW : Math.max(0, Number(occurrence.remindDays) || 0);
    const status = getOccurrenceStatus(occurrence, today, window);
    if (status !== "overdue" && status !== "today" && status !== "upcoming") continue;
    let group = groups.get(occurrence.expenseId);
    if (!group) {
      group = { overdue: [], due: [] };
      groups.set(occurrence.expenseId, group);
    }
    (status === "overdue" ? group.overdue : group.due).push(occurrence);
  }
  const list: ReminderRecord[] = [];
  const seen = new Set<string>();
  const add = (record: ReminderRecord) => {
    if (seen.has(record.id)) return;
    seen.add(record.id);
    list.push(record);
  };
  for (const [expenseId, group] of groups) {
    const overdue = group.overdue[0];
    if (overdue) {
      add(
        reminder(expenseId, overdue.dueDate, {
          tone: "warning",
          title: "هزینه معوق شده",
          description: buildReminderText(overdue, today, group.overdue.length),
        }),
      );
    }
    const due = group.due[0];
    if (due) {
      const isToday = getOccurrenceStatus(due, today, 0) === "today";
      add(
        reminder(expenseId, due.dueDate, {
          tone: "success",
          title: isToday ? "سررسید هزینه امروز است" : "سررسید هزینه نزدیک است",
          description: buildReminderText(due, today),
        }),
      );
    }
  }
  return list;
}

/** Replaces the stored expense notifications by the list; answers its length. */
export function syncExpenseReminders(reminders: readonly ReminderRecord[]): number {
  replaceNotificationsOfType("expense", reminders);
  return reminders.length;
}

/** One run: reads the expenses and their payments; a failed read throws and stores nothing. */
export async function runExpenseReminders(today: string = getTodayJalali()): Promise<number> {
  const [expenses, payments] = await Promise.all([getExpenses(), getExpensePayments()]);
  return syncExpenseReminders(collectExpenseReminders(expenses, payments, today));
}

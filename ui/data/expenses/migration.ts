// Moving recorded payments onto the due dates of an edited schedule. A payment is tied to its
// occurrence only by the due-date text, so an edit that changes the dates must carry the
// payments along or they would fall out of every occurrence.
import { expandExpenseOccurrences, expenseDueDayOf, expenseIntervalOf, expensePeriodIndex, expenseTypeOf } from "./schedule";
import type { ExpensePaymentInput, ExpenseScheduleInput, PaymentDateMove } from "./types";

const MIGRATION_MAX_COUNT = 1000;

function scheduleChanged(a: ExpenseScheduleInput, b: ExpenseScheduleInput): boolean {
  return (
    expenseTypeOf(a) !== expenseTypeOf(b) || expenseIntervalOf(a) !== expenseIntervalOf(b) || expenseDueDayOf(a) !== expenseDueDayOf(b)
  );
}

interface Group {
  dueDate: string;
  index: number;
  ids: string[];
}

/**
 * The moves {id, from, to} that put the payments of an expense on the due dates of its new
 * schedule. All payments of one old occurrence move together to one new date, and a new date
 * that already holds payments is not given to others, so no occurrence ends up paid twice.
 */
export function buildPaymentDateMigration(
  oldExpense: ExpenseScheduleInput | null | undefined,
  newExpense: ExpenseScheduleInput | null | undefined,
  payments: readonly (ExpensePaymentInput | null | undefined)[],
): PaymentDateMove[] {
  if (!oldExpense || !newExpense || !oldExpense.startDate || !newExpense.startDate) return [];
  if (oldExpense.startDate === newExpense.startDate && !scheduleChanged(oldExpense, newExpense)) return [];

  const expenseId = String(oldExpense.id ?? "");
  const own = payments.filter((p): p is ExpensePaymentInput => Boolean(p) && String(p?.expenseId ?? "") === expenseId && Boolean(p?.id));
  if (own.length === 0) return [];

  const newDates = expandExpenseOccurrences(newExpense, { maxCount: MIGRATION_MAX_COUNT }).map((o) => o.dueDate);

  if (expenseTypeOf(newExpense) === "once") {
    // The one due date as the occurrence writes it, so that the moved payments match it.
    const target = newDates[0] ?? String(newExpense.startDate);
    return own.filter((p) => p.dueDate && p.dueDate !== target).map((p) => ({ id: String(p.id), from: String(p.dueDate), to: target }));
  }
  if (newDates.length === 0) return [];

  const newDateSet = new Set(newDates);
  const targets = newDates
    .map((dueDate) => ({ dueDate, index: expensePeriodIndex(dueDate, newExpense) }))
    .filter((t): t is { dueDate: string; index: number } => t.index !== null)
    .sort((a, b) => a.index - b.index);

  const taken = new Set<string>();
  const groups = new Map<string, Group>();
  for (const p of own) {
    const dueDate = p.dueDate ? String(p.dueDate) : "";
    if (!dueDate) continue;
    if (newDateSet.has(dueDate)) {
      taken.add(dueDate);
      continue;
    }
    const group = groups.get(dueDate);
    if (group) {
      group.ids.push(String(p.id));
      continue;
    }
    const index = expensePeriodIndex(dueDate, oldExpense);
    if (index !== null) groups.set(dueDate, { dueDate, index, ids: [String(p.id)] });
  }

  const moves: PaymentDateMove[] = [];
  for (const group of [...groups.values()].sort((a, b) => a.index - b.index)) {
    const free = targets.filter((t) => !taken.has(t.dueDate));
    const target = free.find((t) => t.index >= group.index) ?? free[free.length - 1];
    if (!target) continue;
    taken.add(target.dueDate);
    if (target.dueDate === group.dueDate) continue;
    for (const id of group.ids) moves.push({ id, from: group.dueDate, to: target.dueDate });
  }
  return moves;
}

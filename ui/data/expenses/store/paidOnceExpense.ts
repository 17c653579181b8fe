// A one-off expense saved as already paid: the expense and its cash payment of the whole amount
// are one write, so a refused payment leaves no expense behind and saving again never makes a
// second one.
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { expandExpenseOccurrences } from "../schedule";
import type { Expense } from "../types";
import { addExpensePaymentWith } from "./expensePaymentStore";
import { addExpenseWith, updateExpenseWith } from "./expenseStore";
import type { ExpenseFields } from "./types";

/** The due date a one-off expense's payment is recorded on: its one occurrence, else the start. */
export function onceDueDate(expense: Expense): string {
  return expandExpenseOccurrences(expense, { maxCount: 1 })[0]?.dueDate ?? expense.startDate;
}

export async function saveExpensePaidInCashWith(
  db: Db,
  id: string | null,
  fields: ExpenseFields,
  paymentDate: string,
): Promise<Expense | null> {
  return db.transaction(async (tx) => {
    const expense = id === null ? await addExpenseWith(tx, fields) : await updateExpenseWith(tx, id, fields);
    if (!expense) return null;
    await addExpensePaymentWith(tx, {
      expenseId: expense.id,
      dueDate: onceDueDate(expense),
      amount: expense.amount,
      currency: expense.currency,
      paymentDate,
      method: "cash",
      note: "",
    });
    return expense;
  });
}

/** Adds (no id) or updates the expense and records a cash payment of its whole amount on its
 * due date, together; null when the id names no expense. A failure stores neither. */
export async function saveExpensePaidInCash(id: string | null, fields: ExpenseFields, paymentDate: string): Promise<Expense | null> {
  return saveExpensePaidInCashWith(await getDb(), id, fields, paymentDate);
}

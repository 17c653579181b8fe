// Expenses: adding, editing (with the recorded payments carried onto the new schedule) and
// deleting with everything that hangs on them.
import { InvalidAmountError, optionalNonNegativeAmount } from "../../format/amountInput";
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { buildPaymentDateMigration } from "../migration";
import type { Expense } from "../types";
import { deleteExpenseChequesOf } from "./expenseCheques";
import { getExpensePaymentsWith } from "./expensePaymentStore";
import { EXPENSE_COLUMNS, expenseRowValues, mergeExpense, newExpenseRow, readExpense } from "./expenseRows";
import type { ExpenseFields } from "./types";

const nowIso = (): string => new Date().toISOString();

export async function getExpensesWith(db: Db): Promise<Expense[]> {
  const rows = await db.select<Record<string, unknown>>("SELECT * FROM expenses");
  return rows.map(readExpense);
}

/** Every expense, in the table's row order. */
export async function getExpenses(): Promise<Expense[]> {
  return getExpensesWith(await getDb());
}

export async function getExpenseByIdWith(db: Db, id: string): Promise<Expense | null> {
  const rows = await db.select<Record<string, unknown>>("SELECT * FROM expenses WHERE id = ?", [id]);
  return rows.length === 0 ? null : readExpense(rows[0]!);
}

/** The amount of an expense must read as a number of 0 or more (nothing given counts as 0);
 * otherwise the write is refused before anything is stored. */
function checkAmount(fields: ExpenseFields | null | undefined): void {
  if (fields && Object.hasOwn(fields, "amount") && optionalNonNegativeAmount(fields.amount) === null)
    throw new InvalidAmountError("amount");
}

export async function addExpenseWith(db: Db, fields: ExpenseFields): Promise<Expense> {
  checkAmount(fields);
  const expense = newExpenseRow(fields ?? {}, nowIso());
  await db.write(`INSERT INTO expenses (id, ${EXPENSE_COLUMNS.join(", ")}) VALUES (?, ${EXPENSE_COLUMNS.map(() => "?").join(", ")})`, [
    expense.id,
    ...expenseRowValues(expense),
  ]);
  return expense;
}

/** The stored expense; an amount that cannot be read, or is below 0, throws
 * `InvalidAmountError` and stores nothing. */
export async function addExpense(fields: ExpenseFields): Promise<Expense> {
  return addExpenseWith(await getDb(), fields);
}

/**
 * Lays the fields over the stored expense and moves its recorded payments onto the due dates
 * of the new schedule. The moves are computed before anything is written, so a failure leaves
 * both the expense and its payments as they were.
 */
export async function updateExpenseWith(db: Db, id: string, fields: ExpenseFields): Promise<Expense | null> {
  checkAmount(fields);
  return db.transaction(async (tx) => {
    const stored = await getExpenseByIdWith(tx, id);
    if (!stored) return null;
    const updated = mergeExpense(stored, fields ?? {}, nowIso());
    // Empty unless the start date or the schedule changed.
    const moves = buildPaymentDateMigration(stored, updated, await getExpensePaymentsWith(tx, id));

    await tx.write(`UPDATE expenses SET ${EXPENSE_COLUMNS.map((c) => `${c} = ?`).join(", ")} WHERE id = ?`, [
      ...expenseRowValues(updated),
      id,
    ]);
    for (const move of moves) {
      await tx.write("UPDATE expense_payments SET dueDate = ? WHERE id = ? AND expenseId = ?", [move.to, move.id, id]);
    }
    return updated;
  });
}

/** The expense after the update, or null when no expense has the id; an amount that cannot
 * be read, or is below 0, throws `InvalidAmountError` and changes nothing. */
export async function updateExpense(id: string, fields: ExpenseFields): Promise<Expense | null> {
  return updateExpenseWith(await getDb(), id, fields);
}

export async function deleteExpenseWith(db: Db, id: string): Promise<true> {
  await db.transaction(async (tx) => {
    await deleteExpenseChequesOf(tx, id);
    await tx.write("DELETE FROM expense_payments WHERE expenseId = ?", [id]);
    await tx.write("DELETE FROM expenses WHERE id = ?", [id]);
  });
  return true;
}

/** Deletes the expense, its payments and their cheques (collected ones too). */
export async function deleteExpense(id: string): Promise<true> {
  return deleteExpenseWith(await getDb(), id);
}

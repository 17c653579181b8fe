// The cheque register rows of expense payments made by cheque. A cheque payment and its cheque
// row are created together and removed together; the register keeps the payment's collected
// flag in step through `setExpensePaymentSubmitted`. Plain SQL on `cheques`, run on the caller's
// transaction handle.
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import type { ExpensePayment } from "../types";
import type { ExpenseChequeFields } from "./types";
import { textOf } from "../rowValues";

const trimmed = (value: unknown): string => (value === null || value === undefined ? "" : String(value).trim());

export const expenseChequeSourceKey = (expenseId: string, paymentId: string): string => `expense:${expenseId}:payment:${paymentId}`;

/** Registers the outgoing cheque of a cheque payment, under the payment's `chequeId`. */
export async function registerExpenseCheque(db: Db, payment: ExpensePayment, cheque: ExpenseChequeFields, now: string): Promise<void> {
  // Sent at once: the caller tells a refused cheque apart from the payment's own failure.
  await db.execute(
    "INSERT INTO cheques (id, direction, status, number, payerName, payeeName, bankName, dueDate, image, date, amount, currency, " +
      "description, partyType, partyId, partyName, sourceType, sourceKey, expenseId, paymentId, createdAt, updatedAt) " +
      "VALUES (?, 'outgoing', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, '', 'expense', ?, ?, ?, ?, ?)",
    [
      payment.chequeId,
      payment.isSubmitted === 1 ? "collected" : "pending",
      trimmed(cheque.number),
      trimmed(cheque.payerName),
      trimmed(cheque.payeeName),
      trimmed(cheque.bankName),
      textOf(cheque.dueDate),
      textOf(cheque.image),
      payment.paymentDate,
      payment.amount,
      payment.currency,
      payment.note,
      expenseChequeSourceKey(payment.expenseId, payment.id),
      payment.expenseId,
      payment.id,
      now,
      now,
    ],
  );
}

/** The status of a payment's cheque, or null when the register has no such row. */
export async function expenseChequeStatus(db: Db, chequeId: string): Promise<string | null> {
  const rows = await db.select<{ status: string | null }>("SELECT status FROM cheques WHERE id = ?", [chequeId]);
  return rows.length === 0 ? null : String(rows[0]!.status ?? "");
}

export async function deleteExpenseCheque(db: Db, chequeId: string): Promise<void> {
  await db.write("DELETE FROM cheques WHERE id = ?", [chequeId]);
}

/** Every cheque of an expense, collected ones included. */
export async function deleteExpenseChequesOf(db: Db, expenseId: string): Promise<void> {
  await db.write("DELETE FROM cheques WHERE expenseId = ? AND sourceType = 'expense'", [expenseId]);
}

/** The due dates of the given cheques, by cheque id; a cheque the register no longer has is
 * left out. */
export async function getExpenseChequeDueDates(chequeIds: readonly string[]): Promise<Map<string, string>> {
  const dates = new Map<string, string>();
  if (chequeIds.length === 0) return dates;
  const db = await getDb();
  const rows = await db.select<{ id: string; dueDate: string | null }>(
    `SELECT id, dueDate FROM cheques WHERE id IN (${chequeIds.map(() => "?").join(", ")})`,
    [...chequeIds],
  );
  for (const row of rows) dates.set(String(row.id), textOf(row.dueDate));
  return dates;
}

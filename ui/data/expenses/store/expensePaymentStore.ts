// Payments recorded against the due dates of expenses, with the cheque of a cheque payment.
import { InvalidAmountError, nonNegativeAmount } from "../../format/amountInput";
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { toAmount } from "../amounts";
import type { ExpensePayment } from "../types";
import { deleteExpenseCheque, expenseChequeStatus, registerExpenseCheque } from "./expenseCheques";
import type { ExpensePaymentFields, ExpensePaymentRefusal } from "./types";
import { textOf } from "../rowValues";

function readPayment(row: Record<string, unknown>): ExpensePayment {
  return {
    id: textOf(row.id),
    expenseId: textOf(row.expenseId),
    dueDate: textOf(row.dueDate),
    amount: toAmount(row.amount),
    currency: textOf(row.currency) || "IRT",
    paymentDate: textOf(row.paymentDate),
    method: textOf(row.method) || "cash",
    note: textOf(row.note),
    chequeId: row.chequeId === null || row.chequeId === undefined ? null : String(row.chequeId),
    chequeNumber: row.chequeNumber === null || row.chequeNumber === undefined ? null : String(row.chequeNumber),
    isSubmitted: Number(row.isSubmitted) === 1 ? 1 : 0,
    createdAt: textOf(row.createdAt),
  };
}

export async function getExpensePaymentsWith(db: Db, expenseId: string | null = null): Promise<ExpensePayment[]> {
  const rows =
    expenseId === null || expenseId === undefined
      ? await db.select<Record<string, unknown>>("SELECT * FROM expense_payments")
      : await db.select<Record<string, unknown>>("SELECT * FROM expense_payments WHERE expenseId = ?", [expenseId]);
  return rows.map(readPayment);
}

/** The payments of one expense, or of all expenses without an id, in the table's row order. */
export async function getExpensePayments(expenseId: string | null = null): Promise<ExpensePayment[]> {
  return getExpensePaymentsWith(await getDb(), expenseId);
}

const isTrue = (value: unknown): boolean => value === true || value === 1;

export async function addExpensePaymentWith(db: Db, fields: ExpensePaymentFields): Promise<ExpensePayment> {
  const amount = nonNegativeAmount(fields?.amount);
  if (amount === null) throw new InvalidAmountError("amount");
  const now = new Date().toISOString();
  const method = fields.method || "cash";
  const isCheque = method === "cheque";
  const cheque = isCheque ? (fields.cheque ?? {}) : null;
  const payment: ExpensePayment = {
    id: fields.id ? String(fields.id) : crypto.randomUUID(),
    expenseId: textOf(fields.expenseId),
    dueDate: textOf(fields.dueDate),
    amount,
    currency: fields.currency || "IRT",
    paymentDate: textOf(fields.paymentDate),
    method,
    note: textOf(fields.note),
    chequeId: cheque ? (cheque.id ? String(cheque.id) : crypto.randomUUID()) : null,
    chequeNumber: cheque ? textOf(cheque.number).trim() : null,
    isSubmitted: cheque && isTrue(cheque.isSubmitted) ? 1 : 0,
    createdAt: now,
  };
  return db.transaction(async (tx) => {
    await tx.write(
      "INSERT INTO expense_payments (id, expenseId, dueDate, amount, currency, paymentDate, method, note, chequeId, chequeNumber, " +
        "isSubmitted, createdAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      [
        payment.id,
        payment.expenseId,
        payment.dueDate,
        payment.amount,
        payment.currency,
        payment.paymentDate,
        payment.method,
        payment.note,
        payment.chequeId,
        payment.chequeNumber,
        payment.isSubmitted,
        payment.createdAt,
      ],
    );
    if (cheque) {
      try {
        await registerExpenseCheque(tx, payment, cheque, now);
      } catch (err) {
        // The transaction takes the payment back with it: no payment without its cheque.
        console.error("Could not register the expense cheque:", err);
        throw err;
      }
    }
    return payment;
  });
}

/** Records a payment; a cheque payment registers its outgoing cheque in the same write. An
 * amount that cannot be read, or is below 0, throws `InvalidAmountError`; nothing is stored. */
export async function addExpensePayment(fields: ExpensePaymentFields): Promise<ExpensePayment> {
  return addExpensePaymentWith(await getDb(), fields);
}

export async function deleteExpensePaymentWith(db: Db, id: string): Promise<true | ExpensePaymentRefusal> {
  return db.transaction(async (tx) => {
    const rows = await tx.select<{ chequeId: string | null }>("SELECT chequeId FROM expense_payments WHERE id = ?", [id]);
    if (rows.length === 0) return { error: "not_found" } as const;
    const chequeId = rows[0]!.chequeId;
    if (chequeId) {
      // A collected cheque has left the account: the payment it made stays.
      if ((await expenseChequeStatus(tx, chequeId)) === "collected") return { error: "collected" } as const;
      await deleteExpenseCheque(tx, chequeId);
    }
    await tx.write("DELETE FROM expense_payments WHERE id = ?", [id]);
    return true as const;
  });
}

/** Deletes a payment and its cheque; refused while the cheque is collected. */
export async function deleteExpensePayment(id: string): Promise<true | ExpensePaymentRefusal> {
  return deleteExpensePaymentWith(await getDb(), id);
}

/** Keeps a cheque payment's collected flag in step with its cheque; the cheque register calls it
 * on its own transaction handle. */
export async function setExpensePaymentSubmittedWith(
  db: Db,
  paymentId: string,
  submitted: boolean,
): Promise<true | { error: "not_found" }> {
  const result = await db.execute("UPDATE expense_payments SET isSubmitted = ? WHERE id = ?", [submitted === true ? 1 : 0, paymentId]);
  return result.rowsAffected === 0 ? { error: "not_found" } : true;
}

export async function setExpensePaymentSubmitted(paymentId: string, submitted: boolean): Promise<true | { error: "not_found" }> {
  return setExpensePaymentSubmittedWith(await getDb(), paymentId, submitted);
}

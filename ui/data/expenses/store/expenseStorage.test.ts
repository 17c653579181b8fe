import { describe, expect, it, vi } from "vitest";
import { useHost } from "../../testing/hostFixture";
import { getDb } from "../../db/sharedConnection";
import { toPersianDigits as fa } from "../../format/digits";
import { buildExpenseOccurrences } from "../payments";
import {
  addExpense,
  addExpensePayment,
  deleteExpense,
  deleteExpensePayment,
  getExpensePayments,
  getExpenses,
  setExpensePaymentSubmitted,
  updateExpense,
} from "./index";

useHost();

const rent = (fields: Parameters<typeof addExpense>[0] = {}) =>
  addExpense({ title: "  اجاره دفتر ", amount: 200, startDate: fa("1403/01/01"), dueDay: 10, ...fields });

const pay = (expenseId: string, dueDate: string, extra: Parameters<typeof addExpensePayment>[0] = {}) =>
  addExpensePayment({ expenseId, dueDate: fa(dueDate), amount: 100, paymentDate: fa(dueDate), method: "cash", ...extra });

const dueDates = async (expenseId: string) => Object.fromEntries((await getExpensePayments(expenseId)).map((p) => [p.id, p.dueDate]));

async function chequeRows(expenseId: string) {
  const db = await getDb();
  return db.select<{ id: string; status: string; sourceKey: string; direction: string }>(
    "SELECT id, status, sourceKey, direction FROM cheques WHERE expenseId = ?",
    [expenseId],
  );
}

describe("adding expenses", () => {
  it.each([
    [
      "a one-off expense drops its repeat, end, due day and reminder",
      { type: "once", interval: 3, endDate: fa("1403/09/01"), dueDay: 5, remindDays: 7 },
      { type: "once", interval: 1, endDate: "", dueDay: null, remindDays: 0 },
    ],
    ["no reminder days stores 3", {}, { remindDays: 3, type: "monthly" }],
    ["0 reminder days stays 0", { remindDays: 0 }, { remindDays: 0 }],
    ["an unknown type is stored as monthly, an interval of 0 as 1", { type: "daily", interval: 0 }, { type: "monthly", interval: 1 }],
    ["false makes it inactive", { isActive: false }, { isActive: 0 }],
    ["an amount in Persian digits is read as the number", { amount: "۱۲۰۰" }, { amount: 1200 }],
  ])("%s", async (_name, fields, expected) => {
    const added = await rent(fields);
    expect(added).toMatchObject({ title: "اجاره دفتر", currency: "IRT", ...expected });
    const stored = (await getExpenses()).find((e) => e.id === added.id);
    expect(stored).toEqual(added);
  });
});

describe("updating an expense carries its payments onto the new schedule", () => {
  it("leaves the payments alone on a title edit and answers null for an unknown id", async () => {
    const expense = await rent();
    const p = await pay(expense.id, "1403/02/10");
    const updated = await updateExpense(expense.id, { title: "اجاره انبار" });
    expect(updated).toMatchObject({ title: "اجاره انبار", dueDay: 10, amount: 200 });
    expect(await dueDates(expense.id)).toEqual({ [p.id]: fa("1403/02/10") });
    expect(await updateExpense("no-such-expense", { title: "x" })).toBeNull();
  });

  it("moves two partial payments of one occurrence together when the due day changes", async () => {
    const expense = await rent();
    const a = await pay(expense.id, "1403/02/10");
    const b = await pay(expense.id, "1403/02/10");
    const c = await pay(expense.id, "1403/04/10");
    const updated = await updateExpense(expense.id, { dueDay: 20 });
    expect(await dueDates(expense.id)).toEqual({
      [a.id]: fa("1403/02/20"),
      [b.id]: fa("1403/02/20"),
      [c.id]: fa("1403/04/20"),
    });
    const occurrences = buildExpenseOccurrences([updated!], await getExpensePayments(expense.id), { maxCount: 4 });
    expect(occurrences.map((o) => [o.dueDate, o.isPaid, o.isPartial])).toEqual([
      [fa("1403/01/20"), false, false],
      [fa("1403/02/20"), true, false],
      [fa("1403/03/20"), false, false],
      [fa("1403/04/20"), false, true],
    ]);
  });

  it("moves every payment onto the one due date when a monthly expense becomes one-off", async () => {
    const expense = await rent();
    const a = await pay(expense.id, "1403/03/10");
    const updated = await updateExpense(expense.id, { type: "once" });
    expect(updated).toMatchObject({ type: "once", dueDay: null, interval: 1, remindDays: 0 });
    expect(await dueDates(expense.id)).toEqual({ [a.id]: fa("1403/01/01") });
  });

  it("moves a one-off expense's payment with its start date", async () => {
    const expense = await rent({ type: "once", startDate: fa("1403/05/05") });
    const a = await pay(expense.id, "1403/05/05");
    await updateExpense(expense.id, { startDate: fa("1403/05/09") });
    expect(await dueDates(expense.id)).toEqual({ [a.id]: fa("1403/05/09") });
  });

  it("changes nothing when the payments cannot be read", async () => {
    const expense = await rent();
    await pay(expense.id, "1403/02/10");
    const db = await getDb();
    await db.execute("ALTER TABLE expense_payments RENAME TO expense_payments_away");
    try {
      await expect(updateExpense(expense.id, { dueDay: 20, title: "نو" })).rejects.toThrow();
    } finally {
      await db.execute("ALTER TABLE expense_payments_away RENAME TO expense_payments");
    }
    const stored = (await getExpenses()).find((e) => e.id === expense.id);
    expect(stored).toMatchObject({ dueDay: 10, title: "اجاره دفتر" });
    expect(Object.values(await dueDates(expense.id))).toEqual([fa("1403/02/10")]);
  });
});

describe("cheque payments", () => {
  it("registers a collected cheque that counts at once, and refuses to delete it while collected", async () => {
    const expense = await rent();
    const payment = await pay(expense.id, "1403/02/10", {
      method: "cheque",
      note: "قسط",
      cheque: { number: " 123 ", bankName: " ملت ", isSubmitted: true },
    });
    expect(payment).toMatchObject({ method: "cheque", chequeNumber: "123", isSubmitted: 1 });
    expect(await chequeRows(expense.id)).toEqual([
      { id: payment.chequeId, status: "collected", direction: "outgoing", sourceKey: `expense:${expense.id}:payment:${payment.id}` },
    ]);
    const [, paid] = buildExpenseOccurrences([expense], await getExpensePayments(expense.id), { maxCount: 2 });
    expect(paid).toMatchObject({ paidAmount: 100, pendingChequeAmount: 0 });

    expect(await deleteExpensePayment(payment.id)).toEqual({ error: "collected" });
    expect(await getExpensePayments(expense.id)).toHaveLength(1);

    const db = await getDb();
    await db.execute("UPDATE cheques SET status = 'pending' WHERE id = ?", [payment.chequeId]);
    expect(await setExpensePaymentSubmitted(payment.id, false)).toBe(true);
    expect(await deleteExpensePayment(payment.id)).toBe(true);
    expect(await getExpensePayments(expense.id)).toEqual([]);
    expect(await chequeRows(expense.id)).toEqual([]);
  });

  it("stores no payment when its cheque cannot be registered", async () => {
    const expense = await rent();
    const first = await pay(expense.id, "1403/02/10", { method: "cheque", cheque: { number: "1" } });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      await expect(pay(expense.id, "1403/03/10", { method: "cheque", cheque: { id: first.chequeId, number: "2" } })).rejects.toThrow();
      expect(error.mock.calls[0]?.[0]).toBe("Could not register the expense cheque:");
    } finally {
      error.mockRestore();
    }
    expect((await getExpensePayments(expense.id)).map((p) => p.id)).toEqual([first.id]);
  });

  it("answers not_found for unknown payments", async () => {
    expect(await deleteExpensePayment("nope")).toEqual({ error: "not_found" });
    expect(await setExpensePaymentSubmitted("nope", true)).toEqual({ error: "not_found" });
    expect(await getExpensePayments("no-such-expense")).toEqual([]);
  });

  it("deleting an expense deletes its payments and cheques, collected ones too", async () => {
    const expense = await rent();
    const other = await rent();
    await pay(expense.id, "1403/02/10", { method: "cheque", cheque: { number: "9", isSubmitted: true } });
    await pay(expense.id, "1403/03/10");
    await pay(other.id, "1403/02/10", { method: "cheque", cheque: { number: "8" } });
    expect(await deleteExpense(expense.id)).toBe(true);
    expect((await getExpenses()).some((e) => e.id === expense.id)).toBe(false);
    expect(await getExpensePayments(expense.id)).toEqual([]);
    expect(await chequeRows(expense.id)).toEqual([]);
    expect(await chequeRows(other.id)).toHaveLength(1);
  });
});

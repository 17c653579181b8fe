// Web mode: no host bridge, the data layer answers from the memory tables of the page load.
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import { disconnectBridge } from "../bridge/client";
import { getDb } from "./sharedConnection";
import { startDataLayer } from "../startup";
import { clearMemoryTables, memoryTable, MEMORY_TABLE_NAMES } from "./memoryTables";
import {
  addExpense,
  addExpensePayment,
  deleteExpense,
  deleteExpensePayment,
  getExpensePayments,
  getExpenses,
  setExpensePaymentSubmitted,
  updateExpense,
} from "../expenses";
import { addPersonnel, getPersonnel } from "../payroll";
import { addSmsHistory, clearSmsHistory, getSmsHistory } from "../sms";

startDataLayer();

let log: MockInstance<typeof console.log>;

beforeAll(() => {
  disconnectBridge();
  log = vi.spyOn(console, "log").mockImplementation(() => {});
});
afterAll(() => log.mockRestore());
beforeEach(() => {
  clearMemoryTables();
  log.mockClear();
});

describe("memory database reads", () => {
  it("answers by the first rule whose text test passes, whole arrays unless a filter is named", async () => {
    const db = await getDb();
    memoryTable("customers").push({ id: "c1", name: "مشتری" });
    memoryTable("invoices").push({ id: "i1", customerId: "c1" });
    memoryTable("items").push({ id: "it1", name: "کالا" });
    memoryTable("notes").push({ id: "n1", caption: "متن" });
    memoryTable("personal_notes").push({ id: "p1", title: "یادداشت" });
    memoryTable("item_categories").push({ id: "cat1", name: "دسته" });

    const cases: [string, unknown[], string[]][] = [
      // The customers rule comes before the invoices rule.
      ["SELECT i.*, c.name FROM invoices i LEFT JOIN customers c ON c.id = i.customerId", [], ["c1"]],
      ["SELECT * FROM invoices WHERE id = ?", ["i1"], ["i1"]],
      ["SELECT COUNT(*) AS n FROM invoices", [], ["i1"]],
      ["SELECT i.id FROM items i LEFT JOIN item_categories c ON c.id = i.categoryId", [], ["it1"]],
      // The catalogue's own tables are run as SQL, categories included.
      ["SELECT * FROM item_categories", [], ["cat1"]],
      ["SELECT * FROM personal_notes ORDER BY updatedAt DESC", [], ["p1"]],
      ["SELECT id, caption FROM notes ORDER BY caption", [], ["n1"]],
      ["SELECT * FROM personnel", [], []],
    ];
    for (const [sql, values, ids] of cases) {
      const rows = await db.select<{ id: string }>(sql, values);
      expect(
        rows.map((r) => r.id),
        sql,
      ).toEqual(ids);
    }
    // Counting the catalogue counts, as on the host.
    expect(await db.select("SELECT COUNT(*) AS n FROM items")).toEqual([{ n: 1 }]);
    // Answers are copies: changing one changes no table.
    const [copy] = await db.select<{ name: string }>("SELECT * FROM customers");
    copy!.name = "x";
    expect(memoryTable("customers")[0]!.name).toBe("مشتری");
  });

  it("logs what it does not understand, and keeps no row for tables it lacks", async () => {
    const db = await getDb();
    await expect(addPersonnel({ name: "کارمند", phone: "09120000000" })).resolves.toMatchObject({ name: "کارمند" });
    expect(log).toHaveBeenCalledWith("[Mock DB Execute]", expect.stringContaining("INSERT INTO personnel"), expect.any(Array));
    expect(await getPersonnel()).toEqual([]);
    expect(await db.execute("UPDATE customers SET name = ? WHERE id = ?", ["x", "c1"])).toEqual({ rowsAffected: 0, lastInsertId: 0 });
    expect(MEMORY_TABLE_NAMES.every((name) => memoryTable(name).length === 0)).toBe(true);
  });

  it("runs a transaction's function directly on the same handle", async () => {
    const db = await getDb();
    const seen = await db.transaction(async (tx) => {
      await tx.transaction(async (inner) => {
        expect(inner).toBe(db);
      });
      return tx;
    });
    expect(seen).toBe(db);
    expect(db.inTransaction).toBe(false);
    expect(log).not.toHaveBeenCalled();
  });
});

describe("text-message history in web mode", () => {
  it("reads rows back newest first and clears them", async () => {
    await addSmsHistory({ id: "first", customerName: "الف", text: "یک", sentAt: "2024-01-01T10:00:00.000Z" });
    await addSmsHistory({ id: "second", customerName: "ب", text: "دو", sentAt: "2024-01-02T10:00:00.000Z" });
    const page = await getSmsHistory();
    expect(page.data.map((row) => row.id)).toEqual(["second", "first"]);
    expect(page.data[0]).toMatchObject({ customerName: "ب", text: "دو", status: "sent", customerId: null });
    await clearSmsHistory();
    expect((await getSmsHistory()).data).toEqual([]);
  });
});

describe("expenses in web mode", () => {
  it("keeps expenses, payments and expense cheques in the arrays through the storage operations", async () => {
    const expense = await addExpense({ title: "اجاره", category: "دفتر", amount: 500, type: "monthly", startDate: "۱۴۰۳/۰۱/۰۱" });
    expect(await getExpenses()).toMatchObject([{ id: expense.id, title: "اجاره", amount: 500, type: "monthly" }]);

    const updated = await updateExpense(expense.id, { title: "اجاره دفتر", amount: 600 });
    expect(updated).toMatchObject({ title: "اجاره دفتر", amount: 600 });
    expect(memoryTable("expenses")[0]).toMatchObject({ id: expense.id, title: "اجاره دفتر", amount: 600, createdAt: expense.createdAt });

    const cash = await addExpensePayment({ expenseId: expense.id, dueDate: "۱۴۰۳/۰۱/۰۱", amount: 200, method: "cash" });
    const cheque = await addExpensePayment({
      expenseId: expense.id,
      dueDate: "۱۴۰۳/۰۲/۰۱",
      amount: 300,
      method: "cheque",
      cheque: { number: " 123 ", bankName: "ملت", isSubmitted: true },
    });
    // The cheque row names some of its values as literals in the statement.
    expect(memoryTable("cheques")).toEqual([
      expect.objectContaining({
        id: cheque.chequeId,
        direction: "outgoing",
        status: "collected",
        number: "123",
        partyType: null,
        partyName: "",
        sourceType: "expense",
        sourceKey: `expense:${expense.id}:payment:${cheque.id}`,
        expenseId: expense.id,
        paymentId: cheque.id,
        amount: 300,
      }),
    ]);
    expect((await getExpensePayments(expense.id)).map((p) => p.id)).toEqual([cash.id, cheque.id]);
    expect(await getExpensePayments("another")).toEqual([]);

    expect(await deleteExpensePayment(cheque.id)).toEqual({ error: "collected" });
    expect(await setExpensePaymentSubmitted(cheque.id, false)).toBe(true);
    expect(memoryTable("expense_payments")[1]!.isSubmitted).toBe(0);
    expect(await setExpensePaymentSubmitted("missing", true)).toEqual({ error: "not_found" });

    memoryTable("cheques")[0]!.status = "pending";
    expect(await deleteExpensePayment(cheque.id)).toBe(true);
    expect(memoryTable("cheques")).toEqual([]);
    expect(await deleteExpensePayment(cheque.id)).toEqual({ error: "not_found" });

    await addExpensePayment({ expenseId: expense.id, dueDate: "۱۴۰۳/۰۳/۰۱", amount: 10, method: "cheque", cheque: { number: "9" } });
    expect(await deleteExpense(expense.id)).toBe(true);
    expect(memoryTable("expenses")).toEqual([]);
    expect(memoryTable("expense_payments")).toEqual([]);
    expect(memoryTable("cheques")).toEqual([]);
  });
});

describe("memory database transactions", () => {
  const sms = (id: string) => [id, "", "", "نام", "0912", "", "", "متن", "sent", "", "2024-01-01T00:00:00.000Z"];
  const insert =
    "INSERT INTO sms_history (id, customerId, invoiceId, customerName, phone, templateId, templateTitle, text, status, error, sentAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

  it.each([
    { name: "a transaction that succeeds keeps every write", fail: false, kept: ["a", "b"] },
    { name: "a transaction that fails keeps none", fail: true, kept: [] },
  ])("$name", async ({ fail, kept }) => {
    const db = await getDb();
    const run = db.transaction(async (tx) => {
      await tx.write(insert, sms("a"));
      await tx.execute(insert, sms("b"));
      if (fail) throw new Error("stop");
    });
    if (fail) await expect(run).rejects.toThrow("stop");
    else await run;
    expect(memoryTable("sms_history").map((row) => row.id)).toEqual(kept);
  });

  it("undoes only a failed part, rows changed in place included", async () => {
    const db = await getDb();
    await db.write(insert, sms("a"));
    const before = memoryTable("sms_history").map((row) => ({ ...row }));
    await db.transaction(async (tx) => {
      await expect(
        tx.part(async () => {
          memoryTable("sms_history")[0]!.status = "changed";
          await tx.write(insert, sms("b"));
          throw new Error("part fails");
        }),
      ).rejects.toThrow("part fails");
    });
    expect(memoryTable("sms_history")).toEqual(before);
  });
});

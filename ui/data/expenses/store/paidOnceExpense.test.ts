import { describe, expect, it } from "vitest";
import { getDb } from "../../db/sharedConnection";
import { toPersianDigits as fa } from "../../format/digits";
import { useHost } from "../../testing/hostFixture";
import { buildExpenseOccurrences } from "../payments";
import { addExpense, getExpensePayments, getExpenses, saveExpensePaidInCash } from "./index";

useHost();

const once = { title: "تعمیر کولر", amount: 750, type: "once", startDate: fa("1403/05/12"), currency: "IRT" };

describe("a one-off expense saved as paid", () => {
  it("is stored with one cash payment of its whole amount on its due date", async () => {
    const expense = await saveExpensePaidInCash(null, once, fa("1403/05/20"));
    expect(expense).toMatchObject({ type: "once", amount: 750 });
    const payments = await getExpensePayments(expense!.id);
    expect(payments).toMatchObject([{ dueDate: fa("1403/05/12"), amount: 750, method: "cash", paymentDate: fa("1403/05/20"), note: "" }]);
    const [occurrence] = buildExpenseOccurrences([expense!], payments, {});
    expect(occurrence?.isPaid).toBe(true);
  });

  it("stores neither the expense nor the payment when the payment cannot be written", async () => {
    const before = (await getExpenses()).length;
    const db = await getDb();
    await db.execute("ALTER TABLE expense_payments RENAME TO expense_payments_away");
    try {
      await expect(saveExpensePaidInCash(null, { ...once, title: "بی‌پرداخت" }, fa("1403/05/20"))).rejects.toThrow();
    } finally {
      await db.execute("ALTER TABLE expense_payments_away RENAME TO expense_payments");
    }
    const after = await getExpenses();
    expect(after).toHaveLength(before);
    expect(after.some((e) => e.title === "بی‌پرداخت")).toBe(false);
  });

  it("on an edit, updates the expense and pays it together; an unknown id changes nothing", async () => {
    const unpaid = await addExpense({ ...once, title: "سرویس" });
    const edited = await saveExpensePaidInCash(unpaid.id, { startDate: fa("1403/05/15") }, fa("1403/05/21"));
    expect(edited).toMatchObject({ id: unpaid.id, startDate: fa("1403/05/15") });
    expect((await getExpensePayments(unpaid.id)).map((p) => [p.dueDate, p.amount])).toEqual([[fa("1403/05/15"), 750]]);
    expect(await saveExpensePaidInCash("no-such", once, fa("1403/05/20"))).toBeNull();
    expect(await getExpensePayments("no-such")).toEqual([]);
  });
});

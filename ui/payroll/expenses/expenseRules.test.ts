// The expenses page's derived lists, form checks and payment rules, over plain records.
import { describe, expect, it } from "vitest";
import type { Expense, ExpensePayment } from "../../data/expenses";
import { toPersianDigits as fa } from "../../data/format/digits";
import { checkExpenseForm, emptyExpenseForm, type ExpenseFormValues } from "./expenseForm";
import { buildExpenseLists, filterPending, listedExpenses, stepMonth, withCurrentPayments } from "./expenseLists";
import { initialPaymentForm, paymentProblem, paymentStanding } from "./paymentRules";

const TODAY = fa("1403/05/20");

function expense(fields: Partial<Expense>): Expense {
  return {
    id: "e1",
    title: "اجاره",
    category: "",
    description: "",
    amount: 200,
    currency: "IRT",
    type: "monthly",
    interval: 1,
    startDate: fa("1403/01/01"),
    endDate: "",
    dueDay: null,
    remindDays: 3,
    isActive: 1,
    createdAt: "",
    updatedAt: "",
    ...fields,
  };
}

function payment(fields: Partial<ExpensePayment>): ExpensePayment {
  return {
    id: `p${Math.random()}`,
    expenseId: "e1",
    dueDate: "",
    amount: 0,
    currency: "IRT",
    paymentDate: TODAY,
    method: "cash",
    note: "",
    chequeId: null,
    chequeNumber: null,
    isSubmitted: 0,
    createdAt: "",
    ...fields,
  };
}

describe("the derived lists", () => {
  it("keeps in the pending tab what is overdue within a year or due soon, inactive expenses included", () => {
    const lists = buildExpenseLists(
      [
        expense({ id: "old", startDate: fa("1401/01/10"), endDate: fa("1402/04/30") }),
        expense({ id: "rent", startDate: fa("1403/04/10"), isActive: 0 }),
        expense({ id: "soon", type: "once", startDate: fa("1403/05/22"), remindDays: 0 }),
        expense({ id: "later", type: "once", startDate: fa("1403/06/20") }),
      ],
      [payment({ expenseId: "rent", dueDate: fa("1403/04/10"), amount: 200 })],
      TODAY,
      { y: 1403, m: 5 },
    );
    // "old" ended more than 365 days before today; the rent's 4th month is paid.
    expect(lists.pending.map((o) => [o.expenseId, o.dueDate, o.status])).toEqual([
      ["rent", fa("1403/05/10"), "overdue"],
      ["soon", fa("1403/05/22"), "upcoming"],
    ]);
    expect(lists.overdueCount).toBe(1);
    expect(lists.month.map((o) => o.expenseId)).toEqual(["rent", "soon"]);
    expect(lists.summary).toEqual([{ currency: "IRT", total: 400, paid: 0, remaining: 400, count: 2 }]);
    expect(lists.nextToPay.get("rent")?.dueDate).toBe(fa("1403/05/10"));
    expect(lists.nextToPay.get("later")?.dueDate).toBe(fa("1403/06/20"));
    expect(filterPending(lists.pending, "upcoming").map((o) => o.expenseId)).toEqual(["soon"]);
  });

  it("an overdue date more than 365 days back drops out of the pending tab", () => {
    const lists = buildExpenseLists([expense({ type: "once", startDate: fa("1402/05/19") })], [], TODAY, { y: 1403, m: 5 });
    expect(lists.pending).toEqual([]);
    const kept = buildExpenseLists([expense({ type: "once", startDate: fa("1402/05/21") })], [], TODAY, { y: 1403, m: 5 });
    expect(kept.pending.map((o) => o.status)).toEqual(["overdue"]);
  });

  it("steps months through the month index and searches title, category and description", () => {
    expect(stepMonth({ y: 1403, m: 12 }, 1)).toEqual({ y: 1404, m: 1 });
    expect(stepMonth({ y: 1403, m: 1 }, -1)).toEqual({ y: 1402, m: 12 });
    const all = [
      expense({ id: "a", title: "Rent" }),
      expense({ id: "b", category: "قبوض", isActive: 0 }),
      expense({ id: "c", description: "برق" }),
    ];
    expect(listedExpenses(all, "rent", false).map((e) => e.id)).toEqual(["a"]);
    expect(listedExpenses(all, "قبوض", false).map((e) => e.id)).toEqual(["b"]);
    expect(listedExpenses(all, "", true).map((e) => e.id)).toEqual(["a", "c"]);
  });
});

describe("the expense form", () => {
  const form = (fields: Partial<ExpenseFormValues>): ExpenseFormValues => ({
    ...emptyExpenseForm("IRT", TODAY),
    title: "اجاره",
    amount: "200",
    ...fields,
  });

  it.each<[string, Partial<ExpenseFormValues>, string]>([
    ["an empty title", { title: "  " }, "عنوان هزینه را وارد کنید"],
    ["no amount", { amount: "" }, "مبلغ هزینه را وارد کنید"],
    ["an amount of 0", { amount: "0" }, "مبلغ هزینه را وارد کنید"],
    ["no start date", { startDate: "" }, "تاریخ شروع را وارد کنید"],
    [
      "an end in an earlier month",
      { startDate: fa("1403/05/10"), endDate: fa("1403/04/30") },
      "تاریخ پایان نمی\u200cتواند قبل از تاریخ شروع باشد",
    ],
  ])("refuses %s", (_name, fields, message) => {
    expect(checkExpenseForm(form(fields))).toEqual({ ok: false, message });
  });

  it("accepts an end earlier in the start's month and warns of a due day before the start day", () => {
    const check = checkExpenseForm(
      form({ startDate: fa("1403/05/20"), endDate: fa("1403/05/05"), dueDay: "5", interval: "0", title: " اجاره " }),
    );
    expect(check).toMatchObject({
      ok: true,
      record: { title: "اجاره", dueDay: 5, interval: 1, endDate: fa("1403/05/05") },
      warning: "روز سررسید (۵) قبل از روز شروع (۲۰) است؛ اولین سررسید در ماه بعد ایجاد می\u200cشود.",
    });
  });

  it("drops a one-off expense's schedule fields and bounds the due day", () => {
    expect(checkExpenseForm(form({ type: "once", interval: "4", dueDay: "9", remindDays: "7", endDate: fa("1404/01/01") }))).toMatchObject({
      ok: true,
      record: { interval: 1, dueDay: null, remindDays: 0, endDate: "" },
      warning: null,
    });
    expect(checkExpenseForm(form({ dueDay: "45" }))).toMatchObject({ record: { dueDay: 31 } });
  });
});

describe("the payment rules", () => {
  const [occurrence] = buildExpenseLists([expense({ type: "once", startDate: TODAY })], [], TODAY, { y: 1403, m: 5 }).month;

  it("a pending cheque of 150 on 200 with 50 paid blocks; once collected the date is paid", () => {
    const cash = payment({ dueDate: TODAY, amount: 50 });
    const cheque = payment({ dueDate: TODAY, amount: 150, method: "cheque", chequeId: "c1" });
    const now = withCurrentPayments(occurrence!, [cash, cheque]);
    const standing = paymentStanding(now);
    expect(standing).toMatchObject({ remaining: 150, pendingSum: 150, blocks: true, cover: "remaining" });
    const values = initialPaymentForm(now, standing, TODAY);
    expect(values.amount).toBe("150");
    expect(paymentProblem(now, values, standing)).toBe("برای این سررسید چک وصول\u200cنشده\u200cای دارید؛ ابتدا آن را وصول یا حذف کنید");
    const collected = withCurrentPayments(occurrence!, [cash, { ...cheque, isSubmitted: 1 }]);
    expect(collected).toMatchObject({ isPaid: true, paidAmount: 200 });
    expect(paymentStanding(collected)).toMatchObject({ remaining: 0, blocks: false, cover: null });
  });

  it("a cheque short of what remains does not block; the checks come in order", () => {
    const now = withCurrentPayments(occurrence!, [payment({ dueDate: TODAY, amount: 50, method: "cheque", chequeId: "c2" })]);
    const standing = paymentStanding(now);
    expect(standing).toMatchObject({ remaining: 200, blocks: false, cover: "part" });
    const values = initialPaymentForm(now, standing, TODAY);
    expect(paymentProblem(null, values, standing)).toBe("سررسیدی برای این هزینه یافت نشد");
    expect(paymentProblem(now, { ...values, amount: "0" }, standing)).toBe("مبلغ پرداخت را وارد کنید");
    expect(paymentProblem(now, { ...values, paymentDate: "" }, standing)).toBe("تاریخ پرداخت را وارد کنید");
    expect(paymentProblem(now, { ...values, method: "cheque" }, standing)).toBe("تاریخ سررسید چک را وارد کنید");
    expect(paymentProblem(now, values, standing)).toBeNull();
  });
});

import { describe, expect, it } from "vitest";
import { toPersianDigits as fa } from "../format/digits";
import {
  buildExpenseOccurrences,
  getPendingExpenseChequePayments,
  isExpensePaymentCounted,
  sumCountedExpensePayments,
  sumPendingExpenseCheques,
  summarizeOccurrencesByCurrency,
} from "./payments";
import type { ExpensePaymentInput, ExpenseScheduleInput } from "./types";

const rent: ExpenseScheduleInput = { id: "rent", title: "اجاره", amount: 200, startDate: "۱۴۰۳/۰۱/۰۱" };
const due = fa("1403/01/01");
const pay = (id: string, amount: number, extra: Partial<ExpensePaymentInput> = {}): ExpensePaymentInput => ({
  id,
  expenseId: "rent",
  dueDate: due,
  amount,
  method: "cash",
  paymentDate: fa("1403/01/02"),
  ...extra,
});
const first = (expense: ExpenseScheduleInput, payments: ExpensePaymentInput[]) =>
  buildExpenseOccurrences([expense], payments, { maxCount: 1 })[0]!;

describe("counted payments", () => {
  it.each([
    [pay("a", 1), true],
    [pay("a", 1, { method: "cheque", chequeId: "c1", isSubmitted: 0 }), false],
    [pay("a", 1, { method: "cheque", chequeId: "c1", isSubmitted: 1 }), true],
    [pay("a", 1, { method: "cheque", chequeId: null }), true],
    [null, false],
  ])("%o counts: %s", (payment, counted) => {
    expect(isExpensePaymentCounted(payment)).toBe(counted);
  });

  it("an issued cheque counts only once collected", () => {
    const cheque = pay("b", 50, { method: "cheque", chequeId: "c1", isSubmitted: 0, paymentDate: fa("1403/01/03") });
    const payments = [pay("a", 100), cheque, pay("c", 30, { paymentDate: fa("1403/01/04") })];
    const before = first(rent, payments);
    expect(before).toMatchObject({ paidAmount: 130, pendingChequeAmount: 50, isPaid: false, isPartial: true });
    expect(before.payments.map((p) => p.id)).toEqual(["c", "b", "a"]);
    expect(getPendingExpenseChequePayments(payments)).toEqual([cheque]);

    const after = first(rent, [pay("a", 100), { ...cheque, isSubmitted: 1 }, pay("c", 30)]);
    expect(after).toMatchObject({ paidAmount: 180, pendingChequeAmount: 0, isPaid: false, isPartial: true });
    expect(first(rent, [...payments, pay("d", 70)]).isPaid).toBe(true);
  });

  it("sums skip unreadable amounts and ignore order", () => {
    const list = [pay("a", 10), { ...pay("b", 0), amount: "x" }, null, pay("c", 5, { method: "cheque", chequeId: "q" })];
    expect(sumCountedExpensePayments(list)).toBe(10);
    expect(sumCountedExpensePayments([...list].reverse())).toBe(10);
    expect(sumPendingExpenseCheques(list)).toBe(5);
  });
});

describe("paid and partial", () => {
  it.each([
    ["an occurrence of 0 without payments", { amount: 0 }, [], false, false],
    ["an occurrence of 0 with a payment of 0", { amount: 0 }, [pay("a", 0)], true, false],
    ["fractional payments whose float sum falls short", { amount: 0.8 }, [pay("a", 0.7), pay("b", 0.1)], true, false],
    ["an amount with a third decimal", { amount: 100.004 }, [pay("a", 100)], true, false],
    ["one cent short", { amount: 100 }, [pay("a", 99.99)], false, true],
  ])("%s", (_name, change, payments, isPaid, isPartial) => {
    expect(first({ ...rent, ...change }, payments)).toMatchObject({ isPaid, isPartial });
  });
});

describe("joining payments to occurrences", () => {
  it("joins by the exact due-date text, per expense, and orders all by due date", () => {
    const power: ExpenseScheduleInput = { id: "power", title: "برق", amount: 50, startDate: "۱۴۰۳/۰۱/۱۵" };
    const payments = [
      pay("p1", 50, { expenseId: "power", dueDate: fa("1403/02/15"), paymentDate: "", createdAt: "2024-05-05T10:00:00Z" }),
      pay("r1", 200, { dueDate: fa("1403/02/01") }),
      pay("lost", 200, { dueDate: "1403/03/01" }),
    ];
    const list = buildExpenseOccurrences([rent, power], payments, { maxCount: 3 });
    expect(list.map((o) => o.key)).toEqual(
      ["rent::1403/01/01", "power::1403/01/15", "rent::1403/02/01", "power::1403/02/15", "rent::1403/03/01", "power::1403/03/15"].map(fa),
    );
    expect(list.filter((o) => o.isPaid).map((o) => o.key)).toEqual([fa("rent::1403/02/01"), fa("power::1403/02/15")]);
    expect(list.find((o) => o.key === fa("rent::1403/03/01"))?.payments).toEqual([]);
  });

  it("summarises per currency without negative remainders", () => {
    const dollars: ExpenseScheduleInput = { id: "host", title: "سرور", amount: 10, currency: "USD", startDate: "1403/01/01" };
    const list = buildExpenseOccurrences([rent, dollars], [pay("a", 250), pay("b", 4, { expenseId: "host" })], { maxCount: 2 });
    expect(summarizeOccurrencesByCurrency(list)).toEqual([
      { currency: "IRT", total: 400, paid: 250, remaining: 200, count: 2 },
      { currency: "USD", total: 20, paid: 4, remaining: 16, count: 2 },
    ]);
  });
});

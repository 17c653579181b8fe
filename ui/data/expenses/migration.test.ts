import { describe, expect, it } from "vitest";
import { toPersianDigits as fa } from "../format/digits";
import { buildPaymentDateMigration } from "./migration";
import { buildExpenseOccurrences } from "./payments";
import type { ExpensePaymentInput, ExpenseScheduleInput } from "./types";

const oldRent: ExpenseScheduleInput = { id: "rent", title: "اجاره", amount: 100, startDate: fa("1403/01/01"), dueDay: 10 };
const payment = (id: string, dueDate: string, expenseId = "rent"): ExpensePaymentInput => ({
  id,
  expenseId,
  dueDate: fa(dueDate),
  amount: 100,
  method: "cash",
});
const moves = (next: ExpenseScheduleInput, payments: ExpensePaymentInput[], old = oldRent) =>
  buildPaymentDateMigration(old, { ...old, ...next }, payments).map((m) => [m.id, m.to]);

describe("buildPaymentDateMigration", () => {
  it("moves a payment from the old due day to the new one of the same month", () => {
    expect(moves({ dueDay: 20 }, [payment("a", "1403/01/10"), payment("b", "1403/03/10")])).toEqual([
      ["a", fa("1403/01/20")],
      ["b", fa("1403/03/20")],
    ]);
  });

  it("keeps two payments of one occurrence together on one new date", () => {
    const payments = [payment("a", "1403/02/10"), payment("b", "1403/02/10")];
    expect(moves({ dueDay: 20 }, payments)).toEqual([
      ["a", fa("1403/02/20")],
      ["b", fa("1403/02/20")],
    ]);
    const newRent = { ...oldRent, dueDay: 20 };
    const moved = payments.map((p) => ({ ...p, dueDate: fa("1403/02/20") }));
    const [, second] = buildExpenseOccurrences([newRent], moved, { maxCount: 3 });
    expect(second).toMatchObject({ dueDate: fa("1403/02/20"), paidAmount: 200, isPaid: true });
  });

  it("does not give a date that already holds payments to another occurrence", () => {
    expect(moves({ dueDay: 20 }, [payment("kept", "1403/02/20"), payment("a", "1403/02/10")])).toEqual([["a", fa("1403/03/20")]]);
  });

  it("falls back to the last free date, and leaves a payment where it is when none is free", () => {
    const shorter = { dueDay: 20, endDate: fa("1403/02/25") };
    expect(moves(shorter, [payment("late", "1403/03/10")])).toEqual([["late", fa("1403/02/20")]]);
    expect(moves(shorter, [payment("a", "1403/01/10"), payment("b", "1403/02/10"), payment("c", "1403/03/10")])).toEqual([
      ["a", fa("1403/01/20")],
      ["b", fa("1403/02/20")],
    ]);
  });

  it("moves the payments of a one-off expense to its new date", () => {
    const once: ExpenseScheduleInput = { id: "rent", title: "تعمیر", amount: 100, type: "once", startDate: fa("1403/05/05") };
    expect(moves({ startDate: fa("1403/05/09") }, [payment("a", "1403/05/05"), payment("b", "1403/05/05")], once)).toEqual([
      ["a", fa("1403/05/09")],
      ["b", fa("1403/05/09")],
    ]);
  });

  it.each([
    ["an unchanged schedule (a title edit)", { title: "اجاره جدید" }, [payment("a", "1403/01/10")]],
    ["payments of another expense", { dueDay: 20 }, [payment("a", "1403/01/10", "power")]],
    ["no payments", { dueDay: 20 }, []],
    ["an emptied start date", { dueDay: 20, startDate: "" }, [payment("a", "1403/01/10")]],
  ])("moves nothing for %s", (_name, next, payments) => {
    expect(moves(next, payments)).toEqual([]);
  });

  it("answers the old date of every move", () => {
    expect(buildPaymentDateMigration(oldRent, { ...oldRent, dueDay: 20 }, [payment("a", "1403/01/10")])).toEqual([
      { id: "a", from: fa("1403/01/10"), to: fa("1403/01/20") },
    ]);
  });
});

import { describe, expect, it } from "vitest";
import { toPersianDigits as fa } from "../format/digits";
import { addJalaliDays, jalaliMonthLength } from "./dateToolkit";
import { expandExpenseOccurrences, isDueDayBeforeStartDay } from "./schedule";
import type { ExpenseScheduleInput } from "./types";

const base: ExpenseScheduleInput = { id: "e1", title: "اجاره دفتر", category: "اداری", amount: 1000, startDate: "۱۴۰۳/۰۱/۰۱" };
const dates = (expense: ExpenseScheduleInput, window = {}) =>
  expandExpenseOccurrences({ ...base, ...expense }, window).map((o) => o.dueDate);

describe("monthly schedules", () => {
  it("skips a first due day that falls before the start", () => {
    const expense = { ...base, startDate: "۱۴۰۳/۰۱/۲۰", dueDay: 5 };
    expect(dates(expense, { maxCount: 2 })).toEqual([fa("1403/02/05"), fa("1403/03/05")]);
    expect(isDueDayBeforeStartDay(expense)).toBe(true);
  });

  it.each([
    [{ type: "monthly", startDate: "1403/01/10", dueDay: 25 }, false],
    [{ type: "yearly", startDate: "1403/01/10", dueDay: 5 }, true],
    [{ type: "weekly", startDate: "1403/01/10", dueDay: 5 }, false],
    [{ type: "once", startDate: "1403/01/10", dueDay: 5 }, false],
    [{ type: "monthly", startDate: "1403/01/10", dueDay: 0 }, false],
  ])("isDueDayBeforeStartDay(%o) is %s", (expense, expected) => {
    expect(isDueDayBeforeStartDay(expense)).toBe(expected);
  });

  it("puts due day 31 on the last day of the shorter months 7 to 12", () => {
    const got = dates({ startDate: "۱۴۰۳/۰۱/۰۱", dueDay: 31, endDate: "۱۴۰۴/۱۲/۲۹" }).filter((d) => d >= fa("1403/07"));
    expect(got.slice(0, 6)).toEqual(["07", "08", "09", "10", "11"].map((m) => fa(`1403/${m}/30`)).concat(fa("1403/12/30")));
    expect(got.at(-1)).toBe(fa("1404/12/29"));
  });

  it("with interval 2 starts at the first step that reaches the window", () => {
    const got = dates({ startDate: "۱۴۰۳/۰۱/۱۰", interval: 2 }, { from: "۱۴۰۳/۰۶/۰۱", to: "۱۴۰۳/۱۲/۳۰" });
    expect(got).toEqual([fa("1403/07/10"), fa("1403/09/10"), fa("1403/11/10")]);
  });

  it.each([
    [{}, 500],
    [{ maxCount: 0 }, 500],
    [{ maxCount: 12 }, 12],
    [{ maxCount: 12, from: "۱۴۱۰/۰۱/۰۱" }, 12],
  ])("an open-ended expense gives exactly maxCount occurrences (window %o)", (window, count) => {
    const got = dates({}, window);
    expect(got).toHaveLength(count);
    expect(new Set(got).size).toBe(count);
  });

  it("keeps both ends inclusive", () => {
    expect(dates({ endDate: "1403/03/01" })).toEqual([fa("1403/01/01"), fa("1403/02/01"), fa("1403/03/01")]);
    expect(dates({}, { from: "1403/02/01", to: "1403/03/01" })).toEqual([fa("1403/02/01"), fa("1403/03/01")]);
  });
});

describe("yearly, weekly and one-off schedules", () => {
  it("a yearly expense started on 30 Esfand falls on the 29th in common years", () => {
    const got = dates({ type: "yearly", startDate: "۱۴۰۳/۱۲/۳۰" }, { maxCount: 6 });
    expect(got).toEqual([1403, 1404, 1405, 1406, 1407, 1408].map((y) => fa(`${y}/12/${jalaliMonthLength(y, 12)}`)));
    expect(got[0]).toBe(fa("1403/12/30"));
    expect(got[1]).toBe(fa("1404/12/29"));
  });

  it("a weekly walk is bounded by its step limit, not by the window", () => {
    const got = dates({ type: "weekly", startDate: "1403/01/01" }, { to: "1420/01/01" });
    expect(got[0]).toBe("1403/01/01");
    expect(got[1]).toBe(fa("1403/01/08"));
    expect(got).toHaveLength(510);
    expect(got.at(-1)).toBe(addJalaliDays("1403/01/01", 509 * 7));
  });

  it("a weekly walk stops at the end date and ignores the due day", () => {
    expect(dates({ type: "weekly", interval: 2, dueDay: 20, endDate: "1403/02/01" })).toEqual([
      "۱۴۰۳/۰۱/۰۱",
      fa("1403/01/15"),
      fa("1403/01/29"),
    ]);
  });

  it("a one-off expense has its one due date", () => {
    expect(dates({ type: "once", startDate: "۱۴۰۳/۰۵/۰۹" })).toEqual([fa("1403/05/09")]);
  });
});

describe("occurrence fields", () => {
  it("copies and normalises the expense", () => {
    const [occurrence] = expandExpenseOccurrences(
      { id: "x", title: "برق", amount: "abc", type: "quarterly", interval: 0, remindDays: -2, startDate: "1403/01/05" },
      { maxCount: 1 },
    );
    expect(occurrence).toEqual({
      key: `x::${fa("1403/01/05")}`,
      expenseId: "x",
      title: "برق",
      category: "",
      dueDate: fa("1403/01/05"),
      amount: 0,
      currency: "IRT",
      type: "monthly",
      interval: 1,
      remindDays: 0,
    });
    expect(expandExpenseOccurrences({ ...base, remindDays: null }, { maxCount: 1 })[0]?.remindDays).toBe(3);
  });

  it.each([null, { ...base, startDate: "" }, { ...base, startDate: "1403/13/01" }])("nothing for %o", (expense) => {
    expect(expandExpenseOccurrences(expense)).toEqual([]);
  });
});

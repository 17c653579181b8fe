import { describe, expect, it } from "vitest";
import { toPersianDigits as fa } from "../format/digits";
import { buildReminderText, expenseReminderId, getOccurrenceStatus } from "./reminders";

const today = fa("1403/05/10");
const occurrence = (dueDate: string, isPaid = false) => ({
  dueDate: fa(dueDate),
  isPaid,
  title: "اجاره",
  amount: 1200000,
  currency: "IRT",
});

describe("getOccurrenceStatus", () => {
  it.each([
    ["1403/05/01", true, 3, "paid"],
    ["1403/05/09", false, 3, "overdue"],
    ["1403/05/10", false, 3, "today"],
    ["1403/05/13", false, 3, "upcoming"],
    ["1403/05/14", false, 3, "future"],
    ["1403/05/11", false, 0, "future"],
    ["1403/06/01", false, 30, "upcoming"],
    ["bad", false, 3, "future"],
  ])("due %s, paid %s, remind %i days: %s", (dueDate, isPaid, remindDays, status) => {
    expect(getOccurrenceStatus(occurrence(dueDate, isPaid), today, remindDays)).toBe(status);
  });

  it("reads the three-day default and answers future without an occurrence", () => {
    expect(getOccurrenceStatus(occurrence("1403/05/13"), today)).toBe("upcoming");
    expect(getOccurrenceStatus(null, today)).toBe("future");
  });
});

describe("buildReminderText", () => {
  it.each([
    ["1403/05/05", 2, "هزینه «اجاره» به مبلغ ۱٬۲۰۰٬۰۰۰ تومان معوق شده است (۵ روز گذشته) (۲ نوبت پرداخت‌نشده)."],
    ["1403/05/05", 1, "هزینه «اجاره» به مبلغ ۱٬۲۰۰٬۰۰۰ تومان معوق شده است (۵ روز گذشته)."],
    ["1403/05/10", 1, "سررسید هزینه «اجاره» به مبلغ ۱٬۲۰۰٬۰۰۰ تومان امروز است."],
    ["1403/05/12", 1, "سررسید هزینه «اجاره» به مبلغ ۱٬۲۰۰٬۰۰۰ تومان تا ۲ روز دیگر است."],
    ["", 1, "هزینه «اجاره»"],
  ])("due %s with %i unpaid", (dueDate, unpaid, text) => {
    expect(buildReminderText(occurrence(dueDate), today, unpaid)).toBe(text);
  });

  it("names the notification after the expense and the due date", () => {
    expect(expenseReminderId("e1", fa("1403/05/05"))).toBe(`expense-due-e1-${fa("1403/05/05")}`);
  });
});

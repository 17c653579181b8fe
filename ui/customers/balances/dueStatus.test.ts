import { describe, expect, it } from "vitest";
import { dueStatus } from "./dueStatus";

describe("the due status", () => {
  it.each<[string, string | null, string, boolean, string]>([
    ["collected before anything else", "۱۴۰۳/۰۱/۰۱", "۱۴۰۳/۰۵/۰۱", true, "collected"],
    ["a day in the past", "۱۴۰۳/۰۴/۳۱", "۱۴۰۳/۰۵/۰۱", false, "overdue"],
    ["no due date", null, "۱۴۰۳/۰۵/۰۱", false, "overdue"],
    ["an unreadable due date", "بعدا", "۱۴۰۳/۰۵/۰۱", false, "overdue"],
    ["today", "۱۴۰۳/۰۵/۰۱", "۱۴۰۳/۰۵/۰۱", false, "upcoming"],
    ["7 days ahead", "۱۴۰۳/۰۵/۰۸", "۱۴۰۳/۰۵/۰۱", false, "upcoming"],
    ["8 days ahead", "۱۴۰۳/۰۵/۰۹", "۱۴۰۳/۰۵/۰۱", false, "pending"],
    // Esfand 1403 has 30 days: 1403/12/29 to 1404/01/05 is seven days.
    ["across the year end, in Latin digits and dashes", "1404-01-05", "۱۴۰۳/۱۲/۲۹", false, "upcoming"],
    ["a 31-day month counted truly", "۱۴۰۳/۰۲/۰۵", "۱۴۰۳/۰۱/۲۹", false, "upcoming"],
    ["a 31-day month, one day more", "۱۴۰۳/۰۲/۰۷", "۱۴۰۳/۰۱/۲۹", false, "pending"],
  ])("%s", (_name, due, today, collected, expected) => {
    expect(dueStatus(due, today, collected)).toBe(expected);
  });
});

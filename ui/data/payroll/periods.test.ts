import { describe, expect, it } from "vitest";
import { addPeriods, monthBounds, periodLabel, periodYear, toPeriod } from "./periods";

describe("payroll periods", () => {
  it.each([
    ["۱۴۰۳/۵/۱۷", "1403/05/01"],
    ["1403-12-30", "1403/12/01"],
    ["", ""],
    ["1403/13/01", ""],
  ])("toPeriod(%s) is %s", (date, period) => {
    expect(toPeriod(date)).toBe(period);
  });

  it.each([
    ["1403/11/01", 3, "1404/02/01"],
    ["1403/01/01", -1, "1402/12/01"],
    ["1403/05/01", 0, "1403/05/01"],
    ["x", 1, ""],
  ])("addPeriods(%s, %i) is %s", (period, n, expected) => {
    expect(addPeriods(period, n)).toBe(expected);
  });

  it.each([
    ["1403/12/01", { start: "1403/12/01", end: "1403/12/30" }],
    ["1404/12/01", { start: "1404/12/01", end: "1404/12/29" }],
    ["1404/07/01", { start: "1404/07/01", end: "1404/07/30" }],
    ["5000/12/01", { start: "5000/12/01", end: "5000/12/30" }],
    ["", null],
  ])("monthBounds(%s)", (period, bounds) => {
    expect(monthBounds(period)).toEqual(bounds);
  });

  it("names a period and reads its year", () => {
    expect(periodLabel("1403/05/01")).toBe("مرداد ۱۴۰۳");
    expect(periodLabel("bad")).toBe("");
    expect(periodYear("۱۴۰۳/۰۵/۰۱")).toBe(1403);
    expect(periodYear(null)).toBeNull();
  });
});

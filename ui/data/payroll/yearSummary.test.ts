import { describe, expect, it } from "vitest";
import { buildYearSummary, payrollYearsOf } from "./yearSummary";
import type { PayrollItemSummaryInput } from "./types";

const item = (id: string, kind: string, period: string, status: string, gross: number, currency = "IRT"): PayrollItemSummaryInput => ({
  id,
  kind,
  period,
  status,
  currency,
  gross,
  insuranceEmployee: gross / 10,
  tax: gross / 20,
  net: gross - gross / 10 - gross / 20,
});

const items = [
  item("m1", "monthly", "1403/01/01", "saved", 1_000_000),
  item("m2", "monthly", "1403/02/01", "paid", 1_000_001 * 20),
  item("m2b", "monthly", "1403/02/01", "saved", 0),
  item("d3", "monthly", "1403/03/01", "draft", 5_000_000),
  item("a2", "advance", "1403/02/01", "saved", 300_000),
  item("b12", "bonus", "1403/12/01", "paid", 4_000_000),
  item("s06", "senovatat", "1403/06/01", "saved", 2_000_000),
  item("usd", "monthly", "1403/04/01", "saved", 100, "USD"),
  item("old", "monthly", "1402/12/01", "paid", 900_000),
];

describe("buildYearSummary", () => {
  const summary = buildYearSummary(items, { year: 1403, currency: "IRT" })!;

  it("sums monthly slips and advances per month; drafts count as no slip", () => {
    expect(summary.months).toHaveLength(12);
    expect(summary.months[0]).toEqual({
      period: "1403/01/01",
      label: "فروردین",
      gross: 1_000_000,
      insuranceEmployee: 100_000,
      tax: 50_000,
      net: 850_000,
      advance: 0,
      hasSlip: true,
      isPaid: false,
    });
    expect(summary.months[1]).toMatchObject({ gross: 20_000_020, advance: 300_000, hasSlip: true, isPaid: false });
    expect(summary.months[2]).toMatchObject({ gross: 0, hasSlip: false, isPaid: false });
    expect(summary.months[3]).toMatchObject({ hasSlip: false });
  });

  it("lists the one-off slips by period with their labels", () => {
    expect(summary.oneOffs.map((o) => [o.id, o.label, o.isPaid])).toEqual([
      ["s06", "سنوات — شهریور ۱۴۰۳", false],
      ["b12", "عیدی — اسفند ۱۴۰۳", true],
    ]);
  });

  it("totals the year", () => {
    expect(summary.totals).toMatchObject({
      months: { gross: 21_000_020 },
      oneOff: { gross: 6_000_000, tax: 300_000 },
      year: { gross: 27_000_020 },
      advance: 300_000,
      workedMonths: 2,
      averageGross: 10_500_010,
    });
    expect(summary.currency).toBe("IRT");
  });

  it("takes every currency when none is given, and refuses a year that is not a number", () => {
    expect(buildYearSummary(items, { year: "1403" })!.months[3]).toMatchObject({ gross: 100, hasSlip: true });
    expect(buildYearSummary(items, { year: "سال" })).toBeNull();
    expect(buildYearSummary([], { year: 1403 })!.totals.averageGross).toBe(0);
  });
});

describe("payrollYearsOf", () => {
  it("lists the distinct years, newest first", () => {
    expect(payrollYearsOf([...items, null, item("x", "monthly", "", "saved", 1)])).toEqual([1403, 1402]);
  });
});

import { describe, expect, it } from "vitest";
import { calculatorPlan, freshInputs } from "./calculatorInputs";
import { planCapacity, planPages, rowsFitting } from "./planPages";

const inputs = (fields: Partial<ReturnType<typeof freshInputs>>) => ({ ...freshInputs("fa", "IRT"), ...fields });

describe("the printed plan's pages", () => {
  it.each([
    { paper: "A4", first: 33, next: 39 },
    { paper: "A5", first: 20, next: 26 },
  ] as const)("holds $first rows on the first $paper page and $next on the others", ({ paper, first, next }) => {
    expect(planCapacity(paper)).toEqual({ first, next });
  });

  it.each([
    { height: 0, rows: 4 },
    { height: 6.6448 * 3, rows: 4 },
    { height: 6.6448 * 10 + 1, rows: 10 },
  ])("fits $rows rows in $height mm", ({ height, rows }) => {
    expect(rowsFitting(height)).toBe(rows);
  });

  it.each([
    { name: "price 0: one empty page", fields: { cashPrice: 0 }, paper: "A4", sizes: [0] },
    { name: "40 rows on A4: 33 then 7", fields: { cashPrice: 40_000_000, installmentCount: 40 }, paper: "A4", sizes: [33, 7] },
    { name: "12 rows on A5: one page", fields: { cashPrice: 12_000_000, installmentCount: 12 }, paper: "A5", sizes: [12] },
    { name: "60 rows on A5: 20, 26, 14", fields: { cashPrice: 60_000_000, installmentCount: 60 }, paper: "A5", sizes: [20, 26, 14] },
  ] as const)("$name", ({ fields, paper, sizes }) => {
    const plan = calculatorPlan(inputs(fields), "fa");
    const pages = planPages(plan.installments, paper);
    expect(pages.map((p) => p.length)).toEqual(sizes);
    expect(pages.flat().map((r) => r.number)).toEqual(plan.installments.map((_, i) => i + 1));
  });

  it("numbers rows without a number by their place", () => {
    const pages = planPages(
      [
        { dueDate: "۱۴۰۳/۰۱/۰۱", amount: 5 },
        { number: 0, dueDate: "", amount: 6 },
      ],
      "A5",
    );
    expect(pages[0]!.map((r) => r.number)).toEqual([1, 2]);
  });

  it("runs a plan from 1403/11/10 over 12 months from 1403/12/10 to 1404/11/10", () => {
    const plan = calculatorPlan(inputs({ cashPrice: 12_000_000, startDate: "۱۴۰۳/۱۱/۱۰" }), "fa");
    const dates = plan.installments.map((r) => r.dueDate);
    expect([dates.length, dates[0], dates.at(-1)]).toEqual([12, "۱۴۰۳/۱۲/۱۰", "۱۴۰۴/۱۱/۱۰"]);
  });
});

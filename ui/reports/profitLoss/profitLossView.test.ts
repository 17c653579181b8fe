import { describe, expect, it } from "vitest";
import { expenseRows, grossMargin, monthlyTotals, rentalShown, visibleItems, workbookFileName } from "./profitLossView";
import { itemRows, month, report } from "./testReport";

describe("the profit-and-loss figures", () => {
  it.each([
    ["sales", report(), 40],
    ["no sales", report({ summary: { ...report().summary, salesRevenue: 0, grossProfit: -50 } }), 0],
    ["a loss", report({ summary: { ...report().summary, salesRevenue: 200, grossProfit: -50 } }), -25],
  ])("gives %s a gross margin of %d", (_name, data, margin) => {
    expect(grossMargin(data)).toBe(margin);
  });

  it("shows rental only when a month has rental income", () => {
    expect(rentalShown(report())).toBe(false);
    expect(rentalShown(report({ monthly: [month("1403/02", "اردیبهشت", { rentalIncome: 5 })] }))).toBe(true);
    expect(rentalShown(null)).toBe(false);
  });

  it("adds up the monthly columns", () => {
    expect(monthlyTotals(report().monthly)).toEqual({
      salesRevenue: 10_000,
      interestIncome: 500,
      rentalIncome: 0,
      cogs: 6_000,
      grossProfit: 4_000,
      expenses: 1_000,
      netProfit: 3_500,
    });
  });

  it.each([
    ["", 450, 300, 150],
    ["  pen ", 225, 225, 0],
    ["PEN 1", 55, 55, 0],
    ["دفتر", 225, 225, 0],
    ["هیچ", 0, 0, 0],
  ])("with the search %j finds %d rows, shows %d and hides %d", (search, matched, shown, hidden) => {
    const rows = itemRows(450);
    const visible = visibleItems(rows, search);
    expect(visible.rows.length).toBe(shown);
    expect(visible.hidden).toBe(hidden);
    expect(visible.rows.length + visible.hidden).toBe(matched);
  });

  it("lists the categories as title rows when no title is listed, with their shares", () => {
    expect(expenseRows(report())).toEqual({
      rows: [
        { title: "اجاره", category: "اجاره", amount: 600, share: 60 },
        { title: "حمل", category: "حمل", amount: 400, share: 40 },
      ],
      sum: 1000,
    });
    const titled = report({ expensesByTitle: [{ title: "", category: "حمل", amount: 0, count: 1 }] });
    expect(expenseRows(titled)).toEqual({ rows: [{ title: "حمل", category: "حمل", amount: 0, share: 0 }], sum: 0 });
  });

  it("proposes the file name with Latin digits", () => {
    expect(workbookFileName("۱۴۰۳/۰۲/۰۱", "۱۴۰۳/۰۵/۲۰")).toBe("profit-loss-1403-02-01-1403-05-20.xlsx");
  });
});

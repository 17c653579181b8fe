// The pure rules of the report: what needs many lines or dates no stored document can carry.
import { describe, expect, it } from "vitest";
import { computeProfitLoss } from "./profitLossEngine";
import { nameKey } from "./nameKey";
import { rnd } from "./rounding";
import type { ProfitLossRange, SaleFacts } from "./types";

const RANGE: ProfitLossRange = { startDate: "1403/01/01", endDate: "1403/12/30", currency: "IRT", fallbackProfitPercent: 20 };

const sale = (issueDate: string, lines: SaleFacts["lines"], extra: Partial<SaleFacts> = {}): SaleFacts => {
  const net = lines.reduce((s, l) => s + Number(l.quantity) * Number(l.unitPrice), 0);
  return {
    id: issueDate,
    invoiceNumber: issueDate,
    issueDate,
    lines,
    amountAfterDiscount: net,
    total: net,
    taxAmount: 0,
    isInstallment: false,
    ...extra,
  };
};

describe("the report engine", () => {
  it("costs and counts every margin line but lists only the first 200", () => {
    const lines = Array.from({ length: 250 }, (_, i) => ({ description: `کالای ${i}`, quantity: 1, unitPrice: 100 }));
    const data = computeProfitLoss({ sales: [sale("1403/02/01", lines)], purchases: [], catalogue: [], occurrences: [] }, RANGE);
    expect(data.costSources.margin).toBe(250);
    expect(data.summary.cogs).toBe(250 * 80);
    expect(data.unmatchedLines).toHaveLength(200);
    expect(data.unmatchedLines[199]!.description).toBe("کالای 199");
  });

  it('books what has an unreadable date in the month "نامشخص", first, with no purchase average', () => {
    const data = computeProfitLoss(
      {
        sales: [
          sale("1403/05/01", [{ description: "a", quantity: 1, unitPrice: 10, orgId: "a" }]),
          sale("??", [{ description: "a", quantity: 1, unitPrice: 10, orgId: "a" }]),
        ],
        purchases: [{ id: "p", issueDate: "1403/01/01", lines: [{ description: "a", quantity: 1, unitPrice: 5, orgId: "a" }] }],
        catalogue: [],
        occurrences: [{ dueDate: "bad", amount: 3, category: " ", title: "" }],
      },
      RANGE,
    );
    expect(data.monthly.map((m) => [m.key, m.year, m.month, m.label, m.salesRevenue, m.cogs, m.expenses])).toEqual([
      ["0000/00", 0, 0, "نامشخص", 10, 8, 3],
      ["1403/05", 1403, 5, "مرداد", 10, 5, 0],
    ]);
    expect(data.costSources).toEqual({ purchase: 1, catalog: 0, margin: 1 });
    expect(data.expensesByTitle).toEqual([{ title: "بدون دسته", category: "بدون دسته", amount: 3, count: 1 }]);
  });

  it("gives an item row the first unit met, on its lines or its catalogue item", () => {
    const data = computeProfitLoss(
      {
        sales: [
          sale("1403/02/01", [
            { description: "پیچ", quantity: 1, unitPrice: 10, unit: "" },
            { description: "مهره", quantity: 1, unitPrice: 10, unit: "" },
            { description: " پیچ ", quantity: 1, unitPrice: 10, unit: " بسته " },
          ]),
        ],
        purchases: [],
        catalogue: [{ id: "m", name: "مهره", unit: "عدد", buyPrice: 8 }],
        occurrences: [],
      },
      RANGE,
    );
    expect(data.itemProfit.map((r) => [r.key, r.unit, r.profit, r.costSource])).toEqual([
      ["name:پیچ", "بسته", 4, "margin"],
      ["id:m", "عدد", 2, "catalog"],
    ]);
  });
  it("costs a line by the purchases of its name when its catalogue id has none", () => {
    // The catalogue item was renamed after it was bought: the sale typed by hand finds no item,
    // but the purchases under the old name, whatever their letter forms.
    const data = computeProfitLoss(
      {
        sales: [sale("1403/02/01", [{ description: "کتاب  فارسی", quantity: 2, unitPrice: 100 }])],
        purchases: [{ id: "p", issueDate: "1403/01/01", lines: [{ description: "كتاب فارسي", quantity: 4, unitPrice: 30, orgId: "old" }] }],
        catalogue: [{ id: "old", name: "کتاب تازه", buyPrice: 99 }],
        occurrences: [],
      },
      RANGE,
    );
    expect(data.itemProfit).toEqual([expect.objectContaining({ key: "name:کتاب فارسی", cogs: 60, costSource: "purchase" })]);
  });
});

describe("report helpers", () => {
  it("rounds to cents with halves upward", () => {
    expect([rnd(1.005), rnd(2.675), rnd(0.125), rnd(-1.234), rnd(-0.001)]).toEqual([1.01, 2.68, 0.13, -1.23, 0]);
    expect(Object.is(rnd(-0.001), 0)).toBe(true);
  });

  it("keys names without case, Arabic letter forms or extra spaces", () => {
    expect(nameKey("  Ali  كريم\tيى  ")).toBe("ali کریم \u06CC\u06CC");
    expect(nameKey(null)).toBe("");
  });
});

// The price list's pages cut by measured row heights: how many rows stay on a page too tall,
// in one table and in two, and the rows that move keeping their order and numbers.
import { describe, expect, it } from "vitest";
import { keepOnPage, rowsThatFit, tablesHeight, withPageSizes } from "./measuredPages";
import { paginatePriceList } from "./paginatePriceList";
import { withPriceListDefaults } from "./priceListOptions";

describe("measured price-list pages", () => {
  it("keeps the rows whose tables are short enough", () => {
    const rows = [20, 20, 40, 20, 40, 20];
    expect(tablesHeight(rows, false)).toBe(160);
    // Two tables: the first holds ceil(n / 2) rows, the taller table sets the height.
    expect(tablesHeight(rows, true)).toBe(80);
    expect(tablesHeight([20, 20, 40, 20, 40], true)).toBe(80);
    const table: [number[], boolean, number, number][] = [
      [rows, false, 1, 5],
      [rows, false, 20, 5],
      [rows, false, 21, 4],
      [rows, false, 159, 1],
      [rows, true, 1, 4],
      [rows, true, 41, 2],
      [[30, 30], false, 500, 1],
    ];
    for (const [heights, two, overflow, kept] of table) expect(rowsThatFit(heights, two, overflow)).toBe(kept);
  });

  it("moves the rest to the next page, opening one after the last", () => {
    expect(keepOnPage([66, 66, 10], 0, 50)).toEqual([50, 82, 10]);
    expect(keepOnPage([66, 66], 1, 60)).toEqual([66, 60, 6]);
    expect(keepOnPage([10], 0, 10)).toEqual([10]);
  });

  it("cuts the pages with the numbering running on", () => {
    const rows = Array.from({ length: 70 }, (_, i) => ({ id: `r${i}`, name: `کالا ${i + 1}`, price: "1000" }));
    const layout = paginatePriceList(rows, withPriceListDefaults(null));
    expect(layout.pages.map((p) => p.length)).toEqual([66, 4]);
    const cut = withPageSizes(layout, [50, 16, 4]);
    expect(cut.pages.map((p) => p.length)).toEqual([50, 16, 4]);
    expect(cut.pages.flat().map((r) => r.number)).toEqual(rows.map((_, i) => i + 1));
    expect(cut.perPage).toBe(layout.perPage);
  });
});

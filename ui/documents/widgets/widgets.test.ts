import { describe, expect, it } from "vitest";
import { creditUse } from "../totals/creditUse";
import { pageButtons, pageCount, pageRange } from "./pageButtons";
import { filterUnitCategories, newUnitOffer } from "./unitChoices";

describe("the list pager", () => {
  it.each([
    { total: 30, per: 30, pages: 1 },
    { total: 31, per: 30, pages: 2 },
    { total: 0, per: 30, pages: 0 },
  ])("$total items at $per a page make $pages pages", ({ total, per, pages }) => {
    expect(pageCount(total, per)).toBe(pages);
  });

  it.each([
    { current: 5, pages: 10, want: [1, "gap", 4, 5, 6, "gap", 10] },
    { current: 1, pages: 10, want: [1, 2, "gap", 10] },
    { current: 9, pages: 10, want: [1, "gap", 8, 9, 10] },
    { current: 3, pages: 7, want: [1, 2, 3, 4, 5, 6, 7] },
  ])("page $current of $pages", ({ current, pages, want }) => {
    expect(pageButtons(current, pages)).toEqual(want);
  });

  it("tells the range of the last, short page", () => {
    expect(pageRange(2, 30, 31)).toEqual({ first: 31, last: 31 });
  });
});

describe("the unit picker", () => {
  it("lists an existing unit under its category and offers nothing to add", () => {
    expect(filterUnitCategories("کارتن")).toEqual([{ label: "بسته‌بندی", units: ["کارتن"] }]);
    expect(newUnitOffer(" کارتن ")).toBeNull();
  });

  it.each([
    ["میلی گرم", ["میلی گرم"]],
    ["میلیگرم", ["میلی گرم"]], // spelling-allow: typed without the space
    ["میلی\u200cگرم", ["میلی گرم"]],
    ["متر مکعب", ["متر مکعب"]],
  ])("finds the units holding %j, a space and a joiner taken alike", (typed, units) => {
    expect(filterUnitCategories(typed).flatMap((c) => c.units)).toEqual(units);
  });

  it("offers a new unit as its trimmed text", () => {
    expect(newUnitOffer("  جلد  ")).toBe("جلد");
    expect(newUnitOffer("   ")).toBeNull();
  });
});

describe("the party's credit in the totals", () => {
  it.each([
    { balances: { IRT: -500 }, total: 300, want: { credit: 500, used: 300, payable: 0 } },
    { balances: { IRT: -100 }, total: 300, want: { credit: 100, used: 100, payable: 200 } },
    { balances: { IRT: 250 }, total: 300, want: { credit: 0, used: 0, payable: 300 } },
    { balances: { USD: -100 }, total: 300, want: { credit: 0, used: 0, payable: 300 } },
    { balances: { IRT: -100 }, total: 0, want: { credit: 100, used: 0, payable: 0 } },
  ] as { balances: Record<string, number>; total: number; want: object }[])(
    "balances $balances and a total of $total",
    ({ balances, total, want }) => {
      expect(creditUse(balances, "IRT", total)).toEqual(want);
    },
  );
});

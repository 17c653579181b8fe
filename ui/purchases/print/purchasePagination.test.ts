import { describe, expect, it } from "vitest";
import {
  estimateLineHeight,
  FIX_UP_ROUNDS,
  fixUpStep,
  freshFixUp,
  lineFactsFor,
  planPurchasePages,
  type PurchaseMetrics,
} from "./purchasePagination";

// An A5 page with 300 px for lines, 100 of them taken by the footer on the last page.
const A5: PurchaseMetrics = { pageHeight: 500, headerHeight: 150, tableHeaderHeight: 50, rowHeight: 30, footerHeight: 100 };
const line = (description: string) => ({ description });
const sizes = (pages: { index: number }[][]) => pages.map((page) => page.map((row) => row.index));

describe("the purchase print's paginator", () => {
  it.each([
    ["a 95-character line on A5: 4 lines of 18 px and 8", 95, "A5", 80],
    ["the same line on A4: 3 lines of 20 px and 8", 95, "A4", 68],
    ["a short line takes the base row", 5, "A5", 30],
    ["an empty description counts as one line", 0, "A4", 30],
  ])("%s", (_name, length, paper, height) => {
    expect(estimateLineHeight(length, 30, lineFactsFor(paper))).toBe(height);
  });

  it.each([
    ["three short lines fit one page with the footer", 3, [[0, 1, 2]]],
    // Seven lines of 30 fill 210 of the last page's 200: the last moves on with the footer.
    ["a footer that does not fit moves the last line on", 7, [[0, 1, 2, 3, 4, 5], [6]]],
    ["ten lines fill the page, so the last moves on with the footer", 10, [[0, 1, 2, 3, 4, 5, 6, 7, 8], [9]]],
  ])("%s", (_name, count, expected) => {
    const pages = planPurchasePages(
      Array.from({ length: count }, () => line("پیچ")),
      A5,
      lineFactsFor("A5"),
    );
    expect(sizes(pages)).toEqual(expected);
  });

  it("gives no lines one empty page", () => {
    expect(planPurchasePages([], A5, lineFactsFor("A5"))).toEqual([[]]);
  });

  it("moves an overflowing page's last line to the next page, a new one when it was the last", () => {
    const pages = planPurchasePages(
      Array.from({ length: 3 }, () => line("پیچ")),
      A5,
      lineFactsFor("A5"),
    );
    const step = fixUpStep(pages, 0, freshFixUp());
    expect(sizes(step.pages)).toEqual([[0, 1], [2]]);
    expect(step.state).toEqual({ rounds: 1, done: false });
    const again = fixUpStep(step.pages, 0, step.state);
    expect(sizes(again.pages)).toEqual([[0], [1, 2]]);
  });

  it.each([
    ["no page overflows", null, freshFixUp()],
    ["a page of one line overflows", 1, freshFixUp()],
    ["fifteen rounds were made", 0, { rounds: FIX_UP_ROUNDS, done: false }],
  ])("ends when %s", (_name, overflowing, state) => {
    const pages = [
      [
        { index: 0, height: 30, row: line("a") },
        { index: 1, height: 30, row: line("b") },
      ],
      [{ index: 2, height: 30, row: line("c") }],
    ];
    const step = fixUpStep(pages, overflowing, state);
    expect(step.state.done).toBe(true);
    expect(sizes(step.pages)).toEqual([[0, 1], [2]]);
  });

  it("ends however the pages keep overflowing: the counter is never reset by its own moves", () => {
    let pages = planPurchasePages(
      Array.from({ length: 40 }, () => line("پیچ")),
      A5,
      lineFactsFor("A5"),
    );
    let state = freshFixUp();
    let steps = 0;
    while (!state.done) {
      ({ pages, state } = fixUpStep(pages, 0, state));
      steps += 1;
      expect(steps).toBeLessThanOrEqual(FIX_UP_ROUNDS + 1);
    }
    expect(pages.flat().map((row) => row.index)).toEqual(Array.from({ length: 40 }, (_, i) => i));
    expect(pages.every((page) => page.length > 0)).toBe(true);
  });
});

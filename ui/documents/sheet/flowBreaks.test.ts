// Where a long sheet changes page: the ranges of the pages, the piece that must open the next
// page when one is too tall, and the starts that follow a new break.
import { describe, expect, it } from "vitest";
import { breakAt, pageRanges, splitPiece } from "./flowBreaks";

describe("sheet page breaks", () => {
  it("cuts the pieces into pages at the starts", () => {
    expect(pageRanges(5, [])).toEqual([[0, 5]]);
    expect(pageRanges(5, [2, 4])).toEqual([
      [0, 2],
      [2, 4],
      [4, 5],
    ]);
    expect(pageRanges(0, [])).toEqual([[0, 0]]);
    // Starts outside the pieces are no pages.
    expect(pageRanges(3, [0, 3, 7])).toEqual([[0, 3]]);
  });

  it("moves the fewest last pieces that free the excess", () => {
    // Pieces at tops 0, 100, 150, 180 ending at 200, on a page starting with piece 4.
    const tops = [0, 100, 150, 180];
    expect(splitPiece(4, tops, 200, 10)).toBe(7);
    expect(splitPiece(4, tops, 200, 20)).toBe(7);
    expect(splitPiece(4, tops, 200, 21)).toBe(6);
    expect(splitPiece(4, tops, 200, 100)).toBe(5);
    // Only moving the first piece would do: the page cannot be helped.
    expect(splitPiece(4, tops, 200, 150)).toBeNull();
    expect(splitPiece(0, [0], 300, 50)).toBeNull();
  });

  it("drops the later starts once a page breaks earlier", () => {
    expect(breakAt([], 6)).toEqual([6]);
    expect(breakAt([6], 11)).toEqual([6, 11]);
    expect(breakAt([6, 11], 9)).toEqual([6, 9]);
  });
});

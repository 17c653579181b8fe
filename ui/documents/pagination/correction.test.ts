// The correction loop's moves decided from page facts, and the pages they leave.
import { describe, expect, it } from "vitest";
import { applyMove, decideMove, stepCap, type MoveCounters, type PageFacts } from "./correction";
import type { Page } from "./types";

const fits = (rowHeights: number[], spare: number): PageFacts => ({ rowHeights, spare, overflow: -spare, overflowing: false });
const spills = (rowHeights: number[], overflow: number): PageFacts => ({ rowHeights, spare: -overflow, overflow, overflowing: true });

describe("the correction loop's moves", () => {
  it.each([
    { name: "nothing to do", facts: [fits([20, 20], 4), fits([20], 200)], counters: {}, form: "document", expected: null },
    {
      name: "an overflow sends the rows it needs down",
      facts: [spills([20, 20, 20, 20], 30), fits([20], 300)],
      counters: {},
      form: "document",
      expected: { kind: "down", page: 0, count: 2 },
    },
    {
      name: "at most all rows but one go down",
      facts: [spills([20, 20], 500), fits([], 300)],
      counters: {},
      form: "document",
      expected: { kind: "down", page: 0, count: 1 },
    },
    {
      name: "a lone over-tall row is skipped and the next page is still corrected",
      facts: [spills([900], 200), spills([20, 20, 20], 10)],
      counters: {},
      form: "document",
      expected: { kind: "down", page: 1, count: 1 },
    },
    {
      name: "a move tried three times is skipped",
      facts: [spills([20, 20, 20], 10), fits([20], 300)],
      counters: { "down-0-1": 3 },
      form: "document",
      expected: null,
    },
    {
      name: "room on a page pulls the next page's first rows up",
      facts: [fits([20], 70), fits([30, 30, 30], 100), fits([20], 500)],
      counters: {},
      form: "document",
      expected: { kind: "up", page: 0, count: 2 },
    },
    {
      name: "too little room for half the tallest row",
      facts: [fits([40], 20), fits([10, 10], 4), fits([10], 500)],
      counters: {},
      form: "document",
      expected: null,
    },
    {
      name: "the report form's threshold is 8",
      facts: [fits([40], 20), fits([10, 10], 4), fits([10], 500)],
      counters: {},
      form: "report",
      expected: { kind: "up", page: 0, count: 1 },
    },
    {
      name: "emptying the last page leaves room for the footer (document: one row fewer)",
      facts: [fits([20], 100), fits([30, 30], 500)],
      counters: {},
      form: "document",
      expected: { kind: "up", page: 0, count: 1 },
    },
    {
      name: "emptying the last page leaves room for the footer (report: skipped)",
      facts: [fits([20], 100), fits([30, 30], 500)],
      counters: {},
      form: "report",
      expected: null,
    },
    {
      name: "an up move tried twice is skipped",
      facts: [fits([20], 70), fits([30, 30, 30], 100)],
      counters: { "up-0-2": 2 },
      form: "document",
      expected: null,
    },
  ] as const)("$name", ({ facts, counters, form, expected }) => {
    const used: MoveCounters = new Map(Object.entries(counters));
    expect(decideMove(facts, used, form, 40)).toEqual(expected);
  });

  it("moves rows between neighbours in order and drops pages left empty", () => {
    const pages: Page<string>[] = [["a", "b", "c"], ["d"]].map((page, p) => page.map((row, i) => ({ index: p * 3 + i, height: 10, row })));
    const rows = (result: Page<string>[]) => result.map((page) => page.map((r) => r.row));
    expect(rows(applyMove(pages, { kind: "down", page: 0, count: 2 }))).toEqual([["a"], ["b", "c", "d"]]);
    expect(rows(applyMove(pages, { kind: "down", page: 1, count: 1 }))).toEqual([["a", "b", "c"], ["d"]]);
    expect(rows(applyMove(pages, { kind: "up", page: 0, count: 1 }))).toEqual([["a", "b", "c", "d"]]);
  });

  it("lets long documents take more steps", () => {
    expect(stepCap(1)).toBe(240);
    expect(stepCap(100)).toBeGreaterThan(240);
  });
});

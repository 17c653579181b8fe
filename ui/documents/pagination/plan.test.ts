// The plan over thousands of seeded cases: every row once and in order, a page over its room
// only when it holds a single row, no empty page; and the signature's identity.
import { describe, expect, it } from "vitest";
import { planPages, planSignature } from "./plan";
import type { Page, PlacedRow } from "./types";

function random(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const total = (page: Page<number>) => page.reduce((sum, row) => sum + row.height, 0);

function seededCase(seed: number) {
  const next = random(seed);
  const nonFooterAvailable = 60 + Math.floor(next() * 900);
  // Footers from none to nearly the whole page, sometimes more than the room itself.
  const footerAvailable = Math.max(0, Math.floor(nonFooterAvailable * (next() * 1.1 - 0.05)));
  const count = Math.floor(next() * 120);
  const rows: PlacedRow<number>[] = [];
  for (let index = 0; index < count; index++) {
    const roll = next();
    // Mostly ordinary rows, some wrapped, a few taller than a page, a few of no height.
    const height =
      roll < 0.05
        ? 0
        : roll < 0.9
          ? 14 + Math.floor(next() * 40)
          : roll < 0.97
            ? 60 + Math.floor(next() * 200)
            : nonFooterAvailable + 1 + Math.floor(next() * 400);
    rows.push({ index, height, row: index });
  }
  return { rows, room: { nonFooterAvailable, footerAvailable } };
}

describe("the plan", () => {
  it("keeps every row once and in order, overfills a page only with a single row, and leaves no empty page (2,000 seeded cases)", () => {
    for (let seed = 1; seed <= 2000; seed++) {
      const { rows, room } = seededCase(seed);
      const pages = planPages(rows, room);
      const context = `seed ${seed}`;
      expect(
        pages.flat().map((r) => r.index),
        context,
      ).toEqual(rows.map((r) => r.index));
      if (rows.length === 0) {
        expect(pages, context).toEqual([[]]);
        continue;
      }
      pages.forEach((page, p) => {
        expect(page.length, `${context} page ${p} empty`).toBeGreaterThan(0);
        const overfull = total(page) > room.nonFooterAvailable || (p === pages.length - 1 && total(page) > room.footerAvailable);
        if (overfull) expect(page.length, `${context} page ${p} overfull with ${page.length} rows`).toBe(1);
      });
    }
  });

  it.each([
    {
      name: "everything on one page",
      heights: [20, 20, 20],
      room: { nonFooterAvailable: 100, footerAvailable: 80 },
      expected: [[0, 1, 2]],
    },
    {
      name: "greedy fill",
      heights: [40, 40, 40, 40],
      room: { nonFooterAvailable: 100, footerAvailable: 100 },
      expected: [
        [0, 1],
        [2, 3],
      ],
    },
    {
      name: "the footer pushes the last row onto a page of its own",
      heights: [30, 30, 30],
      room: { nonFooterAvailable: 100, footerAvailable: 40 },
      expected: [[0, 1], [2]],
    },
    {
      name: "a last row too tall to share its page with the footer is not handed back",
      heights: [50, 30, 30, 30],
      room: { nonFooterAvailable: 100, footerAvailable: 20 },
      expected: [[0, 1], [2], [3]],
    },
    {
      name: "a row taller than a page stands alone",
      heights: [20, 500, 20],
      room: { nonFooterAvailable: 100, footerAvailable: 100 },
      expected: [[0], [1], [2]],
    },
    { name: "no rows is one empty page", heights: [], room: { nonFooterAvailable: 100, footerAvailable: 50 }, expected: [[]] },
  ])("$name", ({ heights, room, expected }) => {
    const pages = planPages(
      heights.map((height, index) => ({ index, height, row: index })),
      room,
    );
    expect(pages.map((page) => page.map((r) => r.index))).toEqual(expected);
  });

  it("signs a plan by its pages and the rows' identity", () => {
    const rows = (keys: string[]) => keys.map((key, index) => ({ index, height: 40, row: key }));
    const room = { nonFooterAvailable: 100, footerAvailable: 100 };
    const key = (row: string) => row;
    const first = planSignature(planPages(rows(["a", "b", "c"]), room), key);
    expect(first).toBe("0:a.1:b|2:c");
    // Other rows of the same count are another plan.
    expect(planSignature(planPages(rows(["a", "x", "c"]), room), key)).not.toBe(first);
    expect(planSignature(planPages(rows(["a", "b", "c"]), room), key)).toBe(first);
    expect(planSignature(planPages<string>([], room), key)).toBe("empty");
  });
});

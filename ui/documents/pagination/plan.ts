// The plan: rows laid onto pages by their estimated heights. Greedy fill, then the footer rule
// for the last page, then no empty page. Linear in the rows; rows never change order.
import type { Page, PageDimensions, PlacedRow } from "./types";

export type PlanRoom = Pick<PageDimensions, "nonFooterAvailable" | "footerAvailable">;

function heightOf<T>(page: Page<T>): number {
  let sum = 0;
  for (const row of page) sum += row.height;
  return sum;
}

/** Lays the rows onto pages. The empty plan is one empty page. */
export function planPages<T>(rows: readonly PlacedRow<T>[], room: PlanRoom): Page<T>[] {
  const pages: Page<T>[] = [];
  let current: Page<T> = [];
  let currentHeight = 0;
  for (const row of rows) {
    if (current.length > 0 && currentHeight + row.height > room.nonFooterAvailable) {
      pages.push(current);
      current = [];
      currentHeight = 0;
    }
    current.push(row);
    currentHeight += row.height;
  }
  pages.push(current);
  applyFooterRule(pages, room);
  const kept = pages.filter((page) => page.length > 0);
  return kept.length > 0 ? kept : [[]];
}

/** The last page also carries the footer, so its rows get less room: rows go back to the page
 * before when they fit there, else the last row starts a new last page. */
function applyFooterRule<T>(pages: Page<T>[], room: PlanRoom): void {
  const rounds = 4 * pages.length + 16;
  for (let round = 0; round < rounds; round++) {
    const last = pages[pages.length - 1]!;
    // A lone row too tall to share a page with the footer stays where it is: handing it back
    // would only make the page before the last one, with more rows, and bounce for ever.
    if (last.length <= 1 || heightOf(last) <= room.footerAvailable) return;
    const previous = pages.length > 1 ? pages[pages.length - 2]! : null;
    const first = last[0];
    if (previous && first && heightOf(previous) + first.height <= room.nonFooterAvailable) {
      previous.push(last.shift()!);
      continue;
    }
    const moved = last.pop();
    if (!moved) return;
    pages.push([moved]);
  }
}

/** The plan's identity: each page's rows joined by ".", pages by "|". Each row is its source
 * index and its key, so new rows of the same count are a new plan. */
export function planSignature<T>(pages: readonly Page<T>[], keyOf: (row: T, index: number) => string): string {
  if (pages.length === 0 || (pages.length === 1 && pages[0]!.length === 0)) return "empty";
  return pages.map((page) => page.map((placed) => `${placed.index}:${keyOf(placed.row, placed.index)}`).join(".")).join("|");
}

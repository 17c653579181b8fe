// The price list's pages once they are measured: the computed capacity is where the pages
// start, and a page whose rows wrap (long names) gives its last rows to the next page. Rows
// keep their order and their numbers.
import type { PriceListPagination } from "./paginatePriceList";
import type { PrintedRow } from "./priceListRows";

/** The height of a page's table area for rows of the given heights: one table, or two with the
 * first holding ceil(n / 2) rows. */
export function tablesHeight(heights: readonly number[], twoColumns: boolean): number {
  const sum = (from: number, to: number) => heights.slice(from, to).reduce((s, h) => s + h, 0);
  if (!twoColumns) return sum(0, heights.length);
  const half = Math.ceil(heights.length / 2);
  return Math.max(sum(0, half), sum(half, heights.length));
}

/** How many of a page's rows stay on it when it is `overflow` px too tall: the most whose
 * tables are that much shorter; at least one. */
export function rowsThatFit(heights: readonly number[], twoColumns: boolean, overflow: number): number {
  const room = tablesHeight(heights, twoColumns) - overflow;
  for (let n = heights.length - 1; n >= 1; n -= 1) {
    if (tablesHeight(heights.slice(0, n), twoColumns) <= room) return n;
  }
  return 1;
}

/** The page sizes after page `page` keeps `keep` of its rows: the rest open the next page. */
export function keepOnPage(counts: readonly number[], page: number, keep: number): number[] {
  const next = counts.slice();
  const moved = (next[page] ?? 0) - keep;
  if (moved <= 0) return next;
  next[page] = keep;
  if (page + 1 < next.length) next[page + 1] = (next[page + 1] ?? 0) + moved;
  else next.push(moved);
  return next;
}

/** The pagination with its pages cut at the given sizes. */
export function withPageSizes(layout: PriceListPagination, counts: readonly number[]): PriceListPagination {
  const rows: PrintedRow[] = layout.pages.flat();
  const pages: PrintedRow[][] = [];
  let start = 0;
  for (const count of counts) {
    if (count <= 0) continue;
    pages.push(rows.slice(start, start + count));
    start += count;
  }
  return { ...layout, pages };
}

// Page arithmetic of the paged lists: pages count from 1.

/** One page of a list, and how many items the whole list has. */
export interface Page<T> {
  data: T[];
  totalCount: number;
}

export interface PageWindow {
  limit: number;
  offset: number;
}

function wholeAtLeast(value: unknown, min: number, fallback: number): number {
  const n = Math.floor(Number(value));
  return Number.isFinite(n) && n >= min ? n : fallback;
}

/** LIMIT and OFFSET of a page; a page below 1 or a size that is not a positive number
 * falls back to page 1 and the default size. */
export function pageWindow(page: unknown, pageSize: unknown, defaultSize: number): PageWindow {
  const size = wholeAtLeast(pageSize, 1, defaultSize);
  const number = wholeAtLeast(page, 1, 1);
  return { limit: size, offset: (number - 1) * size };
}

/** A LIMIT value: a whole number of at least 0, else the default. */
export function limitValue(limit: unknown, fallback: number): number {
  return wholeAtLeast(limit, 0, fallback);
}

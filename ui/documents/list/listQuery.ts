// The query of a paged list and how the user's actions change it. Pure, so that every list
// pages, searches and sorts by the same rules.
import { pageCount } from "../widgets/pageButtons";

export type SortDirection = "asc" | "desc";

export interface ListSort {
  key: string;
  direction: SortDirection;
}

export interface ListQuery {
  /** From 1. */
  page: number;
  pageSize: number;
  /** The text of the search box as typed; the loader folds it as its search rules say. */
  search: string;
  sort: ListSort | null;
}

/** One page of rows and the number of rows of every page together. */
export interface ListAnswer<Row> {
  rows: readonly Row[];
  total: number;
}

export const DEFAULT_PAGE_SIZE = 10;

export function initialQuery(options: { pageSize?: number; sort?: ListSort | null; search?: string } = {}): ListQuery {
  const pageSize =
    options.pageSize !== undefined && Number.isInteger(options.pageSize) && options.pageSize > 0 ? options.pageSize : DEFAULT_PAGE_SIZE;
  return { page: 1, pageSize, search: options.search ?? "", sort: options.sort ?? null };
}

/** The number of the last page (1 for an empty list). */
export function lastPage(total: number, pageSize: number): number {
  return Math.max(1, pageCount(total, pageSize));
}

/** Another page; a page before the first is the first. */
export function withPage(query: ListQuery, page: number): ListQuery {
  const next = Number.isFinite(page) ? Math.max(1, Math.floor(page)) : 1;
  return next === query.page ? query : { ...query, page: next };
}

/** A new search text starts again at the first page. */
export function withSearch(query: ListQuery, search: string): ListQuery {
  return search === query.search ? query : { ...query, search, page: 1 };
}

/** Another page size starts again at the first page; sizes that are not whole and positive are ignored. */
export function withPageSize(query: ListQuery, pageSize: number): ListQuery {
  if (!Number.isInteger(pageSize) || pageSize <= 0 || pageSize === query.pageSize) return query;
  return { ...query, pageSize, page: 1 };
}

/** A click on a column's header: ascending, then descending, then unsorted; another column starts ascending. */
export function withSortToggled(query: ListQuery, key: string): ListQuery {
  const current = query.sort;
  let sort: ListSort | null;
  if (!current || current.key !== key) sort = { key, direction: "asc" };
  else if (current.direction === "asc") sort = { key, direction: "desc" };
  else sort = null;
  return { ...query, sort, page: 1 };
}

/**
 * The query to ask instead when an answer shows that the page asked for is past the end (rows
 * were deleted meanwhile): the last page that exists. null when the page is fine.
 */
export function pageAfterAnswer(query: ListQuery, total: number): ListQuery | null {
  const last = lastPage(total, query.pageSize);
  return query.page > last ? { ...query, page: last } : null;
}

/** Whether an answer is well formed: a list of rows and a whole, non-negative total. */
export function isListAnswer<Row>(answer: unknown): answer is ListAnswer<Row> {
  if (typeof answer !== "object" || answer === null) return false;
  const { rows, total } = answer as { rows?: unknown; total?: unknown };
  return Array.isArray(rows) && typeof total === "number" && Number.isInteger(total) && total >= 0;
}

/**
 * Hands out one ticket per request; only the newest ticket's answer is still wanted. An answer
 * to a superseded query that arrives late is dropped, so a slow first search never overwrites
 * the rows of the text the user typed after it.
 */
export interface LatestGate {
  begin(): number;
  isLatest(ticket: number): boolean;
  /** No answer handed out so far is wanted any more (the query changed, or the list went away). */
  cancel(): void;
}

export function createLatestGate(): LatestGate {
  let latest = 0;
  return {
    begin: () => {
      latest += 1;
      return latest;
    },
    isLatest: (ticket) => ticket === latest,
    cancel: () => {
      latest += 1;
    },
  };
}

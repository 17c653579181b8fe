// A paged, searchable, sortable list fed by a loader. Every change of the query asks the loader
// again; the answer of a query that has been superseded meanwhile is dropped.
import { useCallback, useEffect, useRef, useState } from "react";
import {
  createLatestGate,
  initialQuery,
  isListAnswer,
  type ListAnswer,
  type ListQuery,
  type ListSort,
  pageAfterAnswer,
  withPage,
  withPageSize,
  withSearch,
  withSortToggled,
} from "./listQuery";

/** Answers one page. The signal is aborted once the answer is no longer wanted. */
export type ListLoader<Row> = (query: ListQuery, signal: AbortSignal) => Promise<ListAnswer<Row>>;

export interface PagedListOptions<Row> {
  /**
   * Loads a page. A new function loads again from the first page, so keep it stable
   * (useCallback) and give it the list's filters as its dependencies.
   */
  load: ListLoader<Row>;
  pageSize?: number;
  sort?: ListSort | null;
}

export type PagedListStatus = "loading" | "ready" | "error";

export interface PagedList<Row> {
  query: ListQuery;
  rows: readonly Row[];
  total: number;
  /** "loading" until the first answer; later loads keep the shown rows and set `loading`. */
  status: PagedListStatus;
  loading: boolean;
  error: unknown;
  setPage(page: number): void;
  setPageSize(pageSize: number): void;
  setSearch(search: string): void;
  toggleSort(key: string): void;
  /** Asks the loader again for the same query (after a write). */
  reload(): void;
}

interface Shown<Row> {
  rows: readonly Row[];
  total: number;
  status: PagedListStatus;
  error: unknown;
}

export function usePagedList<Row>({ load, pageSize, sort }: PagedListOptions<Row>): PagedList<Row> {
  const [query, setQuery] = useState<ListQuery>(() => initialQuery({ pageSize, sort }));
  const [shown, setShown] = useState<Shown<Row>>({ rows: [], total: 0, status: "loading", error: null });
  const [loading, setLoading] = useState(true);
  const gate = useRef(createLatestGate());
  const loadedWith = useRef(load);

  useEffect(() => {
    // Another loader (new filters): start again at the first page.
    if (loadedWith.current !== load) {
      loadedWith.current = load;
      if (query.page !== 1) {
        setQuery((current) => withPage(current, 1));
        return;
      }
    }
    const ticket = gate.current.begin();
    const controller = new AbortController();
    setLoading(true);
    let pending: Promise<ListAnswer<Row>>;
    try {
      pending = Promise.resolve(load(query, controller.signal));
    } catch (error) {
      pending = Promise.reject(error);
    }
    pending
      .then((answer) => {
        if (!gate.current.isLatest(ticket)) return;
        if (!isListAnswer<Row>(answer)) throw new Error("the list's loader answered no rows and total");
        const corrected = pageAfterAnswer(query, answer.total);
        if (corrected) {
          setQuery(corrected);
          return;
        }
        setShown({ rows: answer.rows, total: answer.total, status: "ready", error: null });
        setLoading(false);
      })
      .catch((error: unknown) => {
        if (!gate.current.isLatest(ticket)) return;
        setShown((current) => ({ ...current, status: "error", error }));
        setLoading(false);
      });
    return () => {
      gate.current.cancel();
      controller.abort();
    };
  }, [query, load]);

  const setPage = useCallback((page: number) => setQuery((current) => withPage(current, page)), []);
  const setPageSize = useCallback((size: number) => setQuery((current) => withPageSize(current, size)), []);
  const setSearch = useCallback((search: string) => setQuery((current) => withSearch(current, search)), []);
  const toggleSort = useCallback((key: string) => setQuery((current) => withSortToggled(current, key)), []);
  // The same query as a new object: the effect runs again.
  const reload = useCallback(() => setQuery((current) => ({ ...current })), []);

  return { query, ...shown, loading, setPage, setPageSize, setSearch, toggleSort, reload };
}

// One paged list of the balances page: its own page, read again when the page or the version
// changes; an answer to an older read is dropped, a failure is logged and keeps the rows.
import { useEffect, useRef, useState } from "react";

export interface PagedRead<T> {
  page: number;
  setPage: (page: number) => void;
  rows: readonly T[];
  total: number;
  loaded: boolean;
}

export function usePagedRead<T>(
  read: (page: number) => Promise<{ data: T[]; totalCount: number }>,
  version: number,
  failureLog: string,
): PagedRead<T> {
  const [page, setPage] = useState(1);
  const [answer, setAnswer] = useState<{ rows: readonly T[]; total: number; loaded: boolean }>({ rows: [], total: 0, loaded: false });
  const latest = useRef(0);
  const readRef = useRef(read);
  readRef.current = read;

  // biome-ignore lint/correctness/useExhaustiveDependencies: `version` asks for a reload
  useEffect(() => {
    const ticket = ++latest.current;
    readRef.current(page).then(
      (found) => {
        if (ticket === latest.current) setAnswer({ rows: found.data, total: found.totalCount, loaded: true });
      },
      (error: unknown) => {
        console.error(failureLog, error);
        if (ticket === latest.current) setAnswer((current) => ({ ...current, loaded: true }));
      },
    );
  }, [page, version, failureLog]);

  return { page, setPage, rows: answer.rows, total: answer.total, loaded: answer.loaded };
}

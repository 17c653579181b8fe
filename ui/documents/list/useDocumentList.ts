// The state of a document list page, sales or purchases: the search box and the query it
// sends, the open-only switch, the sort, and the pages read in SQL. A new search, switch or sort
// is a new loader: the list starts again at page 1 and the answers of the loader it replaced are
// dropped. Every write ("data-updated") reads the page again.
import { type Dispatch, type SetStateAction, useCallback, useEffect, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import { type ListLoader, type PagedList, usePagedList } from "./usePagedList";

export interface DocumentListPage<Row> {
  data: Row[];
  totalCount: number;
}

export type DocumentListRead<Row, Sort> = (
  page: number,
  pageSize: number,
  search: string,
  sort: Sort,
  openOnly: boolean,
) => Promise<DocumentListPage<Row>>;

export interface DocumentList<Row, Sort> {
  list: PagedList<Row>;
  searchInput: string;
  setSearchInput: Dispatch<SetStateAction<string>>;
  searchQuery: string;
  setSearchQuery: Dispatch<SetStateAction<string>>;
  openOnly: boolean;
  setOpenOnly: Dispatch<SetStateAction<boolean>>;
  sort: Sort;
  setSort: Dispatch<SetStateAction<Sort>>;
}

/** `read` must keep its identity between renders (a `useCallback`). */
export function useDocumentList<Row, Sort>(options: {
  read: DocumentListRead<Row, Sort>;
  initialSort: Sort;
  pageSize: number;
  loadFailed: string;
}): DocumentList<Row, Sort> {
  const { read, initialSort, pageSize, loadFailed } = options;
  const [searchInput, setSearchInput] = useState("");
  const [searchQuery, setSearchQuery] = useState("");
  const [openOnly, setOpenOnly] = useState(false);
  const [sort, setSort] = useState<Sort>(initialSort);

  const load = useCallback<ListLoader<Row>>(
    async ({ page, pageSize: size }) => {
      try {
        const answer = await read(page, size, searchQuery, sort, openOnly);
        return { rows: answer.data, total: answer.totalCount };
      } catch (error) {
        console.error(loadFailed, error);
        throw error;
      }
    },
    [read, searchQuery, sort, openOnly, loadFailed],
  );
  const list = usePagedList({ load, pageSize });
  const { reload } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  return { list, searchInput, setSearchInput, searchQuery, setSearchQuery, openOnly, setOpenOnly, sort, setSort };
}

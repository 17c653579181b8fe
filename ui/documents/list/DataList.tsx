// The table of every list: a search box, sortable column headers, the rows of one page, the
// empty and failed states, and the pager under it. The rows come from `usePagedList`.
import { ArrowDown, ArrowUp, ArrowUpDown, RotateCw, Search } from "lucide-react";
import type { ReactNode } from "react";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Input } from "../../shell/ui/Input";
import { Spinner } from "../../shell/ui/Spinner";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { DataTablePagination } from "../DataTablePagination";
import type { PagedList } from "./usePagedList";

export interface DataListColumn<Row> {
  /** The sort key sent to the loader when the column is sortable. */
  key: string;
  header: ReactNode;
  cell: (row: Row) => ReactNode;
  sortable?: boolean;
  className?: string;
}

export interface DataListProps<Row> {
  list: PagedList<Row>;
  columns: readonly DataListColumn<Row>[];
  rowKey: (row: Row) => string;
  /** With a placeholder, the list has a search box. */
  searchPlaceholder?: string;
  /** What an empty list says, and the action that fills it. */
  empty: { title: string; description?: string; action?: ReactNode };
  /** What the list shows when the search finds nothing (the empty state otherwise). */
  noMatch?: { title: string; description?: string };
  /** The noun of the pager's range line ("نمایش ۱ تا ۱۰ از ۳۴ مشتری"). */
  itemName?: string;
  /** Beside the search box: filters, the add button. */
  toolbar?: ReactNode;
  errorText?: string;
  caption?: string;
}

const ERROR_TEXT = "دریافت فهرست ممکن نشد.";
const RETRY_TEXT = "تلاش دوباره";

function SortMark({ direction }: { direction: "asc" | "desc" | null }) {
  const Icon = direction === "asc" ? ArrowUp : direction === "desc" ? ArrowDown : ArrowUpDown;
  return <Icon className={cn("size-3.5", direction === null && "opacity-40")} aria-hidden="true" />;
}

export function DataList<Row>({
  list,
  columns,
  rowKey,
  searchPlaceholder,
  empty,
  noMatch,
  itemName,
  toolbar,
  errorText = ERROR_TEXT,
  caption,
}: DataListProps<Row>) {
  const { query, rows, total, status, loading } = list;
  const searching = query.search.trim() !== "";
  const emptyText = searching && noMatch ? noMatch : empty;

  let body: ReactNode;
  if (status === "error") {
    body = (
      <TableEmpty
        colSpan={columns.length}
        title={errorText}
        action={
          <Button variant="outline" size="sm" onClick={list.reload}>
            <RotateCw aria-hidden="true" />
            {RETRY_TEXT}
          </Button>
        }
      />
    );
  } else if (status === "loading") {
    body = (
      <tr>
        <td colSpan={columns.length} className="px-3 py-12">
          <div className="grid place-items-center text-muted-foreground">
            <Spinner className="size-5" />
          </div>
        </td>
      </tr>
    );
  } else if (rows.length === 0) {
    body = (
      <TableEmpty
        colSpan={columns.length}
        title={emptyText.title}
        description={emptyText.description}
        action={searching ? undefined : empty.action}
      />
    );
  } else {
    body = rows.map((row) => (
      <TableRow key={rowKey(row)} data-testid="data-list-row">
        {columns.map((column) => (
          <TableCell key={column.key} className={column.className}>
            {column.cell(row)}
          </TableCell>
        ))}
      </TableRow>
    ));
  }

  return (
    <div className="grid gap-3" data-testid="data-list" aria-busy={loading || undefined}>
      {(searchPlaceholder !== undefined || toolbar) && (
        <div className="flex flex-wrap items-center gap-2">
          {searchPlaceholder !== undefined && (
            <div className="relative min-w-56 flex-1">
              <Search
                className="pointer-events-none absolute start-3 top-1/2 size-4 -translate-y-1/2 text-muted-foreground"
                aria-hidden="true"
              />
              <Input
                type="search"
                value={query.search}
                onChange={(event) => list.setSearch(event.target.value)}
                placeholder={searchPlaceholder}
                aria-label={searchPlaceholder}
                className="ps-9"
              />
            </div>
          )}
          {toolbar}
        </div>
      )}
      <Table>
        {caption && <caption className="sr-only">{caption}</caption>}
        <TableHeader>
          <TableRow>
            {columns.map((column) => {
              const direction = query.sort?.key === column.key ? query.sort.direction : null;
              return (
                <TableHead
                  key={column.key}
                  className={column.className}
                  aria-sort={
                    column.sortable ? (direction === "asc" ? "ascending" : direction === "desc" ? "descending" : "none") : undefined
                  }
                >
                  {column.sortable ? (
                    <button
                      type="button"
                      className="-mx-1 inline-flex items-center gap-1 rounded px-1 hover:text-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40"
                      onClick={() => list.toggleSort(column.key)}
                    >
                      {column.header}
                      <SortMark direction={direction} />
                    </button>
                  ) : (
                    column.header
                  )}
                </TableHead>
              );
            })}
          </TableRow>
        </TableHeader>
        <TableBody className={cn(loading && status === "ready" && "opacity-60 transition-opacity")}>{body}</TableBody>
      </Table>
      <DataTablePagination
        currentPage={query.page}
        setCurrentPage={list.setPage}
        totalItems={total}
        itemsPerPage={query.pageSize}
        itemName={itemName}
      />
    </div>
  );
}

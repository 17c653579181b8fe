// The body of a document list page: a skeleton while the first page is read, an empty state
// (with the button that makes the first document, or a no-match line when a search or switch is
// on), else the page's table.
import { FilePlus2 } from "lucide-react";
import type { ReactNode } from "react";
import { Button } from "../../shell/ui/Button";
import { Skeleton } from "../../shell/ui/Skeleton";
import { EmptyState } from "../../shell/ui/Table";
import type { PagedListStatus } from "./usePagedList";

export interface DocumentListBodyProps {
  rowCount: number;
  status: PagedListStatus;
  /** A search or switch narrows the list: an empty answer is "no match", not "no documents". */
  filtered: boolean;
  texts: { loading: string; noMatch: string; none: string; createFirst: string };
  onCreate: () => void;
  children: ReactNode;
}

export function DocumentListBody({ rowCount, status, filtered, texts: T, onCreate, children }: DocumentListBodyProps) {
  if (rowCount === 0 && status === "loading") {
    return (
      <div role="status" className="grid gap-2" aria-busy="true" aria-label={T.loading}>
        <Skeleton className="h-10 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  }
  if (rowCount === 0 && status === "ready") {
    return filtered ? (
      <EmptyState className="rounded-lg border bg-card py-12" title={T.noMatch} />
    ) : (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.none}
        action={
          <Button onClick={onCreate}>
            <FilePlus2 aria-hidden="true" />
            {T.createFirst}
          </Button>
        }
      />
    );
  }
  return <>{children}</>;
}

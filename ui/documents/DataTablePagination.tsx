// The pager under every list: page buttons between "previous" and "next", and the range shown.
import { ChevronLeft, ChevronRight } from "lucide-react";
import { toPersianNumber } from "../data/format";
import { Button } from "../shell/ui/Button";
import { pageButtons, pageCount, pageRange } from "./widgets/pageButtons";

export interface DataTablePaginationProps {
  currentPage: number;
  setCurrentPage: (page: number) => void;
  totalItems: number;
  itemsPerPage: number;
  itemName?: string;
}

export function DataTablePagination({
  currentPage,
  setCurrentPage,
  totalItems,
  itemsPerPage,
  itemName = "فاکتور",
}: DataTablePaginationProps) {
  const pages = pageCount(totalItems, itemsPerPage);
  if (pages <= 1) return null;
  const { first, last } = pageRange(currentPage, itemsPerPage, totalItems);
  return (
    <nav aria-label="صفحه‌بندی" className="flex flex-wrap items-center justify-between gap-3 py-2" data-testid="pagination">
      <p className="text-sm text-muted-foreground" data-testid="pagination-range">
        نمایش {toPersianNumber(first)} تا {toPersianNumber(last)} از {toPersianNumber(totalItems)} {itemName}
      </p>
      <div className="flex items-center gap-1">
        <Button
          variant="outline"
          size="sm"
          aria-label="صحفه قبلی"
          disabled={currentPage <= 1}
          onClick={() => setCurrentPage(currentPage - 1)}
        >
          <ChevronRight aria-hidden="true" />
          قبلی
        </Button>
        {pageButtons(currentPage, pages).map((button, index) =>
          button === "gap" ? (
            // biome-ignore lint/suspicious/noArrayIndexKey: a gap has no identity but its place
            <span key={`gap-${index}`} className="px-1 text-muted-foreground" aria-hidden="true">
              …
            </span>
          ) : (
            <Button
              key={button}
              variant={button === currentPage ? "default" : "ghost"}
              size="icon-sm"
              aria-current={button === currentPage ? "page" : undefined}
              onClick={() => setCurrentPage(button)}
            >
              {toPersianNumber(button)}
            </Button>
          ),
        )}
        <Button
          variant="outline"
          size="sm"
          aria-label="صحفه بعدی"
          disabled={currentPage >= pages}
          onClick={() => setCurrentPage(currentPage + 1)}
        >
          بعدی
          <ChevronLeft aria-hidden="true" />
        </Button>
      </div>
    </nav>
  );
}

// The list of issued invoices, instalment sales included: statistics, search with the
// debtors-only switch, sortable columns and thirty invoices a page, each read in SQL.
import { FilePlus2, Receipt } from "lucide-react";
import { type ReactNode, useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { DATA_UPDATED_EVENT, useInvoices } from "../data/context";
import type { Invoice } from "../data/invoices";
import { DataTablePagination } from "../documents/DataTablePagination";
import { InvoiceSearchFilter } from "../documents/invoices/InvoiceSearchFilter";
import { InvoiceStatsCards } from "../documents/invoices/InvoiceStatsCards";
import { InvoiceTable, type InvoiceSortKey } from "../documents/invoices/InvoiceTable";
import { type ListLoader, usePagedList } from "../documents/list";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { emptyListKind, INITIAL_LIST_SORT, INVOICE_PAGE_SIZE, toggledSort, type InvoiceListSort } from "./invoiceList/listSort";
import { INVOICE_LIST_TEXTS as T } from "./invoiceList/texts";
import { useLatestStats } from "./invoiceList/useLatestStats";

const documentPath = (page: string, invoice: Invoice) => `/dashboard/invoices/${page}?id=${encodeURIComponent(invoice.id)}`;

export function InvoicesPage() {
  const navigate = useNavigate();
  const { getInvoicesPaginated, getInvoiceStats } = useInvoices();
  const [searchInput, setSearchInput] = useState("");
  const [searchQuery, setSearchQuery] = useState("");
  const [debtOnly, setDebtOnly] = useState(false);
  const [sort, setSort] = useState<InvoiceListSort>(INITIAL_LIST_SORT);

  // A new search, filter or sort is a new loader: the list starts again at page 1, and the
  // answers of the loader it replaced are dropped.
  const load = useCallback<ListLoader<Invoice>>(
    async ({ page, pageSize }) => {
      try {
        const answer = await getInvoicesPaginated(page, pageSize, searchQuery, sort.key, sort.direction, debtOnly);
        return { rows: answer.data, total: answer.totalCount };
      } catch (error) {
        console.error(T.loadFailed, error);
        throw error;
      }
    },
    [getInvoicesPaginated, searchQuery, sort, debtOnly],
  );
  const list = usePagedList({ load, pageSize: INVOICE_PAGE_SIZE });
  const stats = useLatestStats(getInvoiceStats, T.loadFailed);
  const { reload } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  const newInvoice = (
    <Button onClick={() => navigate("/dashboard/invoice")}>
      <FilePlus2 aria-hidden="true" />
      {T.newInvoice}
    </Button>
  );

  let body: ReactNode;
  if (list.rows.length === 0 && list.status === "loading") {
    body = (
      <div role="status" className="grid gap-2" aria-busy="true" aria-label={T.loading}>
        <Skeleton className="h-10 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  } else if (list.rows.length === 0 && list.status === "ready") {
    body =
      emptyListKind(searchQuery, debtOnly) === "noMatch" ? (
        <EmptyState className="rounded-lg border bg-card py-12" title={T.noMatch} />
      ) : (
        <EmptyState
          className="rounded-lg border bg-card py-12"
          title={T.noInvoices}
          action={
            <Button onClick={() => navigate("/dashboard/invoice")}>
              <FilePlus2 aria-hidden="true" />
              {T.createFirst}
            </Button>
          }
        />
      );
  } else {
    body = (
      <>
        <InvoiceTable
          paginatedInvoices={list.rows}
          sort={sort}
          handleSort={(key: InvoiceSortKey) => setSort((current) => toggledSort(current, key))}
          handleViewInvoice={(invoice) => navigate(documentPath("preview", invoice))}
          handleEditInvoice={(invoice) => navigate(documentPath("edit", invoice))}
          handlePrintInvoice={(invoice) => navigate(documentPath("print", invoice))}
        />
        <DataTablePagination
          currentPage={list.query.page}
          setCurrentPage={list.setPage}
          totalItems={list.total}
          itemsPerPage={INVOICE_PAGE_SIZE}
        />
      </>
    );
  }

  return (
    <div className="grid gap-4" aria-busy={list.loading}>
      <PageHeader title={T.title} description={T.subtitle} icon={<Receipt aria-hidden="true" />} actions={newInvoice} />
      <InvoiceStatsCards stats={stats} />
      <InvoiceSearchFilter
        searchInput={searchInput}
        setSearchInput={setSearchInput}
        placeholder={T.placeholder}
        setSearchQuery={setSearchQuery}
        filterDebt={debtOnly}
        setFilterDebt={setDebtOnly}
        setCurrentPage={list.setPage}
        focusOnQuickSearchKey
      />
      {body}
    </div>
  );
}

// The profile's documents: their statistics, the search with the unpaid-only switch, the table
// without the customer column (thirty a page, sortable) and the pager. Paging reads only the
// documents; the ledger is the other tab's.
import { FilePlus2 } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { DATA_UPDATED_EVENT, useInvoices } from "../../data/context";
import type { Invoice, InvoiceStats } from "../../data/invoices";
import { DataTablePagination } from "../../documents/DataTablePagination";
import { InvoiceSearchFilter } from "../../documents/invoices/InvoiceSearchFilter";
import { InvoiceStatsCards } from "../../documents/invoices/InvoiceStatsCards";
import { InvoiceTable, type InvoiceSortKey } from "../../documents/invoices/InvoiceTable";
import { type ListLoader, usePagedList } from "../../documents/list";
import { Button } from "../../shell/ui/Button";
import { Skeleton } from "../../shell/ui/Skeleton";
import { EmptyState } from "../../shell/ui/Table";
import { INITIAL_PROFILE_SORT, newInvoiceAddress, nextProfileSort, type ProfileSort } from "../directory/customerRules";
import { CUSTOMER_PAGE_SIZE, PROFILE_TEXTS as T } from "../directory/texts";

const documentPath = (page: string, invoice: Invoice) => `/dashboard/invoices/${page}?id=${encodeURIComponent(invoice.id)}`;

function useCustomerStats(customerId: string): InvoiceStats | null {
  const { getCustomerInvoiceStats } = useInvoices();
  const [stats, setStats] = useState<InvoiceStats | null>(null);
  useEffect(() => {
    let latest = 0;
    let gone = false;
    const load = () => {
      const ticket = ++latest;
      getCustomerInvoiceStats(customerId).then(
        (answer) => {
          if (!gone && ticket === latest) setStats(answer);
        },
        (error: unknown) => console.error(T.invoicesFailed, error),
      );
    };
    load();
    window.addEventListener(DATA_UPDATED_EVENT, load);
    return () => {
      gone = true;
      window.removeEventListener(DATA_UPDATED_EVENT, load);
    };
  }, [customerId, getCustomerInvoiceStats]);
  return stats;
}

export function CustomerInvoicesTab({ customerId }: { customerId: string }) {
  const navigate = useNavigate();
  const { getInvoicesByCustomerPaginated } = useInvoices();
  const [searchInput, setSearchInput] = useState("");
  const [searchQuery, setSearchQuery] = useState("");
  const [unpaidOnly, setUnpaidOnly] = useState(false);
  const [sort, setSort] = useState<ProfileSort>(INITIAL_PROFILE_SORT);

  // Another search, switch or sort is another loader: the list starts again at page 1.
  const load = useCallback<ListLoader<Invoice>>(
    async ({ page, pageSize }) => {
      const answer = await getInvoicesByCustomerPaginated(customerId, page, pageSize, searchQuery, sort.key, sort.direction, unpaidOnly);
      return { rows: answer.data as Invoice[], total: answer.totalCount };
    },
    [getInvoicesByCustomerPaginated, customerId, searchQuery, sort, unpaidOnly],
  );
  const list = usePagedList({ load, pageSize: CUSTOMER_PAGE_SIZE });
  const stats = useCustomerStats(customerId);
  const { reload } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  const filtered = searchQuery.trim() !== "" || unpaidOnly;
  let body: React.ReactNode;
  if (list.rows.length === 0 && list.status === "loading") {
    body = <Skeleton className="h-64 w-full" />;
  } else if (list.rows.length === 0) {
    body = filtered ? (
      <EmptyState className="rounded-lg border bg-card py-12" title={T.noMatch} />
    ) : (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.noInvoices}
        action={
          <Button onClick={() => navigate(newInvoiceAddress(customerId))}>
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
          withName={false}
          sort={sort}
          handleSort={(key: InvoiceSortKey) => setSort((current) => nextProfileSort(current, key))}
          handleViewInvoice={(invoice) => navigate(documentPath("preview", invoice))}
          handleEditInvoice={(invoice) => navigate(documentPath("edit", invoice))}
          handlePrintInvoice={(invoice) => navigate(documentPath("print", invoice))}
        />
        <DataTablePagination
          currentPage={list.query.page}
          setCurrentPage={list.setPage}
          totalItems={list.total}
          itemsPerPage={CUSTOMER_PAGE_SIZE}
        />
      </>
    );
  }

  return (
    <div className="grid gap-4" aria-busy={list.loading} data-testid="customer-invoices">
      <InvoiceStatsCards stats={stats} />
      <InvoiceSearchFilter
        searchInput={searchInput}
        setSearchInput={setSearchInput}
        placeholder={T.invoiceSearchHint}
        setSearchQuery={setSearchQuery}
        filterDebt={unpaidOnly}
        setFilterDebt={setUnpaidOnly}
        setCurrentPage={list.setPage}
        focusOnQuickSearchKey
      />
      {body}
    </div>
  );
}

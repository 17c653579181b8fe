// The list of issued invoices, instalment sales included: statistics, search with the
// debtors-only switch, sortable columns and thirty invoices a page, each read in SQL.
import { FilePlus2, Receipt } from "lucide-react";
import { useCallback } from "react";
import { useNavigate } from "react-router";
import { useInvoices } from "../data/context";
import type { Invoice } from "../data/invoices";
import { DataTablePagination } from "../documents/DataTablePagination";
import { InvoiceSearchFilter } from "../documents/invoices/InvoiceSearchFilter";
import { InvoiceStatsCards } from "../documents/invoices/InvoiceStatsCards";
import { InvoiceTable, type InvoiceSortKey } from "../documents/invoices/InvoiceTable";
import { DocumentListBody } from "../documents/list/DocumentListBody";
import { type DocumentListRead, useDocumentList } from "../documents/list/useDocumentList";
import { useLatestStats } from "../documents/list/useLatestStats";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { emptyListKind, INITIAL_LIST_SORT, INVOICE_PAGE_SIZE, toggledSort, type InvoiceListSort } from "./invoiceList/listSort";
import { INVOICE_LIST_TEXTS as T } from "./invoiceList/texts";

const documentPath = (page: string, invoice: Invoice) => `/dashboard/invoices/${page}?id=${encodeURIComponent(invoice.id)}`;

export function InvoicesPage() {
  const navigate = useNavigate();
  const { getInvoicesPaginated, getInvoiceStats } = useInvoices();
  const read = useCallback<DocumentListRead<Invoice, InvoiceListSort>>(
    (page, pageSize, search, sort, debtOnly) => getInvoicesPaginated(page, pageSize, search, sort.key, sort.direction, debtOnly),
    [getInvoicesPaginated],
  );
  const { list, searchInput, setSearchInput, searchQuery, setSearchQuery, openOnly, setOpenOnly, sort, setSort } = useDocumentList({
    read,
    initialSort: INITIAL_LIST_SORT,
    pageSize: INVOICE_PAGE_SIZE,
    loadFailed: T.loadFailed,
  });
  const stats = useLatestStats(getInvoiceStats, T.loadFailed);
  const openNew = () => navigate("/dashboard/invoice");

  return (
    <div className="grid gap-4" aria-busy={list.loading}>
      <PageHeader
        title={T.title}
        description={T.subtitle}
        icon={<Receipt aria-hidden="true" />}
        actions={
          <Button onClick={openNew}>
            <FilePlus2 aria-hidden="true" />
            {T.newInvoice}
          </Button>
        }
      />
      <InvoiceStatsCards stats={stats} />
      <InvoiceSearchFilter
        searchInput={searchInput}
        setSearchInput={setSearchInput}
        placeholder={T.placeholder}
        setSearchQuery={setSearchQuery}
        filterDebt={openOnly}
        setFilterDebt={setOpenOnly}
        setCurrentPage={list.setPage}
        focusOnQuickSearchKey
      />
      <DocumentListBody
        rowCount={list.rows.length}
        status={list.status}
        filtered={emptyListKind(searchQuery, openOnly) === "noMatch"}
        texts={{ loading: T.loading, noMatch: T.noMatch, none: T.noInvoices, createFirst: T.createFirst }}
        onCreate={openNew}
      >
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
      </DocumentListBody>
    </div>
  );
}

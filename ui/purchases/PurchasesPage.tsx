// "/dashboard/purchases": every purchase invoice, thirty a page read in SQL, with statistics,
// search with the unpaid-only switch, sortable columns, row actions and a batch delete.
import { FilePlus2, ShoppingCart } from "lucide-react";
import { useCallback } from "react";
import { useNavigate } from "react-router";
import { usePurchases } from "../data/context";
import type { Purchase } from "../data/purchases";
import { DataTablePagination } from "../documents/DataTablePagination";
import { DocumentListBody } from "../documents/list/DocumentListBody";
import { type DocumentListRead, useDocumentList } from "../documents/list/useDocumentList";
import { useLatestStats } from "../documents/list/useLatestStats";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { INITIAL_PURCHASE_SORT, PURCHASE_PAGE_SIZE, type PurchaseListSort, toggledPurchaseSort } from "./purchaseList/listSort";
import { PurchaseSearchFilter } from "./purchaseList/PurchaseSearchFilter";
import { PurchaseStatsCards } from "./purchaseList/PurchaseStatsCards";
import { PurchaseTable } from "./purchaseList/PurchaseTable";
import { PURCHASE_LIST_TEXTS as T } from "./purchaseList/texts";

const documentPath = (page: string, purchase: Purchase) => `/dashboard/purchases/${page}?id=${encodeURIComponent(purchase.id)}`;

export function PurchasesPage() {
  const navigate = useNavigate();
  const { getPurchasesPaginated, getPurchaseStats } = usePurchases();
  const read = useCallback<DocumentListRead<Purchase, PurchaseListSort>>(
    (page, pageSize, search, sort, unpaidOnly) => getPurchasesPaginated(page, pageSize, search, sort.key, sort.direction, unpaidOnly),
    [getPurchasesPaginated],
  );
  const { list, searchInput, setSearchInput, searchQuery, setSearchQuery, openOnly, setOpenOnly, sort, setSort } = useDocumentList({
    read,
    initialSort: INITIAL_PURCHASE_SORT,
    pageSize: PURCHASE_PAGE_SIZE,
    loadFailed: T.loadFailed,
  });
  const stats = useLatestStats(getPurchaseStats, T.loadFailed);
  const openNew = () => navigate("/dashboard/purchases/new");

  return (
    <div className="grid gap-4" aria-busy={list.loading} data-testid="purchases-page">
      <PageHeader
        title={T.title}
        description={T.subtitle}
        icon={<ShoppingCart aria-hidden="true" />}
        actions={
          <Button onClick={openNew}>
            <FilePlus2 aria-hidden="true" />
            {T.newPurchase}
          </Button>
        }
      />
      <PurchaseStatsCards stats={stats} />
      <PurchaseSearchFilter
        searchInput={searchInput}
        setSearchInput={setSearchInput}
        placeholder={T.placeholder}
        setSearchQuery={setSearchQuery}
        unpaidOnly={openOnly}
        setUnpaidOnly={setOpenOnly}
        setCurrentPage={list.setPage}
      />
      <DocumentListBody
        rowCount={list.rows.length}
        status={list.status}
        filtered={searchQuery !== "" || openOnly}
        texts={{ loading: T.loading, noMatch: T.noMatch, none: T.noPurchases, createFirst: T.createFirst }}
        onCreate={openNew}
      >
        <div className="grid gap-3 rounded-lg border bg-card p-3">
          <PurchaseTable
            rows={list.rows}
            sort={sort}
            handleSort={(key) => setSort((current) => toggledPurchaseSort(current, key))}
            handleView={(purchase) => navigate(documentPath("preview", purchase))}
            handleEdit={(purchase) => navigate(documentPath("edit", purchase))}
            handlePrint={(purchase) => navigate(documentPath("print", purchase))}
          />
          <DataTablePagination
            currentPage={list.query.page}
            setCurrentPage={list.setPage}
            totalItems={list.total}
            itemsPerPage={PURCHASE_PAGE_SIZE}
          />
        </div>
      </DocumentListBody>
    </div>
  );
}

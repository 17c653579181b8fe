// "/dashboard/purchases": every purchase invoice, thirty a page read in SQL, with statistics,
// search with the unpaid-only switch, sortable columns, row actions and a batch delete.
import { FilePlus2, ShoppingCart } from "lucide-react";
import { type ReactNode, useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { DATA_UPDATED_EVENT, usePurchases } from "../data/context";
import type { Purchase } from "../data/purchases";
import { DataTablePagination } from "../documents/DataTablePagination";
import { type ListLoader, usePagedList } from "../documents/list";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { INITIAL_PURCHASE_SORT, PURCHASE_PAGE_SIZE, type PurchaseListSort, toggledPurchaseSort } from "./purchaseList/listSort";
import { PurchaseSearchFilter } from "./purchaseList/PurchaseSearchFilter";
import { PurchaseStatsCards } from "./purchaseList/PurchaseStatsCards";
import { PurchaseTable } from "./purchaseList/PurchaseTable";
import { PURCHASE_LIST_TEXTS as T } from "./purchaseList/texts";
import { useLatestPurchaseStats } from "./purchaseList/useLatestPurchaseStats";

const documentPath = (page: string, purchase: Purchase) => `/dashboard/purchases/${page}?id=${encodeURIComponent(purchase.id)}`;

export function PurchasesPage() {
  const navigate = useNavigate();
  const { getPurchasesPaginated, getPurchaseStats } = usePurchases();
  const [searchInput, setSearchInput] = useState("");
  const [searchQuery, setSearchQuery] = useState("");
  const [unpaidOnly, setUnpaidOnly] = useState(false);
  const [sort, setSort] = useState<PurchaseListSort>(INITIAL_PURCHASE_SORT);

  // A new search, filter or sort is a new loader: the list starts again at page 1, and the
  // answers of the loader it replaced are dropped.
  const load = useCallback<ListLoader<Purchase>>(
    async ({ page, pageSize }) => {
      try {
        const answer = await getPurchasesPaginated(page, pageSize, searchQuery, sort.key, sort.direction, unpaidOnly);
        return { rows: answer.data, total: answer.totalCount };
      } catch (error) {
        console.error(T.loadFailed, error);
        throw error;
      }
    },
    [getPurchasesPaginated, searchQuery, sort, unpaidOnly],
  );
  const list = usePagedList({ load, pageSize: PURCHASE_PAGE_SIZE });
  const stats = useLatestPurchaseStats(getPurchaseStats, T.loadFailed);
  const { reload } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  const openNew = () => navigate("/dashboard/purchases/new");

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
      searchQuery !== "" || unpaidOnly ? (
        <EmptyState className="rounded-lg border bg-card py-12" title={T.noMatch} />
      ) : (
        <EmptyState
          className="rounded-lg border bg-card py-12"
          title={T.noPurchases}
          action={
            <Button onClick={openNew}>
              <FilePlus2 aria-hidden="true" />
              {T.createFirst}
            </Button>
          }
        />
      );
  } else {
    body = (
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
    );
  }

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
        unpaidOnly={unpaidOnly}
        setUnpaidOnly={setUnpaidOnly}
        setCurrentPage={list.setPage}
      />
      {body}
    </div>
  );
}

// The supplier's purchases on its profile: the purchase list's cards, search and table, thirty
// a page read in SQL.
import { FilePlus2 } from "lucide-react";
import { type ReactNode, useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { DATA_UPDATED_EVENT, usePurchases } from "../../data/context";
import type { Purchase } from "../../data/purchases";
import { DataTablePagination } from "../../documents/DataTablePagination";
import { type ListLoader, usePagedList } from "../../documents/list";
import { Button } from "../../shell/ui/Button";
import { Skeleton } from "../../shell/ui/Skeleton";
import { EmptyState } from "../../shell/ui/Table";
import { INITIAL_PURCHASE_SORT, PURCHASE_PAGE_SIZE, type PurchaseListSort, toggledPurchaseSort } from "../purchaseList/listSort";
import { PurchaseSearchFilter } from "../purchaseList/PurchaseSearchFilter";
import { PurchaseStatsCards } from "../purchaseList/PurchaseStatsCards";
import { PurchaseTable } from "../purchaseList/PurchaseTable";
import { useLatestStats } from "../../documents/list/useLatestStats";
import { newPurchaseAddress } from "./supplierAddresses";
import { SUPPLIER_PROFILE_TEXTS as T } from "./texts";

const documentPath = (page: string, purchase: Purchase) => `/dashboard/purchases/${page}?id=${encodeURIComponent(purchase.id)}`;

export function SupplierPurchasesTab({ supplierId }: { supplierId: string }) {
  const navigate = useNavigate();
  const { getPurchasesBySupplierPaginated, getSupplierPurchaseStats } = usePurchases();
  const [searchInput, setSearchInput] = useState("");
  const [searchQuery, setSearchQuery] = useState("");
  const [unpaidOnly, setUnpaidOnly] = useState(false);
  const [sort, setSort] = useState<PurchaseListSort>(INITIAL_PURCHASE_SORT);

  const load = useCallback<ListLoader<Purchase>>(
    async ({ page, pageSize }) => {
      const answer = await getPurchasesBySupplierPaginated(supplierId, page, pageSize, searchQuery, sort.key, sort.direction, unpaidOnly);
      return { rows: answer.data, total: answer.totalCount };
    },
    [getPurchasesBySupplierPaginated, supplierId, searchQuery, sort, unpaidOnly],
  );
  const list = usePagedList({ load, pageSize: PURCHASE_PAGE_SIZE });
  const readStats = useCallback(() => getSupplierPurchaseStats(supplierId), [getSupplierPurchaseStats, supplierId]);
  const stats = useLatestStats(readStats, "Error fetching supplier data:", supplierId);
  const { reload } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  let body: ReactNode;
  if (list.rows.length === 0 && list.status === "loading") body = <Skeleton className="h-64 w-full" />;
  else if (list.rows.length === 0 && list.status === "ready")
    body =
      searchQuery !== "" ? (
        <EmptyState className="rounded-lg border bg-card py-12" title={T.noMatch} />
      ) : (
        <EmptyState
          className="rounded-lg border bg-card py-12"
          title={T.noPurchases}
          action={
            <Button onClick={() => navigate(newPurchaseAddress(supplierId))}>
              <FilePlus2 aria-hidden="true" />
              {T.firstPurchase}
            </Button>
          }
        />
      );
  else
    body = (
      <div className="grid gap-3 rounded-lg border bg-card p-3">
        <PurchaseTable
          rows={list.rows}
          sort={sort}
          withName={false}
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

  return (
    <div className="grid gap-4">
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

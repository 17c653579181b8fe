// A search box over the purchase invoices: numbers and supplier names.
import { useCallback } from "react";
import { usePurchases } from "../data/context";
import { toPersianNumber } from "../data/format";
import type { Purchase } from "../data/purchases";
import { DocumentQuickSearch, type DocumentQuickSearchTexts } from "../documents/search/DocumentQuickSearch";

export interface PurchaseQuickSearchProps {
  onData: (purchase: Purchase) => void;
  placeholder?: string;
  autoFocus?: boolean;
  className?: string;
}

const TEXTS: DocumentQuickSearchTexts = {
  boxLabel: "جستجوی فاکتور خرید",
  listLabel: "فاکتورهای خرید یافت شده",
  noHits: "فاکتور خریدی یافت نشد",
  searchFailed: "Search error:",
};

const hitTitle = (purchase: Purchase) => `فاکتور خرید #${toPersianNumber(purchase.purchaseNumber ?? "")}`;
const hitParty = (purchase: Purchase) => {
  const name = (purchase.supplier as { name?: unknown } | null)?.name;
  return typeof name === "string" && name !== "" ? name : "---";
};

export function PurchaseQuickSearch({
  onData,
  placeholder = "جستجو بر اساس شماره فاکتور خرید یا نام تامین‌کننده... (Ctrl+K)",
  autoFocus = false,
  className,
}: PurchaseQuickSearchProps) {
  const { getPurchasesPaginated } = usePurchases();
  const search = useCallback(
    async (query: string, limit: number) => (await getPurchasesPaginated(1, limit, query)).data,
    [getPurchasesPaginated],
  );
  return (
    <DocumentQuickSearch<Purchase>
      onData={onData}
      placeholder={placeholder}
      autoFocus={autoFocus}
      className={className}
      texts={TEXTS}
      search={search}
      hitTitle={hitTitle}
      hitParty={hitParty}
    />
  );
}

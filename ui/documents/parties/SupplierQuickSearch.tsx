// The supplier quick search: any part of the name, any of the phones or the code finds the
// supplier.
import { useCallback } from "react";
import { useSuppliers } from "../../data/context";
import type { Supplier } from "../../data/suppliers";
import { PartyQuickSearch } from "./PartyQuickSearch";

export interface SupplierQuickSearchProps {
  /** Called with the chosen supplier; the box is cleared afterwards. */
  onSelect: (supplier: Supplier) => void;
  placeholder?: string;
  autoFocus?: boolean;
  className?: string;
}

export const SUPPLIER_SEARCH_HINT = "جستجو بر اساس نام، هر شماره یا کد تامین‌کننده... (Ctrl+K)";

export function SupplierQuickSearch({ onSelect, placeholder = SUPPLIER_SEARCH_HINT, autoFocus, className }: SupplierQuickSearchProps) {
  const { getSuppliersPaginated } = useSuppliers();
  const searchParties = useCallback(
    async (text: string, limit: number) => (await getSuppliersPaginated(1, limit, text)).data,
    [getSuppliersPaginated],
  );
  return (
    <PartyQuickSearch<Supplier>
      searchParties={searchParties}
      onSelect={onSelect}
      placeholder={placeholder}
      notFound="تامین‌کننده‌ای یافت نشد"
      boxLabel="جستجوی تامین‌کننده"
      listLabel="تامین‌کنندگان یافت شده"
      failureLog="Error searching suppliers:"
      autoFocus={autoFocus}
      className={className}
    />
  );
}

// The search box of the purchase lists: the invoice lists' box (typed text apart from the
// query, Ctrl+P, "همه" / "بدهکار") over purchases.
import { InvoiceSearchFilter } from "../../documents/invoices/InvoiceSearchFilter";

export interface PurchaseSearchFilterProps {
  searchInput: string;
  setSearchInput: (text: string) => void;
  setSearchQuery: (query: string) => void;
  unpaidOnly: boolean;
  setUnpaidOnly: (unpaidOnly: boolean) => void;
  setCurrentPage: (page: number) => void;
  placeholder: string;
}

export function PurchaseSearchFilter({
  searchInput,
  setSearchInput,
  setSearchQuery,
  unpaidOnly,
  setUnpaidOnly,
  setCurrentPage,
  placeholder,
}: PurchaseSearchFilterProps) {
  return (
    <InvoiceSearchFilter
      searchInput={searchInput}
      setSearchInput={setSearchInput}
      placeholder={placeholder}
      setSearchQuery={setSearchQuery}
      filterDebt={unpaidOnly}
      setFilterDebt={setUnpaidOnly}
      setCurrentPage={setCurrentPage}
      focusOnQuickSearchKey
    />
  );
}

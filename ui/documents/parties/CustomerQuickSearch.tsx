// The customer quick search of the statement and rentals pages: any part of the name, any of
// the phones or the national code finds the customer.
import { useCallback } from "react";
import { useCustomers } from "../../data/context";
import type { Party } from "../../data/customers";
import { PartyQuickSearch } from "./PartyQuickSearch";

export interface CustomerQuickSearchProps {
  /** Called with the chosen customer; the box is cleared afterwards. */
  onSelect: (customer: Party) => void;
  placeholder?: string;
  autoFocus?: boolean;
  className?: string;
}

export const CUSTOMER_SEARCH_HINT = "جستجو بر اساس نام، هر شماره یا کد مشتری... (Ctrl+K)";

export default function CustomerQuickSearch({
  onSelect,
  placeholder = CUSTOMER_SEARCH_HINT,
  autoFocus,
  className,
}: CustomerQuickSearchProps) {
  const { getCustomersPaginated } = useCustomers();
  const searchParties = useCallback(
    async (text: string, limit: number) => (await getCustomersPaginated(1, limit, text)).data,
    [getCustomersPaginated],
  );
  return (
    <PartyQuickSearch<Party>
      searchParties={searchParties}
      onSelect={onSelect}
      placeholder={placeholder}
      notFound="مشتری یافت نشد"
      boxLabel="جستجوی مشتری"
      listLabel="مشتریان یافت شده"
      failureLog="Error searching customers:"
      autoFocus={autoFocus}
      className={className}
    />
  );
}

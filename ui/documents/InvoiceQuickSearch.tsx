// A search box over the sales invoices: numbers and customer names, a short list under the box,
// Ctrl+K (the physical key) to reach it from anywhere on the page.
import { useCallback } from "react";
import { useInvoices } from "../data/context";
import { toPersianNumber } from "../data/format";
import type { Invoice } from "../data/invoices";
import { DocumentQuickSearch, type DocumentQuickSearchTexts } from "./search/DocumentQuickSearch";

export interface InvoiceQuickSearchProps {
  onData: (invoice: Invoice) => void;
  placeholder?: string;
  autoFocus?: boolean;
  className?: string;
}

const TEXTS: DocumentQuickSearchTexts = {
  boxLabel: "جستجوی فاکتور",
  listLabel: "فاکتورهای یافت شده",
  noHits: "فاکتوری یافت نشد",
  searchFailed: "Error searching invoices:",
};

const hitTitle = (invoice: Invoice) => `فاکتور #${toPersianNumber(invoice.invoiceNumber ?? "")}`;
const hitParty = (invoice: Invoice) => invoice.customer?.name || "---";

export function InvoiceQuickSearch({
  onData,
  placeholder = "جستجو بر اساس شماره فاکتور یا نام مشتری... (Ctrl+K)",
  autoFocus = false,
  className,
}: InvoiceQuickSearchProps) {
  const { getInvoicesPaginated } = useInvoices();
  const search = useCallback(
    async (query: string, limit: number) => (await getInvoicesPaginated(1, limit, query)).data,
    [getInvoicesPaginated],
  );
  return (
    <DocumentQuickSearch<Invoice>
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

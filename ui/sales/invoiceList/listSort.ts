// The sort of the invoice list: a column already sorted up turns down; any other click sorts
// that column up. The list starts with the newest numbers first.
import type { InvoiceSortKey } from "../../documents/invoices/InvoiceTable";

export interface InvoiceListSort {
  key: InvoiceSortKey;
  direction: "asc" | "desc";
}

export const INITIAL_LIST_SORT: InvoiceListSort = Object.freeze({ key: "invoiceNumber", direction: "desc" });

export const INVOICE_PAGE_SIZE = 30;

export function toggledSort(current: InvoiceListSort, key: InvoiceSortKey): InvoiceListSort {
  if (current.key === key && current.direction === "asc") return { key, direction: "desc" };
  return { key, direction: "asc" };
}

/** Which of the two empty states a list without rows shows. */
export function emptyListKind(search: string, debtOnly: boolean): "noMatch" | "noInvoices" {
  return search !== "" || debtOnly ? "noMatch" : "noInvoices";
}

// A sale and its customer as the lists of its instalments and its cheques show them: the
// stored customer's name, else the name in the document, else "unknown".
import { text, UNKNOWN_CUSTOMER_NAME } from "./invoiceDocument";
import type { SaleCustomerFields } from "./types";

/** The columns of a sale with its joined customer's name and phones. */
export interface SaleCustomerRow {
  invoiceNumber: string | null;
  customerId: string | null;
  currency: string | null;
  cName: string | null;
  cPhone: string | null;
  cSecondPhone: string | null;
  cLocalPhone: string | null;
}

export function saleCustomerFields(invoiceId: string, row: SaleCustomerRow, documentName: unknown): SaleCustomerFields {
  return {
    invoiceId,
    invoiceNumber: text(row.invoiceNumber),
    customerId: text(row.customerId),
    customerName: text(row.cName) || text(documentName) || UNKNOWN_CUSTOMER_NAME,
    customerPhone: text(row.cPhone),
    customerSecondPhone: text(row.cSecondPhone),
    customerLocalPhone: text(row.cLocalPhone),
    currency: text(row.currency) || null,
  };
}

// The rows of a page of the sales lists (sales and instalment sales): the invoice columns with
// the joined customer's name and phones, in the page's order.
import type { Db } from "../db/connection";
import { placeholders } from "../db/chunks";
import { inRowidOrder } from "./documentListSql";
import type { SaleCustomerRow } from "./saleCustomer";
import type { InvoiceRow } from "./types";

export interface SalesListRow extends InvoiceRow, SaleCustomerRow {
  rid: number;
}

export async function salesListRows(db: Db, rowids: readonly number[]): Promise<SalesListRow[]> {
  if (rowids.length === 0) return [];
  const rows = await db.select<SalesListRow>(
    "SELECT i.rowid AS rid, i.id, i.invoiceNumber, i.customerId, i.issueDate, i.currency, i.isPaid, i.data, " +
      "c.name AS cName, c.phone AS cPhone, c.secondPhone AS cSecondPhone, c.localPhone AS cLocalPhone " +
      `FROM invoices i LEFT JOIN customers c ON c.id = i.customerId WHERE i.rowid IN (${placeholders(rowids.length)})`,
    [...rowids],
  );
  return inRowidOrder(rows, rowids);
}

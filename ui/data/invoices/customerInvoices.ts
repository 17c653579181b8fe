// One customer's invoices, searched, sorted and paged in the query.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { sqlDateNumberOfText, sqlDateText } from "../db/sqlDateNumber";
import { likeFolded, sqlContainsFolded } from "../db/sqlText";
import type { Page, PartyRow } from "../customers/types";
import type { InvoiceColumns, InvoiceRow } from "./types";

const INVOICE_PAGE_SIZE = 15;

export type CustomerInvoiceSort = "date" | "invoiceNumber" | "total" | "debt";

export interface CustomerInvoicesQuery {
  page?: number;
  pageSize?: number;
  search?: string;
  sortBy?: CustomerInvoiceSort | string;
  sortDirection?: "asc" | "desc" | string;
  onlyWithDebt?: boolean;
}

/** An invoice as the customer's list shows it: the row, its document laid over it, and the
 * customer's stored row. */
export interface CustomerInvoice extends Record<string, unknown>, InvoiceColumns {
  calculations: Record<string, unknown>;
  items: unknown[];
  paymentData: unknown[];
  customer: PartyRow | null;
}

// Amounts inside the document, read as numbers and rounded to cents before any comparison.
const docAmount = (path: string) => `ROUND(CAST(json_extract(data, '${path}') AS REAL), 2)`;

// Sort keys come only from this list; anything else sorts by date.
const SORT_KEYS: Readonly<Record<CustomerInvoiceSort, string>> = Object.freeze({
  // Dates are compared by their number, whatever digit script they were written in.
  date: sqlDateNumberOfText("issueDateText"),
  invoiceNumber: "invoiceNumber",
  total: docAmount("$.calculations.total"),
  debt: docAmount("$.calculations.debt"),
});

function parseDocument(text: string | null): Record<string, unknown> {
  if (!text) return {};
  const parsed: unknown = JSON.parse(text);
  return typeof parsed === "object" && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
}

function readInvoice(row: InvoiceRow, customer: PartyRow | null): CustomerInvoice {
  const { data, isPaid, ...columns } = row;
  const doc = parseDocument(data);
  return {
    ...columns,
    isPaid: isPaid === 1,
    ...doc,
    calculations: (doc.calculations as Record<string, unknown> | undefined) ?? {},
    items: (doc.items as unknown[] | undefined) ?? [],
    paymentData: (doc.paymentData as unknown[] | undefined) ?? [],
    customer,
  } as CustomerInvoice;
}

export async function getInvoicesByCustomerPaginatedWith(
  db: Db,
  customerId: string,
  query: CustomerInvoicesQuery = {},
): Promise<Page<CustomerInvoice>> {
  const { search = "", sortBy = "date", sortDirection = "desc", onlyWithDebt = false } = query;
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? INVOICE_PAGE_SIZE, INVOICE_PAGE_SIZE);
  const tests = ["customerId = ?"];
  const values: unknown[] = [customerId];
  if (search) {
    tests.push(`(${sqlContainsFolded("invoiceNumber")} OR ${sqlContainsFolded("data")})`);
    values.push(likeFolded(search), likeFolded(search));
  }
  if (onlyWithDebt) tests.push(`${docAmount("$.calculations.debt")} > 0`);
  const where = tests.join(" AND ");

  const [count] = await db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM invoices WHERE ${where}`, values);
  const sortKey = Object.hasOwn(SORT_KEYS, sortBy) ? SORT_KEYS[sortBy as CustomerInvoiceSort] : SORT_KEYS.date;
  const direction = String(sortDirection).toUpperCase() === "ASC" ? "ASC" : "DESC";
  // The matching rows are materialised with their normalised date once, so the date number
  // is computed from a plain column rather than from the long expression each time.
  const rows = await db.select<InvoiceRow>(
    `WITH matching AS MATERIALIZED (SELECT *, ${sqlDateText("issueDate")} AS issueDateText FROM invoices WHERE ${where}) ` +
      `SELECT id, invoiceNumber, customerId, issueDate, currency, isPaid, data FROM matching ` +
      `ORDER BY ${sortKey} ${direction}, id ${direction} LIMIT ? OFFSET ?`,
    [...values, limit, offset],
  );
  const [customer] = rows.length ? await db.select<PartyRow>("SELECT * FROM customers WHERE id = ?", [customerId]) : [];
  return {
    data: rows.map((row) => readInvoice(row, customer ?? null)),
    totalCount: Number(count?.total ?? 0) || 0,
  };
}

/** The customer's invoices matching the search (number or any text of the document), with
 * only those still owing when asked, sorted and paged. */
export async function getInvoicesByCustomerPaginated(
  customerId: string,
  page = 1,
  pageSize: number = INVOICE_PAGE_SIZE,
  search = "",
  sortBy: CustomerInvoiceSort | string = "date",
  sortDirection: "asc" | "desc" | string = "desc",
  onlyWithDebt = false,
): Promise<Page<CustomerInvoice>> {
  return getInvoicesByCustomerPaginatedWith(await getDb(), customerId, {
    page,
    pageSize,
    search,
    sortBy,
    sortDirection,
    onlyWithDebt,
  });
}

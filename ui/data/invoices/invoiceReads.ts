// Reading invoices: the page of the invoice list, one invoice, and the count.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { readParty, type PartyRow } from "../customers";
import { INVOICE_LIST_COUNTS_TABLE, INVOICE_LIST_INDEXES, invoiceDebtorSql, invoiceDebtSql, invoiceTotalSql } from "../db/derivedSchema";
import {
  countMatching,
  datedPageSql,
  documentSearch,
  orderedPageSql,
  pageRowidsOf,
  sortDirection,
  withClause,
  type ListFilter,
  type SortDirection,
} from "./documentListSql";
import { uniformDateClass } from "./issueDateOrder";
import { salesListRows, type SalesListRow } from "./salesListRows";
import { isPlainObject, parseInvoiceDocument, readInvoiceBase, SELECT_INVOICE_ROW, text, UNKNOWN_CUSTOMER_NAME } from "./invoiceDocument";
import type { Invoice, InvoiceCustomer, InvoiceDocument, InvoiceListCustomer, InvoiceRow, Page } from "./types";

const INVOICE_PAGE_SIZE = 50;

export type InvoiceSortKey = "date" | "invoiceNumber" | "total" | "debt";

function documentCustomerName(doc: InvoiceDocument): string {
  const customer = doc.customer;
  return isPlainObject(customer) ? text(customer.name) : "";
}

function listCustomer(row: SalesListRow, doc: InvoiceDocument): InvoiceListCustomer | null {
  const id = text(row.customerId);
  if (id === "") return null;
  return {
    id,
    name: text(row.cName) || documentCustomerName(doc) || UNKNOWN_CUSTOMER_NAME,
    phone: text(row.cPhone),
    secondPhone: text(row.cSecondPhone),
    localPhone: text(row.cLocalPhone),
  };
}

interface PageQuery extends ListFilter {
  searching: boolean;
  debtOnly: boolean;
}

function pageQuery(search: string, debtOnly: boolean): PageQuery {
  const hits = documentSearch("invoices", search);
  return {
    ctes: hits.ctes,
    values: hits.values,
    searching: search !== "",
    debtOnly,
    conditions: (alias) => [...hits.conditions(alias), ...(debtOnly ? [invoiceDebtorSql(`${alias}.`)] : [])],
  };
}

async function countInvoices(db: Db, q: PageQuery): Promise<number> {
  if (!q.searching) {
    // The kept counts: the book is never walked to count it.
    const [row] = await db.select<{ n: number }>(
      `SELECT TOTAL(documents) AS n FROM ${INVOICE_LIST_COUNTS_TABLE}${q.debtOnly ? " WHERE debtor = 1" : ""}`,
    );
    return Number(row?.n ?? 0) || 0;
  }
  if (q.debtOnly) return countMatching(db, "invoices", "i", q);
  // Only the search: the hits are the answer.
  const [row] = await db.select<{ n: number }>(`${withClause(q.ctes)}SELECT COUNT(*) AS n FROM hits`, q.values);
  return Number(row?.n ?? 0) || 0;
}

// Up to this many hits, a search's page is sorted from the hits themselves; beyond, it is read
// in the order of the sort's index, which soon meets 30 of them.
const FEW_HITS = 2000;

/** The index whose order a page is read in. */
function orderIndex(key: "date" | "invoiceNumber" | "total" | "debt", debtOnly: boolean): string {
  if (key === "debt") return INVOICE_LIST_INDEXES.debt;
  if (key === "total") return debtOnly ? INVOICE_LIST_INDEXES.debtorsTotal : INVOICE_LIST_INDEXES.total;
  if (key === "invoiceNumber") return debtOnly ? INVOICE_LIST_INDEXES.debtorsNumber : "idx_invoices_number";
  return debtOnly ? INVOICE_LIST_INDEXES.debtorsDate : "idx_invoices_date";
}

async function pageRowids(
  db: Db,
  q: PageQuery,
  sortBy: string,
  direction: SortDirection,
  limit: number,
  offset: number,
  matching: number,
): Promise<number[]> {
  const key = sortBy === "invoiceNumber" || sortBy === "total" || sortBy === "debt" ? sortBy : "date";
  let sql: string;
  if (key === "date" && !(await uniformDateClass(db, "invoices"))) {
    // Dates of several forms: each row's date number, computed once in the query.
    sql = datedPageSql("invoices", q, direction);
  } else {
    const order =
      key === "date"
        ? "i.issueDate"
        : key === "invoiceNumber"
          ? "i.invoiceNumber"
          : key === "total"
            ? invoiceTotalSql("i.")
            : invoiceDebtSql("i.");
    // The index of the sort key gives the order: the page is read from it in order, never
    // sorted from a fetch of every matching row. A search of few hits sorts just those.
    const index = q.searching && matching <= FEW_HITS ? " NOT INDEXED" : ` INDEXED BY ${orderIndex(key, q.debtOnly)}`;
    sql = orderedPageSql("invoices", "i", q, `${order} ${direction}`, direction, index);
  }
  return pageRowidsOf(db, sql, q, limit, offset);
}

export interface InvoicesPageQuery {
  page?: number;
  pageSize?: number;
  search?: string;
  sortBy?: InvoiceSortKey | string;
  sortDir?: "asc" | "desc" | string;
  debtOnly?: boolean;
}

export async function getInvoicesPaginatedWith(db: Db, query: InvoicesPageQuery = {}): Promise<Page<Invoice>> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? INVOICE_PAGE_SIZE, INVOICE_PAGE_SIZE);
  const q = pageQuery(text(query.search), query.debtOnly === true);
  const totalCount = await countInvoices(db, q);
  const rowids =
    totalCount > offset
      ? await pageRowids(db, q, text(query.sortBy ?? "date"), sortDirection(query.sortDir), limit, offset, totalCount)
      : [];
  const data = (await salesListRows(db, rowids)).map((row) => {
    const { rid: _rid, cName: _n, cPhone: _p, cSecondPhone: _s, cLocalPhone: _l, ...invoiceRow } = row;
    const doc = parseInvoiceDocument(row.data);
    return { ...readInvoiceBase(invoiceRow, doc), customer: listCustomer(row, doc) } as Invoice;
  });
  return { data, totalCount };
}

/** One page of the invoice list (instalment sales included): searched by number and by the
 * customer's name and phones, optionally only those still owing, sorted and paged in the
 * database. Dates sort by their date number, whatever digits they were written in. */
export async function getInvoicesPaginated(
  page = 1,
  pageSize: number = INVOICE_PAGE_SIZE,
  search = "",
  sortBy: InvoiceSortKey | string = "date",
  sortDir: "asc" | "desc" | string = "desc",
  debtOnly = false,
): Promise<Page<Invoice>> {
  return getInvoicesPaginatedWith(await getDb(), { page, pageSize, search, sortBy, sortDir, debtOnly });
}

export async function getInvoiceByIdWith(db: Db, id: string): Promise<Invoice | null> {
  const [row] = await db.select<InvoiceRow>(`${SELECT_INVOICE_ROW} WHERE id = ?`, [id]);
  if (!row) return null;
  const doc = parseInvoiceDocument(row.data);
  const customerId = text(row.customerId);
  let customer: Invoice["customer"] = isPlainObject(doc.customer) ? (doc.customer as Invoice["customer"]) : null;
  if (customerId !== "") {
    const [partyRow] = await db.select<PartyRow>("SELECT * FROM customers WHERE id = ?", [customerId]);
    if (partyRow) {
      const party = readParty(partyRow);
      const found: InvoiceCustomer = {
        ...party.data,
        id: party.id,
        name: party.name || documentCustomerName(doc) || UNKNOWN_CUSTOMER_NAME,
        phone: party.phone,
        secondPhone: party.secondPhone,
        localPhone: party.localPhone,
        nationalCode: party.nationalCode,
        address: party.address,
        type: party.type,
      };
      customer = found;
    } else {
      customer = { ...(customer ?? {}), id: customerId, name: documentCustomerName(doc) || UNKNOWN_CUSTOMER_NAME };
    }
  }
  return { ...readInvoiceBase(row, doc), customer } as Invoice;
}

/** The whole invoice, or null. */
export async function getInvoiceById(id: string): Promise<Invoice | null> {
  return getInvoiceByIdWith(await getDb(), id);
}

export async function getInvoicesTotal(): Promise<number> {
  const db = await getDb();
  const [row] = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM invoices");
  return Number(row?.n ?? 0) || 0;
}

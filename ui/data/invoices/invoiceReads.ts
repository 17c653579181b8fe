// Reading invoices: the page of the invoice list, one invoice, and the count.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { LIKE_ESCAPE, likeContains } from "../db/sqlText";
import { partyNameAndPhoneCondition, readParty, type PartyRow } from "../customers";
import { placeholders } from "../catalogue/chunks";
import { datedRowsCte, uniformDateClass } from "./issueDateOrder";
import { isPlainObject, parseInvoiceDocument, SELECT_INVOICE_ROW, text, UNKNOWN_CUSTOMER_NAME } from "./invoiceDocument";
import type { Invoice, InvoiceCustomer, InvoiceDocument, InvoiceListCustomer, InvoiceRow, Page } from "./types";

const INVOICE_PAGE_SIZE = 50;

export type InvoiceSortKey = "date" | "invoiceNumber" | "total" | "debt";

// Amounts inside the document, read as numbers and rounded to cents before any comparison.
const docAmount = (alias: string, path: string) => `ROUND(CAST(json_extract(${alias}.data, '${path}') AS REAL), 2)`;

function documentCustomerName(doc: InvoiceDocument): string {
  const customer = doc.customer;
  return isPlainObject(customer) ? text(customer.name) : "";
}

function baseInvoice(row: InvoiceRow, doc: InvoiceDocument): Omit<Invoice, "customer"> {
  const { data: _data, isPaid, ...columns } = row;
  return {
    ...columns,
    ...doc,
    isPaid: Number(isPaid) === 1,
    calculations: isPlainObject(doc.calculations) ? doc.calculations : {},
    items: Array.isArray(doc.items) ? doc.items : [],
    paymentData: Array.isArray(doc.paymentData) ? doc.paymentData : [],
  } as Omit<Invoice, "customer">;
}

interface ListRow extends InvoiceRow {
  rid: number;
  cName: string | null;
  cPhone: string | null;
  cSecondPhone: string | null;
  cLocalPhone: string | null;
}

function listCustomer(row: ListRow, doc: InvoiceDocument): InvoiceListCustomer | null {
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

interface PageQuery {
  /** SQL of the common table expressions (without WITH), or empty. */
  ctes: string[];
  /** Conditions over the alias, joined by AND. */
  conditions: (alias: string) => string[];
  values: unknown[];
  searching: boolean;
}

function pageQuery(search: string, debtOnly: boolean): PageQuery {
  const ctes: string[] = [];
  const values: unknown[] = [];
  const searching = search !== "";
  if (searching) {
    // Invoice numbers through their index, customers through theirs: the documents are never
    // read to find what matches.
    const party = partyNameAndPhoneCondition("customers", search, "c");
    ctes.push(
      `hits AS MATERIALIZED (SELECT rowid AS rid FROM invoices WHERE invoiceNumber LIKE ? ${LIKE_ESCAPE} ` +
        `UNION SELECT rowid FROM invoices WHERE customerId IN (SELECT c.id FROM customers c WHERE ${party.sql}))`,
    );
    values.push(likeContains(search), ...party.values);
  }
  return {
    ctes,
    values,
    searching,
    conditions: (alias) => [
      ...(searching ? [`${alias}.rowid IN (SELECT rid FROM hits)`] : []),
      ...(debtOnly ? [`${docAmount(alias, "$.calculations.debt")} > 0`] : []),
    ],
  };
}

const withClause = (ctes: string[]): string => (ctes.length ? `WITH ${ctes.join(", ")} ` : "");
const whereClause = (conditions: string[]): string => (conditions.length ? `WHERE ${conditions.join(" AND ")} ` : "");

async function countMatching(db: Db, q: PageQuery): Promise<number> {
  const conditions = q.conditions("i");
  const sql =
    q.searching && conditions.length === 1
      ? `${withClause(q.ctes)}SELECT COUNT(*) AS n FROM hits`
      : `${withClause(q.ctes)}SELECT COUNT(*) AS n FROM invoices i ${whereClause(conditions)}`;
  const [row] = await db.select<{ n: number }>(sql, q.values);
  return Number(row?.n ?? 0) || 0;
}

async function pageRowids(
  db: Db,
  q: PageQuery,
  sortBy: string,
  direction: "ASC" | "DESC",
  limit: number,
  offset: number,
): Promise<number[]> {
  const key = sortBy === "invoiceNumber" || sortBy === "total" || sortBy === "debt" ? sortBy : "date";
  let sql: string;
  if (key === "date" && !(await uniformDateClass(db, "invoices"))) {
    // Dates of several forms: each row's date number, computed once in the query.
    sql =
      `WITH ${[...q.ctes, datedRowsCte("invoices", q.conditions("d").join(" AND ") || "1")].join(", ")} ` +
      `SELECT rid FROM dated ORDER BY dateNumber ${direction}, rid ${direction} LIMIT ? OFFSET ?`;
  } else {
    const order =
      key === "date"
        ? "i.issueDate"
        : key === "invoiceNumber"
          ? "i.invoiceNumber"
          : docAmount("i", key === "total" ? "$.calculations.total" : "$.calculations.debt");
    // The index of the sort column gives the order: the page is read from it in order, never
    // sorted from a fetch of every matching row.
    const index = key === "date" ? " INDEXED BY idx_invoices_date" : key === "invoiceNumber" ? " INDEXED BY idx_invoices_number" : "";
    sql =
      `${withClause(q.ctes)}SELECT i.rowid AS rid FROM invoices i${index} ${whereClause(q.conditions("i"))}` +
      `ORDER BY ${order} ${direction}, i.rowid ${direction} LIMIT ? OFFSET ?`;
  }
  const rows = await db.select<{ rid: number }>(sql, [...q.values, limit, offset]);
  return rows.map((r) => r.rid);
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
  const direction = String(query.sortDir ?? "desc").toUpperCase() === "ASC" ? "ASC" : "DESC";
  const q = pageQuery(text(query.search), query.debtOnly === true);
  const totalCount = await countMatching(db, q);
  const rowids = totalCount > offset ? await pageRowids(db, q, text(query.sortBy ?? "date"), direction, limit, offset) : [];
  if (rowids.length === 0) return { data: [], totalCount };
  const rows = await db.select<ListRow>(
    "SELECT i.rowid AS rid, i.id, i.invoiceNumber, i.customerId, i.issueDate, i.currency, i.isPaid, i.data, " +
      "c.name AS cName, c.phone AS cPhone, c.secondPhone AS cSecondPhone, c.localPhone AS cLocalPhone " +
      `FROM invoices i LEFT JOIN customers c ON c.id = i.customerId WHERE i.rowid IN (${placeholders(rowids.length)})`,
    rowids,
  );
  const byRowid = new Map(rows.map((row) => [row.rid, row]));
  const data = rowids.flatMap((rid) => {
    const row = byRowid.get(rid);
    if (!row) return [];
    const { rid: _rid, cName: _n, cPhone: _p, cSecondPhone: _s, cLocalPhone: _l, ...invoiceRow } = row;
    const doc = parseInvoiceDocument(row.data);
    return [{ ...baseInvoice(invoiceRow, doc), customer: listCustomer(row, doc) } as Invoice];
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
  return { ...baseInvoice(row, doc), customer } as Invoice;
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

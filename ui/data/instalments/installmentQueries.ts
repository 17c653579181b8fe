// Reading instalment sales: the page of the instalment list, and the unpaid instalments of
// every open sale (the reminders and the customer balances page).
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { LIKE_ESCAPE, likeContains } from "../db/sqlText";
import { placeholders } from "../catalogue/chunks";
import { partyNameAndPhoneCondition } from "../customers/partySearch";
import { persianDateToNumber } from "../format/dateNumber";
import { readAmount } from "../invoices/arithmetic";
import { datedRowsCte, uniformDateClass } from "../invoices/issueDateOrder";
import { isPlainObject, parseInvoiceDocument, text, UNKNOWN_CUSTOMER_NAME } from "../invoices/invoiceDocument";
import type { InvoiceRow } from "../invoices/types";
import type { InstallmentSaleRow, PagedResult, UnpaidInstallment } from "./types";

const SALES_PAGE_SIZE = 50;
const UNPAID_PAGE_SIZE = 15;

const IS_INSTALLMENT = (alias: string) => `json_extract(${alias}.data, '$.isInstallment') = 1`;
const docAmount = (alias: string, path: string) => `ROUND(CAST(json_extract(${alias}.data, '${path}') AS REAL), 2)`;

interface Filter {
  ctes: string[];
  conditions: (alias: string) => string[];
  values: unknown[];
}

function salesFilter(search: string, status: string): Filter {
  const ctes: string[] = [];
  const values: unknown[] = [];
  if (search !== "") {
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
    conditions: (alias) => [
      IS_INSTALLMENT(alias),
      ...(search !== "" ? [`${alias}.rowid IN (SELECT rid FROM hits)`] : []),
      ...(status === "active" ? [`COALESCE(${alias}.isPaid, 0) != 1`] : status === "completed" ? [`${alias}.isPaid = 1`] : []),
    ],
  };
}

const withClause = (ctes: readonly string[]): string => (ctes.length ? `WITH ${ctes.join(", ")} ` : "");

const SORT_PATHS: Record<string, string> = { total: "$.installmentData.finalTotal", remaining: "$.calculations.debt" };

async function pageRowids(db: Db, filter: Filter, sortBy: string, direction: "ASC" | "DESC", limit: number, offset: number): Promise<number[]> {
  let sql: string;
  const where = `WHERE ${filter.conditions("i").join(" AND ")} `;
  if (sortBy === "invoiceNumber") {
    sql = `${withClause(filter.ctes)}SELECT i.rowid AS rid FROM invoices i ${where}ORDER BY i.invoiceNumber ${direction}, i.rowid ${direction} LIMIT ? OFFSET ?`;
  } else if (SORT_PATHS[sortBy]) {
    sql = `${withClause(filter.ctes)}SELECT i.rowid AS rid FROM invoices i ${where}ORDER BY ${docAmount("i", SORT_PATHS[sortBy]!)} ${direction}, i.rowid ${direction} LIMIT ? OFFSET ?`;
  } else if (await uniformDateClass(db, "invoices")) {
    sql = `${withClause(filter.ctes)}SELECT i.rowid AS rid FROM invoices i ${where}ORDER BY i.issueDate ${direction}, i.rowid ${direction} LIMIT ? OFFSET ?`;
  } else {
    // Dates of several forms: each row's date number, computed once in the query.
    sql =
      `WITH ${[...filter.ctes, datedRowsCte("invoices", filter.conditions("d").join(" AND "))].join(", ")} ` +
      `SELECT rid FROM dated ORDER BY dateNumber ${direction}, rid ${direction} LIMIT ? OFFSET ?`;
  }
  const rows = await db.select<{ rid: number }>(sql, [...filter.values, limit, offset]);
  return rows.map((r) => r.rid);
}

interface SaleListRow extends InvoiceRow {
  rid: number;
  cName: string | null;
  cPhone: string | null;
  cSecondPhone: string | null;
  cLocalPhone: string | null;
}

function saleRow(row: SaleListRow): InstallmentSaleRow {
  const { rid: _rid, cName, cPhone, cSecondPhone, cLocalPhone, data: _data, isPaid, ...columns } = row;
  const doc = parseInvoiceDocument(row.data);
  const installmentData = isPlainObject(doc.installmentData) ? doc.installmentData : {};
  const installments = (Array.isArray(installmentData.installments) ? installmentData.installments : []).filter(isPlainObject);
  const paid = installments.filter((i) => i.isPaid === true).length;
  const customerId = text(row.customerId);
  const documentName = isPlainObject(doc.customer) ? text(doc.customer.name) : "";
  return {
    ...columns,
    ...doc,
    isPaid: Number(isPaid) === 1,
    installmentData,
    customer:
      customerId === ""
        ? null
        : {
            id: customerId,
            name: text(cName) || documentName || UNKNOWN_CUSTOMER_NAME,
            phone: text(cPhone),
            secondPhone: text(cSecondPhone),
            localPhone: text(cLocalPhone),
          },
    stats: { totalInstallments: installments.length, paidInstallments: paid, remainingInstallments: installments.length - paid },
  } as InstallmentSaleRow;
}

export interface InstallmentSalesQuery {
  page?: number;
  pageSize?: number;
  search?: string;
  sortBy?: string;
  sortDir?: string;
  status?: "all" | "active" | "completed" | string;
}

export async function getInstallmentSalesPaginatedWith(db: Db, query: InstallmentSalesQuery = {}): Promise<PagedResult<InstallmentSaleRow>> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? SALES_PAGE_SIZE, SALES_PAGE_SIZE);
  const direction = String(query.sortDir ?? "desc").toUpperCase() === "ASC" ? "ASC" : "DESC";
  const filter = salesFilter(text(query.search), text(query.status));
  const [count] = await db.select<{ n: number }>(
    `${withClause(filter.ctes)}SELECT COUNT(*) AS n FROM invoices i WHERE ${filter.conditions("i").join(" AND ")}`,
    filter.values,
  );
  const totalCount = Number(count?.n ?? 0) || 0;
  if (totalCount <= offset) return { data: [], totalCount };
  const rowids = await pageRowids(db, filter, text(query.sortBy ?? "date"), direction, limit, offset);
  if (rowids.length === 0) return { data: [], totalCount };
  const rows = await db.select<SaleListRow>(
    "SELECT i.rowid AS rid, i.id, i.invoiceNumber, i.customerId, i.issueDate, i.currency, i.isPaid, i.data, " +
      "c.name AS cName, c.phone AS cPhone, c.secondPhone AS cSecondPhone, c.localPhone AS cLocalPhone " +
      `FROM invoices i LEFT JOIN customers c ON c.id = i.customerId WHERE i.rowid IN (${placeholders(rowids.length)})`,
    rowids,
  );
  const byRowid = new Map(rows.map((row) => [row.rid, row]));
  return { data: rowids.flatMap((rid) => (byRowid.has(rid) ? [saleRow(byRowid.get(rid)!)] : [])), totalCount };
}

/** One page of the instalment sales: searched by number and the customer's name and phones,
 * filtered by paid state ("active", "completed"), sorted by issue date, number, total with
 * interest or what remains. */
export async function getInstallmentSalesPaginated(
  page = 1,
  pageSize = SALES_PAGE_SIZE,
  search = "",
  sortBy = "date",
  sortDir = "desc",
  status = "all",
): Promise<PagedResult<InstallmentSaleRow>> {
  return getInstallmentSalesPaginatedWith(await getDb(), { page, pageSize, search, sortBy, sortDir, status });
}

// The unpaid instalments of the open instalment sales, straight out of the documents: one pass
// over the open sales finds the instalment sales by a plain text match; each comes back once,
// with only the few fields of its unpaid instalments (never the lines), and a document that is
// not valid JSON comes back without them.
const FIELDS = ["$.id", "$.number", "$.amount", "$.paidAmount", "$.dueDate", "$.isCheque", "$.cheque.dueDate", "$.cheque.number"];
export const UNPAID_INSTALLMENTS_SQL =
  "WITH sales AS MATERIALIZED (SELECT i.id, i.invoiceNumber, i.customerId, i.currency, i.data, json_valid(i.data) AS readable FROM invoices i " +
  "WHERE COALESCE(i.isPaid, 0) != 1 AND i.data GLOB '*Installment\":true*') " +
  "SELECT s.id AS invoiceId, s.invoiceNumber, s.customerId, s.currency, c.name AS cName, c.phone AS cPhone, " +
  "c.secondPhone AS cSecondPhone, c.localPhone AS cLocalPhone, s.readable, " +
  "CASE WHEN s.readable THEN json_extract(s.data, '$.customer.name') END AS documentName, " +
  `(SELECT json_group_array(json_array(${FIELDS.map((f) => `json_extract(j.value, '${f}')`).join(", ")})) ` +
  "FROM json_each(CASE WHEN s.readable THEN s.data ELSE '{}' END, '$.installmentData.installments') j " +
  "WHERE j.type = 'object' AND json_extract(j.value, '$.isPaid') IS NOT 1) AS installments " +
  "FROM sales s LEFT JOIN customers c ON c.id = s.customerId " +
  "WHERE CASE WHEN s.readable THEN json_extract(s.data, '$.isInstallment') = 1 ELSE 1 END";

interface UnpaidSaleRow {
  invoiceId: string;
  invoiceNumber: string | null;
  customerId: string | null;
  currency: string | null;
  cName: string | null;
  cPhone: string | null;
  cSecondPhone: string | null;
  cLocalPhone: string | null;
  readable: number | null;
  documentName: unknown;
  /** JSON list of [id, number, amount, paidAmount, dueDate, isCheque, cheque due date, cheque number]. */
  installments: string | null;
}

function unpaidInstallmentsOf(row: UnpaidSaleRow): UnpaidInstallment[] {
  const entries: unknown = JSON.parse(row.installments ?? "[]");
  if (!Array.isArray(entries)) return [];
  const sale = {
    invoiceId: row.invoiceId,
    invoiceNumber: text(row.invoiceNumber),
    customerId: text(row.customerId),
    customerName: text(row.cName) || text(row.documentName) || UNKNOWN_CUSTOMER_NAME,
    customerPhone: text(row.cPhone),
    customerSecondPhone: text(row.cSecondPhone),
    customerLocalPhone: text(row.cLocalPhone),
    currency: text(row.currency) || null,
  };
  return entries.filter(Array.isArray).map(([id, number, amountValue, paidValue, dueDate, isCheque, chequeDueDate, chequeNumber]) => {
    const amount = readAmount(amountValue);
    const paidAmount = readAmount(paidValue);
    const holdsCheque = Number(isCheque) === 1;
    return {
      id: text(id),
      number: readAmount(number),
      amount,
      paidAmount,
      remaining: Math.max(0, amount - paidAmount),
      dueDate: text(dueDate),
      chequeDueDate: holdsCheque ? text(chequeDueDate) : "",
      chequeNumber: holdsCheque ? text(chequeNumber) : "",
      ...sale,
    };
  });
}

export async function getUnpaidInstallmentsWith(db: Db): Promise<UnpaidInstallment[]> {
  const rows = await db.select<UnpaidSaleRow>(UNPAID_INSTALLMENTS_SQL);
  const list: UnpaidInstallment[] = [];
  for (const row of rows) {
    if (Number(row.readable) !== 1) console.error("Error parsing installment data for invoice:", row.invoiceId);
    else list.push(...unpaidInstallmentsOf(row));
  }
  const keyed = list.map((item) => ({ item, n: persianDateToNumber(item.dueDate) }));
  keyed.sort((a, b) => a.n - b.n);
  return keyed.map((k) => k.item);
}

/** Every unpaid instalment of every open instalment sale, by due date. */
export async function getUnpaidInstallments(): Promise<UnpaidInstallment[]> {
  return getUnpaidInstallmentsWith(await getDb());
}

/** One page of the unpaid instalments. */
export async function getAllUnpaidInstallments(page = 1, pageSize = UNPAID_PAGE_SIZE): Promise<PagedResult<UnpaidInstallment>> {
  const all = await getUnpaidInstallments();
  const { limit, offset } = pageWindow(page, pageSize, UNPAID_PAGE_SIZE);
  return { data: all.slice(offset, offset + limit), totalCount: all.length };
}

// Reading instalment sales: the page of the instalment list, and the unpaid instalments of
// every open sale (the reminders and the customer balances page).
import type { Db } from "../db/connection";
import { OPEN_INSTALMENT_SALE_SQL } from "../db/derivedSchema";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { persianDateToNumber } from "../format/dateNumber";
import { readAmount } from "../format/amounts";
import {
  countMatching,
  datedPageSql,
  docAmount,
  documentSearch,
  orderedPageSql,
  pageRowidsOf,
  sortDirection,
  type ListFilter,
  type SortDirection,
} from "../invoices/documentListSql";
import { uniformDateClass } from "../invoices/issueDateOrder";
import { saleCustomerFields, type SaleCustomerRow } from "../invoices/saleCustomer";
import { salesListRows, type SalesListRow } from "../invoices/salesListRows";
import { isPlainObject, parseInvoiceDocument, text, UNKNOWN_CUSTOMER_NAME } from "../invoices/invoiceDocument";
import type { InstallmentSaleRow, PagedResult, UnpaidInstallment } from "./types";

const SALES_PAGE_SIZE = 50;
const UNPAID_PAGE_SIZE = 15;

const IS_INSTALLMENT = (alias: string) => `json_extract(${alias}.data, '$.isInstallment') = 1`;

function salesFilter(search: string, status: string): ListFilter {
  const hits = documentSearch("invoices", search);
  return {
    ctes: hits.ctes,
    values: hits.values,
    conditions: (alias) => [
      IS_INSTALLMENT(alias),
      ...hits.conditions(alias),
      ...(status === "active" ? [`COALESCE(${alias}.isPaid, 0) != 1`] : status === "completed" ? [`${alias}.isPaid = 1`] : []),
    ],
  };
}

const SORT_PATHS: Record<string, string> = { total: "$.installmentData.finalTotal", remaining: "$.calculations.debt" };

async function pageRowids(
  db: Db,
  filter: ListFilter,
  sortBy: string,
  direction: SortDirection,
  limit: number,
  offset: number,
): Promise<number[]> {
  let sql: string;
  if (sortBy === "invoiceNumber") {
    sql = orderedPageSql("invoices", "i", filter, `i.invoiceNumber ${direction}`, direction);
  } else if (SORT_PATHS[sortBy]) {
    sql = orderedPageSql("invoices", "i", filter, `${docAmount("i", SORT_PATHS[sortBy]!)} ${direction}`, direction);
  } else if (await uniformDateClass(db, "invoices")) {
    sql = orderedPageSql("invoices", "i", filter, `i.issueDate ${direction}`, direction);
  } else {
    // Dates of several forms: each row's date number, computed once in the query.
    sql = datedPageSql("invoices", filter, direction);
  }
  return pageRowidsOf(db, sql, filter, limit, offset);
}

function saleRow(row: SalesListRow): InstallmentSaleRow {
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

export async function getInstallmentSalesPaginatedWith(
  db: Db,
  query: InstallmentSalesQuery = {},
): Promise<PagedResult<InstallmentSaleRow>> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? SALES_PAGE_SIZE, SALES_PAGE_SIZE);
  const filter = salesFilter(text(query.search), text(query.status));
  const totalCount = await countMatching(db, "invoices", "i", filter);
  if (totalCount <= offset) return { data: [], totalCount };
  const rowids = await pageRowids(db, filter, text(query.sortBy ?? "date"), sortDirection(query.sortDir), limit, offset);
  return { data: (await salesListRows(db, rowids)).map(saleRow), totalCount };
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

// The unpaid instalments of the open instalment sales, straight out of the documents: the
// partial index of the open sales whose text marks an instalment sale finds them without a pass
// over the book; each comes back once, with only the few fields of its unpaid instalments
// (never the lines), and a document that is not valid JSON comes back without them.
const FIELDS = ["$.id", "$.number", "$.amount", "$.paidAmount", "$.dueDate", "$.isCheque", "$.cheque.dueDate", "$.cheque.number"];
export const UNPAID_INSTALLMENTS_SQL =
  "WITH sales AS MATERIALIZED (SELECT i.id, i.invoiceNumber, i.customerId, i.currency, i.data, json_valid(i.data) AS readable FROM invoices i " +
  `WHERE ${OPEN_INSTALMENT_SALE_SQL("i.")}) ` +
  "SELECT s.id AS invoiceId, s.invoiceNumber, s.customerId, s.currency, c.name AS cName, c.phone AS cPhone, " +
  "c.secondPhone AS cSecondPhone, c.localPhone AS cLocalPhone, s.readable, " +
  "CASE WHEN s.readable THEN json_extract(s.data, '$.customer.name') END AS documentName, " +
  `(SELECT json_group_array(json_array(${FIELDS.map((f) => `json_extract(j.value, '${f}')`).join(", ")})) ` +
  "FROM json_each(CASE WHEN s.readable THEN s.data ELSE '{}' END, '$.installmentData.installments') j " +
  "WHERE j.type = 'object' AND json_extract(j.value, '$.isPaid') IS NOT 1) AS installments " +
  "FROM sales s LEFT JOIN customers c ON c.id = s.customerId " +
  "WHERE CASE WHEN s.readable THEN json_extract(s.data, '$.isInstallment') = 1 ELSE 1 END";

interface UnpaidSaleRow extends SaleCustomerRow {
  invoiceId: string;
  readable: number | null;
  documentName: unknown;
  /** JSON list of [id, number, amount, paidAmount, dueDate, isCheque, cheque due date, cheque number]. */
  installments: string | null;
}

function unpaidInstallmentsOf(row: UnpaidSaleRow): UnpaidInstallment[] {
  const entries: unknown = JSON.parse(row.installments ?? "[]");
  if (!Array.isArray(entries)) return [];
  const sale = saleCustomerFields(row.invoiceId, row, row.documentName);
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

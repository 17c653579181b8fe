// Reading purchases: the page of the purchase list, one purchase, and a supplier's purchases.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { likeFolded, sqlContainsFolded } from "../db/sqlText";
import { placeholders } from "../db/chunks";
import { parsePartyData } from "../customers/partyRecord";
import {
  countMatching,
  datedPageSql,
  docAmount,
  documentSearch,
  inRowidOrder,
  orderedPageSql,
  pageRowidsOf,
  sortDirection,
  type ListFilter,
  type SortDirection,
} from "../invoices/documentListSql";
import { uniformDateClass } from "../invoices/issueDateOrder";
import { text } from "../invoices/invoiceDocument";
import { parsePurchaseDocument, readPurchase, SELECT_PURCHASE_ROW, UNKNOWN_SUPPLIER_NAME } from "./purchaseDocument";
import type { Purchase, PurchaseListSupplier, PurchasePage, PurchaseRow, PurchaseSortKey, PurchaseSupplier } from "./types";

const PURCHASE_PAGE_SIZE = 50;
const SUPPLIER_PURCHASE_PAGE_SIZE = 15;

const unpaidCondition = (alias: string) => `${docAmount(alias, "$.calculations.debt")} > 0`;

/** The purchase list: the number, or the supplier's name or a phone, contains the text. */
function listFilter(search: string, unpaidOnly: boolean): ListFilter {
  const hits = documentSearch("purchases", search);
  return {
    ctes: hits.ctes,
    values: hits.values,
    conditions: (alias) => [...hits.conditions(alias), ...(unpaidOnly ? [unpaidCondition(alias)] : [])],
  };
}

/** One supplier's purchases: the number or the stored document text contains the text. */
function supplierFilter(supplierId: string, search: string, unpaidOnly: boolean): ListFilter {
  const pattern = likeFolded(search);
  return {
    ctes: [],
    values: search !== "" ? [supplierId, pattern, pattern] : [supplierId],
    conditions: (alias) => [
      `${alias}.supplierId = ?`,
      ...(search !== "" ? [`(${sqlContainsFolded(`${alias}.purchaseNumber`)} OR ${sqlContainsFolded(`${alias}.data`)})`] : []),
      ...(unpaidOnly ? [unpaidCondition(alias)] : []),
    ],
  };
}

function sortKeyOf(sortBy: unknown): PurchaseSortKey {
  return sortBy === "purchaseNumber" || sortBy === "total" || sortBy === "debt" ? sortBy : "date";
}

/** The rowids of the page, in order. Dates sort by their date number; purchase numbers as
 * numbers (so "10" comes after "9"). */
async function pageRowids(
  db: Db,
  filter: ListFilter,
  sortBy: unknown,
  direction: SortDirection,
  limit: number,
  offset: number,
): Promise<number[]> {
  const key = sortKeyOf(sortBy);
  let sql: string;
  if (key === "date" && !(await uniformDateClass(db, "purchases"))) {
    sql = datedPageSql("purchases", filter, direction);
  } else {
    const order =
      key === "date"
        ? `p.issueDate ${direction}`
        : key === "purchaseNumber"
          ? `CAST(p.purchaseNumber AS INTEGER) ${direction}, p.purchaseNumber ${direction}`
          : `${docAmount("p", key === "total" ? "$.calculations.total" : "$.calculations.debt")} ${direction}`;
    sql = orderedPageSql("purchases", "p", filter, order, direction);
  }
  return pageRowidsOf(db, sql, filter, limit, offset);
}

interface ListRow extends PurchaseRow {
  rid: number;
  sName: string | null;
  sPhone: string | null;
  sSecondPhone: string | null;
  sLocalPhone: string | null;
  sFound: number | null;
}

function listSupplier(row: ListRow): PurchaseListSupplier | null {
  const id = text(row.supplierId);
  if (id === "") return null;
  const found = row.sFound !== null && row.sFound !== undefined;
  return {
    id,
    name: (found && text(row.sName)) || UNKNOWN_SUPPLIER_NAME,
    phone: found ? text(row.sPhone) : "",
    secondPhone: found ? text(row.sSecondPhone) : "",
    localPhone: found ? text(row.sLocalPhone) : "",
  };
}

async function rowsInOrder(db: Db, rowids: readonly number[]): Promise<ListRow[]> {
  if (rowids.length === 0) return [];
  const rows = await db.select<ListRow>(
    "SELECT p.rowid AS rid, p.id, p.purchaseNumber, p.supplierId, p.issueDate, p.currency, p.isPaid, p.data, " +
      "s.name AS sName, s.phone AS sPhone, s.secondPhone AS sSecondPhone, s.localPhone AS sLocalPhone, s.rowid AS sFound " +
      `FROM purchases p LEFT JOIN suppliers s ON s.id = p.supplierId WHERE p.rowid IN (${placeholders(rowids.length)})`,
    rowids,
  );
  return inRowidOrder(rows, rowids);
}

const plainRow = (row: ListRow): PurchaseRow => ({
  id: row.id,
  purchaseNumber: row.purchaseNumber,
  supplierId: row.supplierId,
  issueDate: row.issueDate,
  currency: row.currency,
  isPaid: row.isPaid,
  data: row.data,
});

export interface PurchasesPageQuery {
  page?: number;
  pageSize?: number;
  search?: string;
  sortBy?: PurchaseSortKey | string;
  sortDir?: "asc" | "desc" | string;
  unpaidOnly?: boolean;
}

export async function getPurchasesPaginatedWith(db: Db, query: PurchasesPageQuery = {}): Promise<PurchasePage> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? PURCHASE_PAGE_SIZE, PURCHASE_PAGE_SIZE);
  const filter = listFilter(text(query.search), query.unpaidOnly === true);
  const totalCount = await countMatching(db, "purchases", "p", filter);
  const rowids = totalCount > offset ? await pageRowids(db, filter, query.sortBy, sortDirection(query.sortDir), limit, offset) : [];
  const rows = await rowsInOrder(db, rowids);
  return { data: rows.map((row) => readPurchase(plainRow(row), parsePurchaseDocument(row.data), listSupplier(row))), totalCount };
}

/** One page of the purchase list, searched by number and the supplier's name and phones,
 * optionally only those still owing, sorted and paged in the database. */
export async function getPurchasesPaginated(
  page = 1,
  pageSize: number = PURCHASE_PAGE_SIZE,
  search = "",
  sortBy: PurchaseSortKey | string = "date",
  sortDir: "asc" | "desc" | string = "desc",
  unpaidOnly = false,
): Promise<PurchasePage> {
  return getPurchasesPaginatedWith(await getDb(), { page, pageSize, search, sortBy, sortDir, unpaidOnly });
}

export async function getPurchaseByIdWith(db: Db, id: string): Promise<Purchase | null> {
  const [row] = await db.select<PurchaseRow>(`${SELECT_PURCHASE_ROW} WHERE id = ?`, [id]);
  if (!row) return null;
  const supplierId = text(row.supplierId);
  let supplier: PurchaseSupplier | null = null;
  if (supplierId !== "") {
    const [party] = await db.select<Record<string, string | null>>(
      "SELECT id, name, phone, secondPhone, localPhone, nationalCode, address, data FROM suppliers WHERE id = ?",
      [supplierId],
    );
    supplier = party
      ? {
          id: supplierId,
          name: text(party.name) || UNKNOWN_SUPPLIER_NAME,
          phone: text(party.phone),
          secondPhone: text(party.secondPhone),
          localPhone: text(party.localPhone),
          nationalCode: text(party.nationalCode),
          address: text(party.address),
          ...parsePartyData(party.data),
        }
      : { id: supplierId, name: UNKNOWN_SUPPLIER_NAME, phone: "", secondPhone: "", localPhone: "", nationalCode: "", address: "" };
  }
  return readPurchase(row, parsePurchaseDocument(row.data), supplier);
}

/** The whole purchase with its supplier (the supplier's type and bank fields included), or null. */
export async function getPurchaseById(id: string): Promise<Purchase | null> {
  return getPurchaseByIdWith(await getDb(), id);
}

export async function getPurchasesBySupplierPaginatedWith(
  db: Db,
  supplierId: string,
  query: PurchasesPageQuery = {},
): Promise<PurchasePage> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? SUPPLIER_PURCHASE_PAGE_SIZE, SUPPLIER_PURCHASE_PAGE_SIZE);
  const filter = supplierFilter(supplierId, text(query.search), query.unpaidOnly === true);
  const totalCount = await countMatching(db, "purchases", "p", filter);
  const rowids = totalCount > offset ? await pageRowids(db, filter, query.sortBy, sortDirection(query.sortDir), limit, offset) : [];
  const rows = await rowsInOrder(db, rowids);
  return { data: rows.map((row) => readPurchase(plainRow(row), parsePurchaseDocument(row.data), { id: supplierId })), totalCount };
}

/** One page of a supplier's purchases, searched by number or anywhere in the document. */
export async function getPurchasesBySupplierPaginated(
  supplierId: string,
  page = 1,
  pageSize: number = SUPPLIER_PURCHASE_PAGE_SIZE,
  search = "",
  sortBy: PurchaseSortKey | string = "date",
  sortDir: "asc" | "desc" | string = "desc",
  unpaidOnly = false,
): Promise<PurchasePage> {
  return getPurchasesBySupplierPaginatedWith(await getDb(), supplierId, { page, pageSize, search, sortBy, sortDir, unpaidOnly });
}

// Reading purchases: the page of the purchase list, one purchase, and a supplier's purchases.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { LIKE_ESCAPE, likeContains } from "../db/sqlText";
import { placeholders } from "../catalogue/chunks";
import { partyNameAndPhoneCondition } from "../customers/partySearch";
import { parsePartyData } from "../customers/partyRecord";
import { datedRowsCte, uniformDateClass } from "../invoices/issueDateOrder";
import { text } from "../invoices/invoiceDocument";
import { parsePurchaseDocument, readPurchase, SELECT_PURCHASE_ROW, UNKNOWN_SUPPLIER_NAME } from "./purchaseDocument";
import type { Purchase, PurchaseListSupplier, PurchasePage, PurchaseRow, PurchaseSortKey, PurchaseSupplier } from "./types";

const PURCHASE_PAGE_SIZE = 50;
const SUPPLIER_PURCHASE_PAGE_SIZE = 15;

// Amounts inside the document, read as numbers and rounded to cents before any comparison.
const docAmount = (alias: string, path: string) => `ROUND(CAST(json_extract(${alias}.data, '${path}') AS REAL), 2)`;

interface Filter {
  /** Common table expressions (without WITH). */
  ctes: string[];
  conditions: (alias: string) => string[];
  values: unknown[];
}

function withClause(ctes: readonly string[]): string {
  return ctes.length ? `WITH ${ctes.join(", ")} ` : "";
}

function whereClause(conditions: readonly string[]): string {
  return conditions.length ? `WHERE ${conditions.join(" AND ")} ` : "";
}

const unpaidCondition = (alias: string) => `${docAmount(alias, "$.calculations.debt")} > 0`;

/** The purchase list: the number, or the supplier's name or a phone, contains the text. */
function listFilter(search: string, unpaidOnly: boolean): Filter {
  const ctes: string[] = [];
  const values: unknown[] = [];
  if (search !== "") {
    const party = partyNameAndPhoneCondition("suppliers", search, "s");
    ctes.push(
      `hits AS MATERIALIZED (SELECT rowid AS rid FROM purchases WHERE purchaseNumber LIKE ? ${LIKE_ESCAPE} ` +
        `UNION SELECT rowid FROM purchases WHERE supplierId IN (SELECT s.id FROM suppliers s WHERE ${party.sql}))`,
    );
    values.push(likeContains(search), ...party.values);
  }
  return {
    ctes,
    values,
    conditions: (alias) => [...(search !== "" ? [`${alias}.rowid IN (SELECT rid FROM hits)`] : []), ...(unpaidOnly ? [unpaidCondition(alias)] : [])],
  };
}

/** One supplier's purchases: the number or the stored document text contains the text. */
function supplierFilter(supplierId: string, search: string, unpaidOnly: boolean): Filter {
  const pattern = likeContains(search);
  return {
    ctes: [],
    values: search !== "" ? [supplierId, pattern, pattern] : [supplierId],
    conditions: (alias) => [
      `${alias}.supplierId = ?`,
      ...(search !== "" ? [`(${alias}.purchaseNumber LIKE ? ${LIKE_ESCAPE} OR ${alias}.data LIKE ? ${LIKE_ESCAPE})`] : []),
      ...(unpaidOnly ? [unpaidCondition(alias)] : []),
    ],
  };
}

async function countMatching(db: Db, filter: Filter): Promise<number> {
  const [row] = await db.select<{ n: number }>(
    `${withClause(filter.ctes)}SELECT COUNT(*) AS n FROM purchases p ${whereClause(filter.conditions("p"))}`,
    filter.values,
  );
  return Number(row?.n ?? 0) || 0;
}

function sortKeyOf(sortBy: unknown): PurchaseSortKey {
  return sortBy === "purchaseNumber" || sortBy === "total" || sortBy === "debt" ? sortBy : "date";
}

/** The rowids of the page, in order. Dates sort by their date number; purchase numbers as
 * numbers (so "10" comes after "9"). */
async function pageRowids(db: Db, filter: Filter, sortBy: unknown, direction: "ASC" | "DESC", limit: number, offset: number): Promise<number[]> {
  const key = sortKeyOf(sortBy);
  let sql: string;
  if (key === "date" && !(await uniformDateClass(db, "purchases"))) {
    sql =
      `WITH ${[...filter.ctes, datedRowsCte("purchases", filter.conditions("d").join(" AND ") || "1")].join(", ")} ` +
      `SELECT rid FROM dated ORDER BY dateNumber ${direction}, rid ${direction} LIMIT ? OFFSET ?`;
  } else {
    const order =
      key === "date"
        ? `p.issueDate ${direction}`
        : key === "purchaseNumber"
          ? `CAST(p.purchaseNumber AS INTEGER) ${direction}, p.purchaseNumber ${direction}`
          : `${docAmount("p", key === "total" ? "$.calculations.total" : "$.calculations.debt")} ${direction}`;
    sql = `${withClause(filter.ctes)}SELECT p.rowid AS rid FROM purchases p ${whereClause(filter.conditions("p"))}ORDER BY ${order}, p.rowid ${direction} LIMIT ? OFFSET ?`;
  }
  const rows = await db.select<{ rid: number }>(sql, [...filter.values, limit, offset]);
  return rows.map((r) => r.rid);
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
  const byRowid = new Map(rows.map((row) => [row.rid, row]));
  return rowids.flatMap((rid) => byRowid.get(rid) ?? []);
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

const directionOf = (sortDir: unknown): "ASC" | "DESC" => (String(sortDir ?? "desc").toUpperCase() === "ASC" ? "ASC" : "DESC");

export async function getPurchasesPaginatedWith(db: Db, query: PurchasesPageQuery = {}): Promise<PurchasePage> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? PURCHASE_PAGE_SIZE, PURCHASE_PAGE_SIZE);
  const filter = listFilter(text(query.search), query.unpaidOnly === true);
  const totalCount = await countMatching(db, filter);
  const rowids = totalCount > offset ? await pageRowids(db, filter, query.sortBy, directionOf(query.sortDir), limit, offset) : [];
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

export async function getPurchasesBySupplierPaginatedWith(db: Db, supplierId: string, query: PurchasesPageQuery = {}): Promise<PurchasePage> {
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? SUPPLIER_PURCHASE_PAGE_SIZE, SUPPLIER_PURCHASE_PAGE_SIZE);
  const filter = supplierFilter(supplierId, text(query.search), query.unpaidOnly === true);
  const totalCount = await countMatching(db, filter);
  const rowids = totalCount > offset ? await pageRowids(db, filter, query.sortBy, directionOf(query.sortDir), limit, offset) : [];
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

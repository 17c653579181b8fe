// Reading suppliers: lists, pages, one by id, and the look-ups by duplicate key or match.
import type { Db } from "../db/connection";
import { limitValue, pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { findPartyDuplicate } from "../customers/partyDuplicate";
import { readParty } from "../customers/partyRecord";
import { nationalCodeCondition, partySearchCondition, phoneMatchCondition } from "../customers/partySearch";
import type { Page, PartyInput, PartyRow } from "../customers/types";
import type { Supplier, SupplierDuplicate } from "./types";

const SUPPLIER_PAGE_SIZE = 15;
const SUPPLIER_LIST_LIMIT = 1000;

export async function getSuppliersWith(db: Db, search = "", limit: number = SUPPLIER_LIST_LIMIT): Promise<Supplier[]> {
  const where = partySearchCondition("suppliers", search);
  const rows = await db.select<PartyRow>(`SELECT * FROM suppliers WHERE ${where.sql} LIMIT ?`, [
    ...where.values,
    limitValue(limit, SUPPLIER_LIST_LIMIT),
  ]);
  return rows.map(readParty);
}

/** Up to `limit` suppliers whose name, a phone or the national code contains the text. */
export async function getSuppliers(search = "", limit: number = SUPPLIER_LIST_LIMIT): Promise<Supplier[]> {
  return getSuppliersWith(await getDb(), search, limit);
}

export async function getSuppliersPaginatedWith(db: Db, page = 1, pageSize: number = SUPPLIER_PAGE_SIZE, search = ""): Promise<Page<Supplier>> {
  const where = partySearchCondition("suppliers", search);
  const { limit, offset } = pageWindow(page, pageSize, SUPPLIER_PAGE_SIZE);
  const [count] = await db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM suppliers WHERE ${where.sql}`, where.values);
  const totalCount = Number(count?.total ?? 0) || 0;
  if (totalCount <= offset) return { data: [], totalCount };
  const rows = await db.select<PartyRow>(`SELECT * FROM suppliers WHERE ${where.sql} ORDER BY name ASC, id ASC LIMIT ? OFFSET ?`, [
    ...where.values,
    limit,
    offset,
  ]);
  return { data: rows.map(readParty), totalCount };
}

/** One page of the suppliers matching the search, by name. */
export async function getSuppliersPaginated(page = 1, pageSize: number = SUPPLIER_PAGE_SIZE, search = ""): Promise<Page<Supplier>> {
  return getSuppliersPaginatedWith(await getDb(), page, pageSize, search);
}

export async function getSuppliersTotal(): Promise<number> {
  const db = await getDb();
  const [count] = await db.select<{ total: number }>("SELECT COUNT(*) AS total FROM suppliers");
  return Number(count?.total ?? 0) || 0;
}

export async function getSupplierByIdWith(db: Db, id: string): Promise<Supplier | null> {
  const [row] = await db.select<PartyRow>("SELECT * FROM suppliers WHERE id = ?", [id]);
  return row ? readParty(row) : null;
}

export async function getSupplierById(id: string): Promise<Supplier | null> {
  return getSupplierByIdWith(await getDb(), id);
}

export async function findSupplierDuplicateWith(
  db: Db,
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<SupplierDuplicate | null> {
  return findPartyDuplicate(db, "suppliers", record, excludeId);
}

/** The first other supplier with the same first phone or national code, or null. */
export async function findSupplierDuplicate(
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<SupplierDuplicate | null> {
  return findSupplierDuplicateWith(await getDb(), record, excludeId);
}

export async function findSupplierInDbWith(db: Db, record: PartyInput): Promise<Supplier | null> {
  const tests: string[] = [];
  const values: unknown[] = [];
  const name = record.name === null || record.name === undefined ? "" : String(record.name);
  if (name !== "") {
    tests.push("name = ?");
    values.push(name);
  }
  for (const match of [phoneMatchCondition("suppliers", record.phone), nationalCodeCondition("suppliers", record.nationalCode)]) {
    if (!match) continue;
    tests.push(match.sql);
    values.push(...match.values);
  }
  if (tests.length === 0) return null;
  const [row] = await db.select<PartyRow>(`SELECT * FROM suppliers WHERE ${tests.join(" OR ")} ORDER BY rowid LIMIT 1`, values);
  return row ? readParty(row) : null;
}

/** The first supplier with the record's name, one of whose phones is the record's phone, or
 * with its national code; null when none, or when the record has none of the three. */
export async function findSupplierInDb(record: PartyInput): Promise<Supplier | null> {
  return findSupplierInDbWith(await getDb(), record);
}

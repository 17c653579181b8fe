// Reading customers: lists, pages, one by id, and the two look-ups by duplicate key or match.
import type { Db } from "../db/connection";
import { limitValue, pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { findPartyDuplicate, type PartyDuplicate } from "./partyDuplicate";
import { readParty } from "./partyRecord";
import { nationalCodeCondition, partySearchCondition, phoneMatchCondition } from "./partySearch";
import type { Page, Party, PartyInput, PartyRow } from "./types";

const CUSTOMER_PAGE_SIZE = 15;
const CUSTOMER_LIST_LIMIT = 1000;

export async function getCustomersWith(db: Db, search = "", limit: number = CUSTOMER_LIST_LIMIT): Promise<Party[]> {
  const where = partySearchCondition("customers", search);
  const rows = await db.select<PartyRow>(`SELECT * FROM customers WHERE ${where.sql} LIMIT ?`, [
    ...where.values,
    limitValue(limit, CUSTOMER_LIST_LIMIT),
  ]);
  return rows.map(readParty);
}

/** Up to `limit` customers matching the search, in table order. */
export async function getCustomers(search = "", limit: number = CUSTOMER_LIST_LIMIT): Promise<Party[]> {
  return getCustomersWith(await getDb(), search, limit);
}

export async function getCustomersPaginatedWith(
  db: Db,
  page = 1,
  pageSize: number = CUSTOMER_PAGE_SIZE,
  search = "",
): Promise<Page<Party>> {
  const where = partySearchCondition("customers", search);
  const { limit, offset } = pageWindow(page, pageSize, CUSTOMER_PAGE_SIZE);
  // The count rides along with the page, so the search runs once per call.
  const rows = await db.select<PartyRow & { matchCount: number }>(
    `SELECT *, COUNT(*) OVER () AS matchCount FROM customers WHERE ${where.sql} ORDER BY name ASC, id ASC LIMIT ? OFFSET ?`,
    [...where.values, limit, offset],
  );
  let totalCount = Number(rows[0]?.matchCount ?? 0) || 0;
  if (rows.length === 0 && offset > 0) {
    const [count] = await db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM customers WHERE ${where.sql}`, where.values);
    totalCount = Number(count?.total ?? 0) || 0;
  }
  return { data: rows.map(readParty), totalCount };
}

/** One page of the customers matching the search, by name. */
export async function getCustomersPaginated(page = 1, pageSize: number = CUSTOMER_PAGE_SIZE, search = ""): Promise<Page<Party>> {
  return getCustomersPaginatedWith(await getDb(), page, pageSize, search);
}

export async function getCustomersTotalWith(db: Db): Promise<number> {
  const [count] = await db.select<{ total: number }>("SELECT COUNT(*) AS total FROM customers");
  return Number(count?.total ?? 0) || 0;
}

export async function getCustomersTotal(): Promise<number> {
  return getCustomersTotalWith(await getDb());
}

export async function getCustomerByIdWith(db: Db, id: string): Promise<Party | null> {
  const [row] = await db.select<PartyRow>("SELECT * FROM customers WHERE id = ?", [id]);
  return row ? readParty(row) : null;
}

export async function getCustomerById(id: string): Promise<Party | null> {
  return getCustomerByIdWith(await getDb(), id);
}

export async function findCustomerDuplicateWith(
  db: Db,
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<PartyDuplicate | null> {
  return findPartyDuplicate(db, "customers", record, excludeId);
}

/** The stored customer with the same first phone or national code, or null. */
export async function findCustomerDuplicate(
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<PartyDuplicate | null> {
  return findCustomerDuplicateWith(await getDb(), record, excludeId);
}

export async function findCustomerInDbWith(db: Db, record: PartyInput): Promise<Party | null> {
  const tests: string[] = [];
  const values: unknown[] = [];
  const name = record.name === null || record.name === undefined ? "" : String(record.name);
  if (name !== "") {
    tests.push("name = ?");
    values.push(name);
  }
  for (const match of [phoneMatchCondition("customers", record.phone), nationalCodeCondition("customers", record.nationalCode)]) {
    if (!match) continue;
    tests.push(match.sql);
    values.push(...match.values);
  }
  if (tests.length === 0) return null;
  const [row] = await db.select<PartyRow>(`SELECT * FROM customers WHERE ${tests.join(" OR ")} ORDER BY rowid LIMIT 1`, values);
  return row ? readParty(row) : null;
}

/** The first customer with the record's name, one of whose phones is the record's phone, or
 * with its national code; null when none, or when the record has none of the three. */
export async function findCustomerInDb(record: PartyInput): Promise<Party | null> {
  return findCustomerInDbWith(await getDb(), record);
}

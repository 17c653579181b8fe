// Reading parties, customers and suppliers alike: lists, pages, the count, one by id, and the
// look-up by name, phone or national code.
import type { Db } from "../db/connection";
import { limitValue, pageWindow } from "../db/paging";
import { readParty } from "./partyRecord";
import { nationalCodeCondition, partySearchCondition, phoneMatchCondition } from "./partySearch";
import type { Page, Party, PartyInput, PartyRow, PartyTable } from "./types";

// The only tables these reads name; a table name is never taken from outside this list.
const PARTY_TABLES: readonly PartyTable[] = Object.freeze(["customers", "suppliers"]);

export const PARTY_PAGE_SIZE = 15;
export const PARTY_LIST_LIMIT = 1000;

function partyTable(table: PartyTable): PartyTable {
  if (!PARTY_TABLES.includes(table)) throw new Error(`not a party table: ${String(table)}`);
  return table;
}

const countOf = (row: { total: number } | undefined): number => Number(row?.total ?? 0) || 0;

/** Up to `limit` parties matching the search, in table order. */
export async function getPartiesWith(db: Db, table: PartyTable, search = "", limit: number = PARTY_LIST_LIMIT): Promise<Party[]> {
  const where = partySearchCondition(partyTable(table), search);
  const rows = await db.select<PartyRow>(`SELECT * FROM ${table} WHERE ${where.sql} LIMIT ?`, [
    ...where.values,
    limitValue(limit, PARTY_LIST_LIMIT),
  ]);
  return rows.map(readParty);
}

/** One page of the parties matching the search, by name. */
export async function getPartiesPaginatedWith(
  db: Db,
  table: PartyTable,
  page = 1,
  pageSize: number = PARTY_PAGE_SIZE,
  search = "",
): Promise<Page<Party>> {
  const where = partySearchCondition(partyTable(table), search);
  const { limit, offset } = pageWindow(page, pageSize, PARTY_PAGE_SIZE);
  // The count rides along with the page, so the search runs once per call.
  const rows = await db.select<PartyRow & { matchCount: number }>(
    `SELECT *, COUNT(*) OVER () AS matchCount FROM ${table} WHERE ${where.sql} ORDER BY name COLLATE fa ASC, id ASC LIMIT ? OFFSET ?`,
    [...where.values, limit, offset],
  );
  let totalCount = Number(rows[0]?.matchCount ?? 0) || 0;
  if (rows.length === 0 && offset > 0) {
    const [count] = await db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM ${table} WHERE ${where.sql}`, where.values);
    totalCount = countOf(count);
  }
  return { data: rows.map(readParty), totalCount };
}

export async function getPartiesTotalWith(db: Db, table: PartyTable): Promise<number> {
  const [count] = await db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM ${partyTable(table)}`);
  return countOf(count);
}

export async function getPartyByIdWith(db: Db, table: PartyTable, id: string): Promise<Party | null> {
  const [row] = await db.select<PartyRow>(`SELECT * FROM ${partyTable(table)} WHERE id = ?`, [id]);
  return row ? readParty(row) : null;
}

/** The first party with the record's name, one of whose phones is the record's phone, or
 * with its national code; null when none, or when the record has none of the three. */
export async function findPartyInDbWith(db: Db, table: PartyTable, record: PartyInput): Promise<Party | null> {
  partyTable(table);
  const tests: string[] = [];
  const values: unknown[] = [];
  const name = record.name === null || record.name === undefined ? "" : String(record.name);
  if (name !== "") {
    tests.push("name = ?");
    values.push(name);
  }
  for (const match of [phoneMatchCondition(table, record.phone), nationalCodeCondition(table, record.nationalCode)]) {
    if (!match) continue;
    tests.push(match.sql);
    values.push(...match.values);
  }
  if (tests.length === 0) return null;
  const [row] = await db.select<PartyRow>(`SELECT * FROM ${table} WHERE ${tests.join(" OR ")} ORDER BY rowid LIMIT 1`, values);
  return row ? readParty(row) : null;
}

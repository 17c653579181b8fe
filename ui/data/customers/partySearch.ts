// The party search rules shared by every party and document list, as SQL conditions with
// bound values.
import { phoneMatchKey } from "../phone";
import { LIKE_ESCAPE, likeContains, likeFolded, sqlContainsFolded } from "../db/sqlText";
import { sqlIdsByKey, type KeyColumn } from "./phoneKeySql";
import type { PartyTable } from "./types";

export interface SqlCondition {
  sql: string;
  values: unknown[];
}

const PHONE_COLUMNS: readonly KeyColumn[] = ["phone", "secondPhone", "localPhone"];

// Table aliases come from code; anything else is refused rather than spliced into SQL.
function qualify(alias: string | undefined): (column: string) => string {
  if (alias === undefined || alias === "") return (column) => column;
  if (!/^[A-Za-z_][A-Za-z0-9_]*$/.test(alias)) throw new Error(`invalid table alias: ${alias}`);
  return (column) => `${alias}.${column}`;
}

function containsCondition(table: PartyTable, search: string, alias: string | undefined, keyed: readonly KeyColumn[]): SqlCondition {
  if (search === "") return { sql: "1", values: [] };
  const col = qualify(alias);
  // Names are compared without spaces and zero-width non-joiners, on both sides.
  const pattern = likeFolded(search);
  const key = phoneMatchKey(search);
  if (key === "") return { sql: `(${sqlContainsFolded(col("name"))})`, values: [pattern] };
  // Phones (and national codes) are matched by their key, so the digit script and the
  // spacing of what is stored or typed do not matter.
  const keyPattern = likeContains(key);
  const ids = sqlIdsByKey(table, keyed, keyed.map((c) => `${c} LIKE ? ${LIKE_ESCAPE}`).join(" OR "));
  return {
    sql: `(${sqlContainsFolded(col("name"))} OR ${col("id")} IN (${ids}))`,
    values: [pattern, ...keyed.map(() => keyPattern)],
  };
}

/** Party search: the name, one of the three phones or the national code contains the text.
 * An empty text matches every party. */
export function partySearchCondition(table: PartyTable, search: string | null | undefined, alias?: string): SqlCondition {
  return containsCondition(table, search ?? "", alias, [...PHONE_COLUMNS, "nationalCode"]);
}

/** Name-and-phone search (no national code), as the document lists search their party. */
export function partyNameAndPhoneCondition(table: PartyTable, search: string | null | undefined, alias?: string): SqlCondition {
  return containsCondition(table, search ?? "", alias, PHONE_COLUMNS);
}

const keyOf = (value: unknown): string => (value === null || value === undefined ? "" : phoneMatchKey(String(value)));

/** Phone match: the phone equals one of the party's three phones; null when the phone has no
 * key (empty values never match). */
export function phoneMatchCondition(table: PartyTable, phone: unknown, alias?: string): SqlCondition | null {
  const key = keyOf(phone);
  if (key === "") return null;
  const ids = sqlIdsByKey(table, PHONE_COLUMNS, PHONE_COLUMNS.map((c) => `${c} = ?`).join(" OR "));
  return { sql: `(${qualify(alias)("id")} IN (${ids}))`, values: PHONE_COLUMNS.map(() => key) };
}

/** The duplicate-key match: the first phone equals the record's (by key) or the national code
 * does; null when the record has neither. */
export function duplicateKeyCondition(
  table: PartyTable,
  record: { phone?: unknown; nationalCode?: unknown },
  alias?: string,
): SqlCondition | null {
  const tests: string[] = [];
  const values: unknown[] = [];
  const phone = keyOf(record.phone);
  const nationalCode = keyOf(record.nationalCode);
  if (phone !== "") {
    tests.push("phone = ?");
    values.push(phone);
  }
  if (nationalCode !== "") {
    tests.push("nationalCode = ?");
    values.push(nationalCode);
  }
  if (tests.length === 0) return null;
  const ids = sqlIdsByKey(table, ["phone", "nationalCode"], tests.join(" OR "));
  return { sql: `(${qualify(alias)("id")} IN (${ids}))`, values };
}

/** The national code match (by key); null when none is given. */
export function nationalCodeCondition(table: PartyTable, nationalCode: unknown, alias?: string): SqlCondition | null {
  const key = keyOf(nationalCode);
  if (key === "") return null;
  return { sql: `(${qualify(alias)("id")} IN (${sqlIdsByKey(table, ["nationalCode"], "nationalCode = ?")}))`, values: [key] };
}

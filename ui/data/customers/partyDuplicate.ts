// The duplicate rule shared by customers and suppliers: same first phone or same national
// code, compared by match key (digit script and blanks do not matter); empty values never match.
import type { Db } from "../db/connection";
import { phoneMatchKey } from "../phone";
import { readParty } from "./partyRecord";
import { duplicateKeyCondition } from "./partySearch";
import type { Party, PartyInput, PartyRow, PartyTable } from "./types";

// The only tables the rule may read; a table name is never taken from outside this list.
const DUPLICATE_TABLES: readonly PartyTable[] = Object.freeze(["customers", "suppliers"]);

export interface PartyDuplicate {
  party: Party;
  field: "phone" | "nationalCode";
}

/** The first stored party (in table order, other than `excludeId`) that the record
 * duplicates, or null. */
export async function findPartyDuplicate(
  db: Db,
  table: PartyTable,
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<PartyDuplicate | null> {
  if (!DUPLICATE_TABLES.includes(table)) throw new Error(`no duplicate rule for table ${String(table)}`);
  const match = duplicateKeyCondition(table, record);
  if (!match) return null;
  let sql = `SELECT * FROM ${table} WHERE ${match.sql}`;
  const values = [...match.values];
  if (excludeId) {
    sql += " AND id != ?";
    values.push(excludeId);
  }
  const [row] = await db.select<PartyRow>(`${sql} ORDER BY rowid LIMIT 1`, values);
  if (!row) return null;
  const party = readParty(row);
  const phone = phoneMatchKey(record.phone === null || record.phone === undefined ? "" : String(record.phone));
  return { party, field: phone !== "" && phoneMatchKey(party.phone) === phone ? "phone" : "nationalCode" };
}

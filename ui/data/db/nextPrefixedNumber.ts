// Numbers "<prefix><NNN>" (payroll slips, rental contracts): one more than the highest number
// stored under the prefix, so a number never comes back after a deletion.
import type { Db } from "./connection";

// The only tables numbered this way; a table name is never taken from outside this list.
const NUMBERED_TABLES = Object.freeze(["payroll_items", "rentals"] as const);

export type NumberedTable = (typeof NUMBERED_TABLES)[number];

/** The prefix followed by one more than the highest all-digit rest of the table's `number`s
 * that begin with it, padded to at least three digits. */
export async function nextPrefixedNumberWith(db: Db, table: NumberedTable, prefix: string): Promise<string> {
  if (!NUMBERED_TABLES.includes(table)) throw new Error(`not a numbered table: ${String(table)}`);
  const rows = await db.select<{ number: string | null }>(`SELECT number FROM ${table} WHERE substr(number, 1, ?) = ?`, [
    prefix.length,
    prefix,
  ]);
  let highest = 0;
  for (const { number } of rows) {
    const rest = String(number ?? "").slice(prefix.length);
    if (/^\d+$/.test(rest)) highest = Math.max(highest, Number(rest));
  }
  return `${prefix}${String(highest + 1).padStart(3, "0")}`;
}

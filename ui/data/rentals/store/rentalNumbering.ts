// Contract numbers "<year>-<NNN>": one more than the highest number of the start date's year,
// so a number never comes back after a deletion.
import type { Db } from "../../db/connection";
import { parseJalali } from "../../expenses/dateToolkit";

/** The next number for a contract starting on the date; empty without a readable date. */
export async function nextRentalNumberWith(db: Db, startDate: string): Promise<string> {
  const start = parseJalali(startDate);
  if (!start) return "";
  const prefix = `${start.y}-`;
  const rows = await db.select<{ number: string | null }>("SELECT number FROM rentals WHERE substr(number, 1, ?) = ?", [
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

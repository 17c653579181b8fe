// Contract numbers "<year>-<NNN>": one more than the highest number of the start date's year,
// so a number never comes back after a deletion.
import type { Db } from "../../db/connection";
import { nextPrefixedNumberWith } from "../../db/nextPrefixedNumber";
import { parseJalali } from "../../expenses/dateToolkit";

/** The next number for a contract starting on the date; empty without a readable date. */
export async function nextRentalNumberWith(db: Db, startDate: string): Promise<string> {
  const start = parseJalali(startDate);
  if (!start) return "";
  return nextPrefixedNumberWith(db, "rentals", `${start.y}-`);
}

// Slip numbers "<YYYYMM>-<NNN>": one more than the highest number of the period, so a number
// never comes back after a deletion.
import type { Db } from "../../db/connection";
import { nextPrefixedNumberWith } from "../../db/nextPrefixedNumber";

export async function nextSlipNumberWith(db: Db, period: string): Promise<string> {
  return nextPrefixedNumberWith(db, "payroll_items", `${period.replace(/\D/g, "").slice(0, 6)}-`);
}

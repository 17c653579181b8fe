// Slip numbers "<YYYYMM>-<NNN>": one more than the highest number of the period, so a number
// never comes back after a deletion.
import type { Db } from "../../db/connection";

export async function nextSlipNumberWith(db: Db, period: string): Promise<string> {
  const prefix = `${period.replace(/\D/g, "").slice(0, 6)}-`;
  const rows = await db.select<{ number: string | null }>("SELECT number FROM payroll_items WHERE substr(number, 1, ?) = ?", [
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

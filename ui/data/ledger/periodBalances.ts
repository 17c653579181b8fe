// A party's balances at the edges of a period, per currency: what was carried in (the counted
// rows dated before the period) and what stood at its end (those dated up to its last day).
// An undated row (date number 0) counts as before the period.
import type { Db } from "../db/connection";
import { sqlDateNumber } from "../db/sqlDateNumber";
import { getDb } from "../db/sharedConnection";
import { persianDateToNumber } from "../format/dateNumber";
import { balanceValue, COUNTED_ROW, ledgerTables, ROW_CURRENCY } from "./ledgerTables";
import type { LedgerSide } from "./types";

export interface PeriodBalance {
  /** The balance of the rows dated before the period. */
  carried: number;
  /** The balance of the rows dated up to the period's last day. */
  closing: number;
  /** Whether the carried figure holds manual adjustments. */
  carriedHasAdjustments: boolean;
}

const boundOf = (date: string | null | undefined): number | null =>
  date === null || date === undefined || date.trim() === "" ? null : persianDateToNumber(date);

/** Every currency with counted rows up to the period's end, or before it. Without a first day
 * nothing is carried; without a last day the closing figure is today's balance. */
export async function getPartyPeriodBalancesWith(
  db: Db,
  side: LedgerSide,
  partyId: string,
  fromDate: string | null | undefined,
  toDate: string | null | undefined,
): Promise<Record<string, PeriodBalance>> {
  const { ledger, partyColumn } = ledgerTables(side);
  const from = boundOf(fromDate);
  const to = boundOf(toDate);
  const before = from === null ? "0" : "n < ?";
  const upTo = to === null ? "1" : "n <= ?";
  // Placeholders in the order of the text: the outer bounds, then the party in the inner query.
  const values: unknown[] = [];
  if (from !== null) values.push(from);
  if (to !== null) values.push(to);
  if (from !== null) values.push(from);
  values.push(partyId);
  const rows = await db.select<{ currency: string; carried: number; closing: number; adjusted: number }>(
    "SELECT currency, " +
      `ROUND(TOTAL(CASE WHEN ${before} THEN amount END), 2) AS carried, ` +
      `ROUND(TOTAL(CASE WHEN ${upTo} THEN amount END), 2) AS closing, ` +
      `MAX(CASE WHEN ${before} AND type = 'manual_adjustment' THEN 1 ELSE 0 END) AS adjusted ` +
      `FROM (SELECT ${ROW_CURRENCY} AS currency, ${sqlDateNumber("l.date")} AS n, l.amount AS amount, l.type AS type ` +
      `FROM ${ledger} l WHERE l.${partyColumn} = ? AND ${COUNTED_ROW}) GROUP BY currency`,
    values,
  );
  const out: Record<string, PeriodBalance> = {};
  for (const row of rows) {
    out[String(row.currency)] = {
      carried: balanceValue(row.carried),
      closing: balanceValue(row.closing),
      carriedHasAdjustments: Number(row.adjusted) === 1,
    };
  }
  return out;
}

export async function getCustomerPeriodBalances(
  customerId: string,
  fromDate: string | null | undefined,
  toDate: string | null | undefined,
): Promise<Record<string, PeriodBalance>> {
  return getPartyPeriodBalancesWith(await getDb(), "customer", customerId, fromDate, toDate);
}

export async function getSupplierPeriodBalances(
  supplierId: string,
  fromDate: string | null | undefined,
  toDate: string | null | undefined,
): Promise<Record<string, PeriodBalance>> {
  return getPartyPeriodBalancesWith(await getDb(), "supplier", supplierId, fromDate, toDate);
}

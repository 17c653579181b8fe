// Purchase statistics per currency: counts and sums of totals, paid amounts and debts.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { round2 } from "../invoices/arithmetic";
import type { CurrencyPurchaseStats, PurchaseStats } from "./types";

// One parse of each document: the three amounts come out together as a small array.
export const PURCHASE_STATS_SQL = (where: string): string =>
  "WITH docs AS MATERIALIZED (SELECT COALESCE(NULLIF(currency, ''), 'UNKNOWN') AS currency, COALESCE(isPaid, 0) AS isPaid, " +
  "json_extract(data, '$.calculations.total', '$.calculations.actualPaid', '$.calculations.debt') AS amounts " +
  `FROM purchases ${where}), ` +
  "figures AS (SELECT currency, isPaid, ROUND(COALESCE(CAST(amounts ->> '$[0]' AS REAL), 0), 2) AS total, " +
  "ROUND(COALESCE(CAST(amounts ->> '$[1]' AS REAL), 0), 2) AS paid, ROUND(COALESCE(CAST(amounts ->> '$[2]' AS REAL), 0), 2) AS debt FROM docs) " +
  "SELECT currency, COUNT(*) AS total, TOTAL(total) AS totalAmount, TOTAL(paid) AS paidAmount, TOTAL(debt) AS unpaidAmount, " +
  "SUM(CASE WHEN isPaid = 1 OR (debt = 0 AND total > 0) THEN 1 ELSE 0 END) AS paidCount, " +
  "SUM(CASE WHEN isPaid != 1 AND debt > 0 AND debt < total THEN 1 ELSE 0 END) AS partiallyPaidCount, " +
  "SUM(CASE WHEN isPaid != 1 AND debt = total THEN 1 ELSE 0 END) AS unpaidCount " +
  "FROM figures GROUP BY currency ORDER BY currency";

const COUNTS = ["total", "paidCount", "partiallyPaidCount", "unpaidCount"] as const;
const AMOUNTS = ["totalAmount", "paidAmount", "unpaidAmount"] as const;

async function statsWith(db: Db, where: string, values: unknown[]): Promise<PurchaseStats> {
  const rows = await db.select<Record<string, unknown>>(PURCHASE_STATS_SQL(where), values);
  const byCurrency: Record<string, CurrencyPurchaseStats> = {};
  const overall: PurchaseStats["overall"] = {
    total: 0,
    totalAmount: 0,
    paidAmount: 0,
    unpaidAmount: 0,
    paidCount: 0,
    partiallyPaidCount: 0,
    unpaidCount: 0,
  };
  for (const row of rows) {
    const currency = String(row.currency);
    const figures: CurrencyPurchaseStats = { currency, total: 0, totalAmount: 0, paidAmount: 0, unpaidAmount: 0, paidCount: 0, partiallyPaidCount: 0, unpaidCount: 0 };
    for (const name of COUNTS) {
      figures[name] = Number(row[name]) || 0;
      overall[name] += figures[name];
    }
    for (const name of AMOUNTS) figures[name] = round2(Number(row[name]) || 0);
    byCurrency[currency] = figures;
  }
  // Amounts of different currencies are never added up: over one currency the overall sums
  // are that currency's, over several they are null (the per-currency figures stand).
  const currencies = Object.values(byCurrency);
  for (const name of AMOUNTS) overall[name] = currencies.length > 1 ? null : (currencies[0]?.[name] ?? 0);
  return { overall, byCurrency };
}

/** Statistics of every purchase, per currency and overall. */
export async function getPurchaseStats(): Promise<PurchaseStats> {
  return statsWith(await getDb(), "", []);
}

export async function getSupplierPurchaseStats(supplierId: string): Promise<PurchaseStats> {
  return statsWith(await getDb(), "WHERE supplierId = ?", [supplierId]);
}

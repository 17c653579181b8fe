// Invoice statistics per currency: counts and sums of totals, paid amounts and debts.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { round2 } from "./arithmetic";

export interface InvoiceStatsFigures {
  total: number;
  totalAmount: number;
  paidAmount: number;
  unpaidAmount: number;
  paidCount: number;
  partiallyPaidCount: number;
  unpaidCount: number;
}

export interface CurrencyInvoiceStats extends InvoiceStatsFigures {
  currency: string;
}

export interface InvoiceStats {
  overall: InvoiceStatsFigures;
  byCurrency: Record<string, CurrencyInvoiceStats>;
}

const emptyFigures = (): InvoiceStatsFigures => ({
  total: 0,
  totalAmount: 0,
  paidAmount: 0,
  unpaidAmount: 0,
  paidCount: 0,
  partiallyPaidCount: 0,
  unpaidCount: 0,
});

// One parse of each document: the three amounts come out together as a small array.
const STATS_SQL = (where: string) =>
  "WITH docs AS MATERIALIZED (SELECT COALESCE(NULLIF(currency, ''), 'UNKNOWN') AS currency, COALESCE(isPaid, 0) AS isPaid, " +
  "json_extract(data, '$.calculations.total', '$.calculations.actualPaid', '$.calculations.debt') AS amounts " +
  `FROM invoices ${where}), ` +
  "figures AS (SELECT currency, isPaid, ROUND(COALESCE(CAST(amounts ->> '$[0]' AS REAL), 0), 2) AS total, " +
  "ROUND(COALESCE(CAST(amounts ->> '$[1]' AS REAL), 0), 2) AS paid, ROUND(COALESCE(CAST(amounts ->> '$[2]' AS REAL), 0), 2) AS debt FROM docs) " +
  "SELECT currency, COUNT(*) AS total, TOTAL(total) AS totalAmount, TOTAL(paid) AS paidAmount, TOTAL(debt) AS unpaidAmount, " +
  "SUM(CASE WHEN isPaid = 1 OR (debt = 0 AND total > 0) THEN 1 ELSE 0 END) AS paidCount, " +
  "SUM(CASE WHEN isPaid != 1 AND debt > 0 AND debt < total THEN 1 ELSE 0 END) AS partiallyPaidCount, " +
  "SUM(CASE WHEN isPaid != 1 AND debt = total THEN 1 ELSE 0 END) AS unpaidCount " +
  "FROM figures GROUP BY currency ORDER BY currency";

const FIGURES = ["total", "totalAmount", "paidAmount", "unpaidAmount", "paidCount", "partiallyPaidCount", "unpaidCount"] as const;

async function statsWith(db: Db, where: string, values: unknown[]): Promise<InvoiceStats> {
  const rows = await db.select<Record<string, unknown>>(STATS_SQL(where), values);
  const overall = emptyFigures();
  const byCurrency: Record<string, CurrencyInvoiceStats> = {};
  for (const row of rows) {
    const currency = String(row.currency);
    const figures = { currency, ...emptyFigures() };
    for (const name of FIGURES) {
      const n = Number(row[name]) || 0;
      const value = name.endsWith("Amount") ? round2(n) : n;
      figures[name] = value;
      overall[name] = name.endsWith("Amount") ? round2(overall[name] + value) : overall[name] + value;
    }
    byCurrency[currency] = figures;
  }
  return { overall, byCurrency };
}

export async function getInvoiceStatsWith(db: Db): Promise<InvoiceStats> {
  return statsWith(db, "", []);
}

/** Statistics of every invoice, per currency and over all currencies. */
export async function getInvoiceStats(): Promise<InvoiceStats> {
  return getInvoiceStatsWith(await getDb());
}

export async function getCustomerInvoiceStatsWith(db: Db, customerId: string): Promise<InvoiceStats> {
  return statsWith(db, "WHERE customerId = ?", [customerId]);
}

export async function getCustomerInvoiceStats(customerId: string): Promise<InvoiceStats> {
  return getCustomerInvoiceStatsWith(await getDb(), customerId);
}

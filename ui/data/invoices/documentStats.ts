// Per-currency statistics of the sales or the purchases: counts and sums of totals, paid
// amounts and debts, each document parsed once.
import type { Db } from "../db/connection";
import { TOTALS_TABLES } from "../db/derivedSchema";
import { round2 } from "../format/amounts";
import type { DatedTable } from "./issueDateOrder";

export interface DocumentStatsFigures {
  total: number;
  totalAmount: number;
  paidAmount: number;
  unpaidAmount: number;
  paidCount: number;
  partiallyPaidCount: number;
  unpaidCount: number;
}

export interface CurrencyDocumentStats extends DocumentStatsFigures {
  currency: string;
}

export const STATS_COUNTS = ["total", "paidCount", "partiallyPaidCount", "unpaidCount"] as const;
export const STATS_AMOUNTS = ["totalAmount", "paidAmount", "unpaidAmount"] as const;

export const emptyStatsFigures = (): DocumentStatsFigures => ({
  total: 0,
  totalAmount: 0,
  paidAmount: 0,
  unpaidAmount: 0,
  paidCount: 0,
  partiallyPaidCount: 0,
  unpaidCount: 0,
});

// One parse of each document: the three amounts come out together as a small array.
export const documentStatsSql = (table: DatedTable, where: string): string =>
  "WITH docs AS MATERIALIZED (SELECT COALESCE(NULLIF(currency, ''), 'UNKNOWN') AS currency, COALESCE(isPaid, 0) AS isPaid, " +
  // A document whose JSON cannot be read counts with amounts of 0 instead of failing the figures.
  "CASE WHEN json_valid(data) THEN json_extract(data, '$.calculations.total', '$.calculations.actualPaid', '$.calculations.debt') END AS amounts " +
  `FROM ${table} ${where}), ` +
  "figures AS (SELECT currency, isPaid, ROUND(COALESCE(CAST(amounts ->> '$[0]' AS REAL), 0), 2) AS total, " +
  "ROUND(COALESCE(CAST(amounts ->> '$[1]' AS REAL), 0), 2) AS paid, ROUND(COALESCE(CAST(amounts ->> '$[2]' AS REAL), 0), 2) AS debt FROM docs) " +
  "SELECT currency, COUNT(*) AS total, TOTAL(total) AS totalAmount, TOTAL(paid) AS paidAmount, TOTAL(debt) AS unpaidAmount, " +
  "SUM(CASE WHEN isPaid = 1 OR (debt = 0 AND total > 0) THEN 1 ELSE 0 END) AS paidCount, " +
  "SUM(CASE WHEN isPaid != 1 AND debt > 0 AND debt < total THEN 1 ELSE 0 END) AS partiallyPaidCount, " +
  "SUM(CASE WHEN isPaid != 1 AND debt = total THEN 1 ELSE 0 END) AS unpaidCount " +
  "FROM figures GROUP BY currency ORDER BY currency";

/** The figures of each currency of the documents passing `where` (SQL from code, its values
 * bound), by currency; amounts rounded to cents. */
export async function currencyStatsWith(db: Db, table: DatedTable, where: string, values: unknown[]): Promise<CurrencyDocumentStats[]> {
  const rows = await db.select<Record<string, unknown>>(documentStatsSql(table, where), values);
  return rows.map((row) => {
    const figures: CurrencyDocumentStats = { currency: String(row.currency), ...emptyStatsFigures() };
    for (const name of STATS_COUNTS) figures[name] = Number(row[name]) || 0;
    for (const name of STATS_AMOUNTS) figures[name] = round2(Number(row[name]) || 0);
    return figures;
  });
}

/** The figures of every currency of the table, from the totals kept with each write (whole
 * cents), so the answer costs the same however many documents there are. */
export async function storedCurrencyStatsWith(db: Db, table: DatedTable): Promise<CurrencyDocumentStats[]> {
  const rows = await db.select<Record<string, unknown>>(
    `SELECT currency, documents, totalCents, paidCents, debtCents, paidCount, partiallyPaidCount, unpaidCount ` +
      `FROM ${TOTALS_TABLES[table]} WHERE documents > 0 ORDER BY currency`,
  );
  return rows.map((row) => ({
    currency: String(row.currency),
    total: Number(row.documents) || 0,
    totalAmount: round2((Number(row.totalCents) || 0) / 100),
    paidAmount: round2((Number(row.paidCents) || 0) / 100),
    unpaidAmount: round2((Number(row.debtCents) || 0) / 100),
    paidCount: Number(row.paidCount) || 0,
    partiallyPaidCount: Number(row.partiallyPaidCount) || 0,
    unpaidCount: Number(row.unpaidCount) || 0,
  }));
}

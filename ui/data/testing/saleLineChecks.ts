// The kept sale rows, sold lines and their monthly sums next to the same made again from the
// invoices, for the tests that prove them in step.
import type { Db, Row } from "../db/connection";
import {
  SALE_DOCUMENT_MONTHS_TABLE,
  SALE_DOCUMENTS_TABLE,
  SALE_LINE_MONTHS_TABLE,
  SALE_LINE_YEARS_TABLE,
  SALE_LINES_TABLE,
  SALE_MONTH_COSTS_TABLE,
  saleDocumentsSql,
  saleLinesSql,
} from "../db/saleLineSchema";

// Sums kept by adding and taking away differ from a fresh sum in the last bits only.
const nearly = (rows: Row[]): Row[] =>
  rows.map((row) =>
    Object.fromEntries(Object.entries(row).map(([k, v]) => [k, typeof v === "number" ? Math.round(v * 1e6) / 1e6 + 0 : v])),
  );

/** [what, kept rows, recomputed rows] for each kept sale table. */
export async function saleRowsKeptAndRecomputed(db: Db): Promise<[string, Row[], Row[]][]> {
  const pair = async (what: string, kept: string, recomputed: string): Promise<[string, Row[], Row[]]> => [
    what,
    nearly(await db.select(kept)),
    nearly(await db.select(recomputed)),
  ];
  return [
    await pair(
      "sale rows",
      `SELECT * FROM ${SALE_DOCUMENTS_TABLE} ORDER BY docRowid`,
      `SELECT rid AS docRowid, currency, dateNumber, readable, netSale, interest, lineFactor FROM (${saleDocumentsSql("x", "invoices x")}) ORDER BY 1`,
    ),
    await pair(
      "sold lines",
      `SELECT * FROM ${SALE_LINES_TABLE} ORDER BY docRowid, position`,
      "SELECT rid AS docRowid, position, currency, dateNumber, orgId, description, unit, quantity, unitPrice, revenue " +
        `FROM (${saleLinesSql("x", "invoices x")}) ORDER BY 1, 2`,
    ),
    await pair(
      "sale months",
      `SELECT * FROM ${SALE_DOCUMENT_MONTHS_TABLE} ORDER BY currency, month`,
      "SELECT currency, dateNumber / 100 AS month, COUNT(*) AS documents, TOTAL(netSale) AS netSale, TOTAL(interest) AS interest " +
        `FROM ${SALE_DOCUMENTS_TABLE} GROUP BY 1, 2 ORDER BY 1, 2`,
    ),
    await pair(
      "sold line months",
      `SELECT * FROM ${SALE_LINE_MONTHS_TABLE} ORDER BY currency, orgId, description, unit, month`,
      "SELECT currency, orgId, description, unit, dateNumber / 100 AS month, COUNT(*) AS lines, TOTAL(quantity) AS quantity, " +
        `TOTAL(revenue) AS revenue FROM ${SALE_LINES_TABLE} GROUP BY currency, orgId, description, unit, month ` +
        "ORDER BY currency, orgId, description, unit, month",
    ),
    await pair(
      "sold line years",
      `SELECT * FROM ${SALE_LINE_YEARS_TABLE} ORDER BY currency, year, orgId, description, unit`,
      "SELECT currency, dateNumber / 10000 AS year, orgId, description, unit, MIN(dateNumber / 100) AS firstMonth, COUNT(*) AS lines, TOTAL(quantity) AS quantity, " +
        `TOTAL(revenue) AS revenue FROM ${SALE_LINES_TABLE} GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5`,
    ),
    // The catalogue's buy prices of now, read as the report reads them.
    await pair(
      "monthly costs",
      `SELECT * FROM ${SALE_MONTH_COSTS_TABLE} ORDER BY currency, month`,
      "SELECT l.currency AS currency, l.dateNumber / 100 AS month, COUNT(*) AS lines, TOTAL(l.revenue) AS revenue, " +
        "TOTAL(CASE WHEN i.p > 0 THEN l.revenue ELSE 0 END) AS pricedRevenue, TOTAL(CASE WHEN i.p > 0 THEN l.quantity * i.p ELSE 0 END) AS pricedCost " +
        `FROM ${SALE_LINES_TABLE} l LEFT JOIN (SELECT id, CASE typeof(buyPrice) WHEN 'integer' THEN buyPrice WHEN 'real' THEN buyPrice ` +
        "ELSE CAST(buyPrice AS REAL) END AS p FROM items) i ON i.id = l.orgId AND l.orgId != '' GROUP BY 1, 2 ORDER BY 1, 2",
    ),
  ];
}

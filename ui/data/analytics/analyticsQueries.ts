// The SQL of the analytics figures. All arithmetic runs in the query over the documents' JSON
// `calculations`; a document whose JSON cannot be read counts with no amounts instead of
// failing the whole query.
import type { RangedDocuments } from "./documentRange";

export interface AnalyticsQuery {
  sql: string;
  values: unknown[];
}

// Amounts are compared with 0 after rounding to cents.
const DEBT = "ROUND(COALESCE(debt, 0), 2)";
const PAID = "ROUND(COALESCE(paid, 0), 2)";

/**
 * The months of the documents in range and, with `customers`, the five customers with the
 * most invoices (ties: the larger total first; invoices without a customer form one group),
 * from one reading of each document: rows of `grp` "month" (key = the month, every figure)
 * and "party" (key = the customer id, `name`, `count` and `totalAmount`), months ascending.
 */
export function figuresQuery(docs: RangedDocuments, customers: boolean): AnalyticsQuery {
  const party = customers ? "COALESCE(d.customerId, '')" : "''";
  const ctes = [
    ...docs.ctes,
    `docs AS (SELECT ${docs.month} AS month_key, ${party} AS party_id, ` +
      "CASE WHEN json_valid(d.data) THEN json_extract(d.data, '$.calculations.total', '$.calculations.actualPaid', " +
      "'$.calculations.debt') END AS amounts " +
      `FROM ${docs.from} WHERE ${docs.where})`,
    "figures AS MATERIALIZED (SELECT month_key, party_id, CAST(amounts ->> '$[0]' AS REAL) AS total, " +
      "CAST(amounts ->> '$[1]' AS REAL) AS paid, CAST(amounts ->> '$[2]' AS REAL) AS debt FROM docs)",
  ];
  const months =
    "SELECT 'month' AS grp, month_key AS k, NULL AS name, COUNT(*) AS count, SUM(total) AS totalAmount, SUM(paid) AS paidAmount, " +
    `SUM(debt) AS unpaidAmount, COUNT(CASE WHEN ${DEBT} <= 0 THEN 1 END) AS paidCount, ` +
    `COUNT(CASE WHEN ${DEBT} > 0 AND ${PAID} > 0 THEN 1 END) AS partialCount, ` +
    `COUNT(CASE WHEN ${DEBT} > 0 AND ${PAID} <= 0 THEN 1 END) AS unpaidCount FROM figures GROUP BY month_key`;
  const parties =
    "SELECT * FROM (SELECT 'party' AS grp, g.party_id AS k, c.name AS name, g.count AS count, g.totalAmount AS totalAmount, " +
    "NULL AS paidAmount, NULL AS unpaidAmount, 0 AS paidCount, 0 AS partialCount, 0 AS unpaidCount " +
    "FROM (SELECT party_id, COUNT(*) AS count, SUM(total) AS totalAmount FROM figures GROUP BY party_id) g " +
    "LEFT JOIN customers c ON g.party_id != '' AND c.id = g.party_id ORDER BY g.count DESC, g.totalAmount DESC LIMIT 5)";
  return {
    sql: `WITH ${ctes.join(", ")} ${months}${customers ? ` UNION ALL ${parties}` : ""} ORDER BY 1, 2`,
    values: docs.values,
  };
}

/** Every line with a description, grouped by its trimmed description (exactly, letter case
 * included); `trim` binds the characters that trimming removes. */
export function itemsSoldQuery(docs: RangedDocuments, trim: string): AnalyticsQuery {
  return {
    sql:
      `WITH ${[
        ...docs.ctes,
        "docs AS (SELECT CASE WHEN json_valid(d.data) THEN CASE WHEN json_type(d.data, '$.items') = 'array' THEN d.data END END AS doc " +
          `FROM ${docs.from} WHERE ${docs.where})`,
      ].join(", ")}, ` +
      "lines AS (SELECT trim(li.value ->> '$.description', ?) AS name, NULLIF(trim(li.value ->> '$.unit', ?), '') AS unit, " +
      "CAST(li.value ->> '$.quantity' AS REAL) AS quantity FROM docs, json_each(docs.doc, '$.items') li WHERE li.type = 'object') " +
      "SELECT name, MIN(unit) AS unit, SUM(quantity) AS totalQuantity FROM lines WHERE name != '' " +
      "GROUP BY name ORDER BY totalQuantity DESC, name ASC",
    values: [...docs.values, trim, trim],
  };
}

// The SQL of the analytics figures. All arithmetic runs in the query over the documents' JSON
// `calculations`; a document whose JSON cannot be read counts with no amounts instead of
// failing the whole query.
import type { RangedDocuments } from "./documentRange";

export interface AnalyticsQuery {
  sql: string;
  values: unknown[];
}

// One parse per document: the three amounts come out together as a small array.
function figuresCtes(docs: RangedDocuments, partyColumn: string | null): string {
  const party = partyColumn ? `COALESCE(d.${partyColumn}, '')` : "''";
  return [
    ...docs.ctes,
    `docs AS (SELECT ${docs.month} AS month_key, ${party} AS party_id, ` +
      "CASE WHEN json_valid(d.data) THEN json_extract(d.data, '$.calculations.total', '$.calculations.actualPaid', " +
      "'$.calculations.debt') END AS amounts " +
      `FROM ${docs.from} WHERE ${docs.where})`,
    "figures AS (SELECT month_key, party_id, CAST(amounts ->> '$[0]' AS REAL) AS total, " +
      "CAST(amounts ->> '$[1]' AS REAL) AS paid, CAST(amounts ->> '$[2]' AS REAL) AS debt FROM docs)",
  ].join(", ");
}

// Amounts are compared with 0 after rounding to cents.
const DEBT = "ROUND(COALESCE(debt, 0), 2)";
const PAID = "ROUND(COALESCE(paid, 0), 2)";

export function summaryQuery(docs: RangedDocuments): AnalyticsQuery {
  return {
    sql:
      `WITH ${figuresCtes(docs, null)} SELECT COUNT(*) AS count, SUM(total) AS totalAmount, SUM(paid) AS paidAmount, ` +
      `SUM(debt) AS unpaidAmount, COUNT(CASE WHEN ${DEBT} <= 0 THEN 1 END) AS paidCount, ` +
      `COUNT(CASE WHEN ${DEBT} > 0 AND ${PAID} > 0 THEN 1 END) AS partialCount, ` +
      `COUNT(CASE WHEN ${DEBT} > 0 AND ${PAID} <= 0 THEN 1 END) AS unpaidCount FROM figures`,
    values: docs.values,
  };
}

export function monthlyQuery(docs: RangedDocuments): AnalyticsQuery {
  return {
    sql:
      `WITH ${figuresCtes(docs, null)} SELECT month_key AS monthKey, SUM(total) AS totalAmount, SUM(paid) AS paidAmount, ` +
      "SUM(debt) AS unpaidAmount, COUNT(*) AS count FROM figures GROUP BY month_key ORDER BY month_key ASC",
    values: docs.values,
  };
}

/** The five customers with the most invoices (ties: the larger total first); invoices without
 * a customer form one group. */
export function topCustomersQuery(docs: RangedDocuments): AnalyticsQuery {
  return {
    sql:
      `WITH ${figuresCtes(docs, "customerId")}, ` +
      "groups AS (SELECT party_id, COUNT(*) AS invoiceCount, SUM(total) AS totalAmount FROM figures GROUP BY party_id) " +
      "SELECT g.party_id AS customerId, c.name AS name, g.invoiceCount AS invoiceCount, g.totalAmount AS totalAmount " +
      "FROM groups g LEFT JOIN customers c ON g.party_id != '' AND c.id = g.party_id " +
      "ORDER BY g.invoiceCount DESC, g.totalAmount DESC LIMIT 5",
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

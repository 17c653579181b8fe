// The start-up backfill's first look: which documents may have derived rows out of step. The
// rows each document calls for are worked out in SQL and compared with the stored rows there,
// so a register in step costs one pass over the documents and sends back nothing. The look is
// cautious: whatever the SQL reading might render differently from the sync (an odd value, a
// text where a number belongs) shows as a difference, and the sync itself then decides, field
// by field, what to write.
import { UNKNOWN_PARTY_NAME } from "./wantedCheques";

// JSON allows blanks around the colon; JSON.stringify writes none. A document written another
// way (an older version, an imported file) is told apart by them and then read as JSON.
const JSON_BLANKS = "' || char(32, 9, 10, 13) || '";

/** Documents that hold a cheque. The quick test is a plain text match on the JSON as
 * JSON.stringify writes it ('Cheque":true' is in both a cheque's "isCheque":true and the
 * document's "withCheque":true); a document with blanks around a colon after such a key is
 * chosen by its parsed `withCheque`, or by a cheque payment or instalment cheque in it. */
export const holdsCheque = (alias: string): string => {
  const data = `${alias}.data`;
  const spaced = `(${data} GLOB '*Cheque"[${JSON_BLANKS}]*' OR ${data} GLOB '*Cheque":[${JSON_BLANKS}]*')`;
  const parsed =
    `(CASE WHEN json_valid(${data}) THEN (json_extract(${data}, '$.withCheque') = 1 ` +
    `OR EXISTS (SELECT 1 FROM json_each(${data}, '$.paymentData') x WHERE x.type = 'object' AND json_type(x.value, '$.isCheque') = 'true') ` +
    `OR EXISTS (SELECT 1 FROM json_each(${data}, '$.installmentData.installments') x WHERE x.type = 'object' AND json_type(x.value, '$.isCheque') = 'true')) ` +
    "ELSE 1 END)";
  return `(${data} GLOB '*Cheque":true*' OR (${spaced} AND ${parsed}))`;
};

const at = (value: string, path: string) => `json_extract(${value}, '${path}')`;
const textAt = (value: string, path: string) => `COALESCE(${at(value, path)}, '')`;
const chequeTexts = (value: string) =>
  ["payerName", "payeeName", "bankName", "number", "image"].map((f) => `${textAt(value, `$.cheque.${f}`)} AS ${f}`).join(", ");

/** Stored row `c` against wanted row `w`: true when a field the sync writes differs. */
function fieldsDiffer(options: { party: boolean; sourceFields: boolean }): string {
  const texts = ["number", "payerName", "payeeName", "bankName", "dueDate", "image", "date", "description"];
  const nullable = ["currency", "paymentId", ...(options.sourceFields ? ["installmentId", "chequeGroupId"] : [])];
  const tests = [
    "(CASE WHEN c.status = 'bounced' THEN 0 ELSE COALESCE(NULLIF(c.status, ''), 'pending') IS NOT w.status END)",
    ...texts.map((f) => `COALESCE(c.${f}, '') IS NOT w.${f}`),
    ...nullable.map((f) => `NULLIF(c.${f}, '') IS NOT w.${f}`),
    "COALESCE(c.amount, 0) IS NOT w.amount",
    ...(options.sourceFields ? ["COALESCE(NULLIF(c.sourceType, ''), 'manual') IS NOT w.sourceType"] : []),
  ];
  if (options.party) {
    tests.push(
      "(c.transferredAt IS NULL AND (NULLIF(c.partyType, '') IS NOT w.partyType OR NULLIF(c.partyId, '') IS NOT w.partyId " +
        "OR COALESCE(c.partyName, '') IS NOT w.partyName))",
    );
  }
  return `(${tests.join(" OR ")})`;
}

/** The ids of the sales whose derived rows may be out of step. */
export const SALES_OUT_OF_STEP_SQL =
  // The cheque-bearing lists of the candidate documents, parsed once.
  // (A document that is not valid JSON, or whose lists are not lists, is always looked at.)
  "WITH docs AS MATERIALIZED (SELECT i.id, i.currency, i.customerId, json_valid(i.data) AS ok, " +
  `CASE WHEN json_valid(i.data) THEN COALESCE(NULLIF(c.name, ''), NULLIF(${at("i.data", "$.customer.name")}, ''), '${UNKNOWN_PARTY_NAME}') END AS partyName, ` +
  "CASE WHEN json_valid(i.data) THEN json_type(i.data, '$.paymentData') END AS pdType, " +
  "CASE WHEN json_valid(i.data) THEN json_extract(i.data, '$.paymentData') END AS pd, " +
  "CASE WHEN json_valid(i.data) THEN json_type(i.data, '$.installmentData.installments') END AS instType, " +
  "CASE WHEN json_valid(i.data) THEN json_extract(i.data, '$.installmentData.installments') END AS inst " +
  `FROM invoices i LEFT JOIN customers c ON c.id = i.customerId WHERE ${holdsCheque("i")}), ` +
  "pays AS MATERIALIZED (SELECT d.id AS invoiceId, d.currency, d.customerId, d.partyName, p.key AS position, p.value AS v " +
  "FROM docs d, json_each(CASE WHEN d.ok AND d.pdType = 'array' THEN d.pd ELSE '[]' END) p " +
  "WHERE p.type = 'object' AND json_type(p.value, '$.isCheque') = 'true'), " +
  // Only instalments with a cheque or in a cheque group take part in any row.
  "insts AS MATERIALIZED (SELECT d.id AS invoiceId, d.currency, d.customerId, d.partyName, q.key AS position, q.value AS v, " +
  `${at("q.value", "$.id")} AS iid, NULLIF(${at("q.value", "$.chequeGroupId")}, '') AS grp, ` +
  "json_type(q.value, '$.isCheque') = 'true' AS holds, json_type(q.value, '$.isSubmitted') = 'true' AS submitted " +
  "FROM docs d, json_each(CASE WHEN d.ok AND d.instType = 'array' THEN d.inst ELSE '[]' END) q " +
  `WHERE q.type = 'object' AND (json_type(q.value, '$.isCheque') = 'true' OR NULLIF(${at("q.value", "$.chequeGroupId")}, '') IS NOT NULL)), ` +
  // The group of an instalment by its id (a later instalment of the same id wins).
  "grpmap AS MATERIALIZED (SELECT invoiceId, iid, grp FROM (SELECT invoiceId, iid, grp, " +
  "ROW_NUMBER() OVER (PARTITION BY invoiceId, iid ORDER BY position DESC) AS rn FROM insts WHERE grp IS NOT NULL AND COALESCE(iid, '') != '') WHERE rn = 1), " +
  "wpay AS MATERIALIZED (SELECT p.invoiceId, 'invoice:' || p.invoiceId || CASE " +
  `WHEN ${textAt("p.v", "$.installmentId")} != '' THEN ':installment:' || ${at("p.v", "$.installmentId")} ` +
  `WHEN ${textAt("p.v", "$.id")} != '' THEN ':payment:' || ${at("p.v", "$.id")} ELSE ':payment:idx:' || p.position END AS sourceKey, ` +
  "CASE WHEN json_type(p.v, '$.isSubmitted') = 'true' THEN 'collected' ELSE 'pending' END AS status, " +
  `${chequeTexts("p.v")}, ${textAt("p.v", "$.cheque.dueDate")} AS dueDate, ${textAt("p.v", "$.date")} AS date, ` +
  `COALESCE(${at("p.v", "$.amount")}, 0) AS amount, NULLIF(p.currency, '') AS currency, ${textAt("p.v", "$.description")} AS description, ` +
  "CASE WHEN COALESCE(p.customerId, '') != '' THEN 'customer' END AS partyType, NULLIF(p.customerId, '') AS partyId, p.partyName, " +
  `'invoice' AS sourceType, NULLIF(${at("p.v", "$.id")}, '') AS paymentId, NULLIF(${at("p.v", "$.installmentId")}, '') AS installmentId, ` +
  `g.grp AS chequeGroupId FROM pays p LEFT JOIN grpmap g ON g.invoiceId = p.invoiceId AND g.iid = ${at("p.v", "$.installmentId")}), ` +
  // Instalment cheques not collected, and collected ones that no cheque payment stands for
  // (the instalment was paid some other way first).
  "pend AS MATERIALIZED (SELECT * FROM insts e WHERE holds AND COALESCE(iid, '') != '' AND (NOT COALESCE(submitted, 0) " +
  `OR NOT EXISTS (SELECT 1 FROM pays p WHERE p.invoiceId = e.invoiceId AND ${at("p.v", "$.installmentId")} = e.iid))), ` +
  "firsts AS MATERIALIZED (SELECT invoiceId, grp, MIN(position) AS first FROM pend WHERE grp IS NOT NULL GROUP BY invoiceId, grp), " +
  "members AS MATERIALIZED (SELECT invoiceId, grp, COUNT(*) AS n, group_concat(num, '، ') AS numbers FROM (SELECT invoiceId, grp, " +
  `${at("v", "$.number")} AS num FROM insts WHERE holds AND grp IS NOT NULL ORDER BY invoiceId, grp, num, position) GROUP BY invoiceId, grp), ` +
  "paygroups AS MATERIALIZED (SELECT DISTINCT invoiceId, chequeGroupId AS grp FROM wpay WHERE chequeGroupId IS NOT NULL), " +
  "wins AS (SELECT e.invoiceId, 'invoice:' || e.invoiceId || CASE WHEN e.grp IS NOT NULL THEN ':group:' || e.grp ELSE ':installment:' || e.iid END AS sourceKey, " +
  `CASE WHEN COALESCE(e.submitted, 0) THEN 'collected' ELSE 'pending' END AS status, ${chequeTexts("e.v")}, COALESCE(NULLIF(${at("e.v", "$.cheque.dueDate")}, ''), ${at("e.v", "$.dueDate")}, '') AS dueDate, ` +
  `${textAt("e.v", "$.paidDate")} AS date, ` +
  `CASE WHEN COALESCE(${at("e.v", "$.cheque.amount")}, 0) != 0 THEN ${at("e.v", "$.cheque.amount")} ELSE COALESCE(${at("e.v", "$.amount")}, 0) END AS amount, ` +
  "NULLIF(e.currency, '') AS currency, " +
  `CASE WHEN e.grp IS NOT NULL AND m.n > 1 THEN 'چک مشترک اقساط ' || m.numbers ELSE 'چک قسط شماره ' || ${textAt("e.v", "$.number")} END AS description, ` +
  "CASE WHEN COALESCE(e.customerId, '') != '' THEN 'customer' END AS partyType, NULLIF(e.customerId, '') AS partyId, e.partyName, " +
  "'installment' AS sourceType, NULL AS paymentId, e.iid AS installmentId, e.grp AS chequeGroupId " +
  "FROM pend e LEFT JOIN firsts f ON f.invoiceId = e.invoiceId AND f.grp = e.grp LEFT JOIN members m ON m.invoiceId = e.invoiceId AND m.grp = e.grp " +
  "WHERE e.grp IS NULL OR (e.position = f.first AND NOT EXISTS (SELECT 1 FROM paygroups pg WHERE pg.invoiceId = e.invoiceId AND pg.grp = e.grp))), " +
  "wanted AS MATERIALIZED (SELECT * FROM wpay UNION ALL SELECT * FROM wins) " +
  "SELECT DISTINCT invoiceId AS id FROM (" +
  "SELECT w.invoiceId FROM wanted w LEFT JOIN cheques c ON c.sourceKey = w.sourceKey WHERE (c.id IS NULL AND NOT (w.chequeGroupId IS NOT NULL " +
  "AND EXISTS (SELECT 1 FROM cheques t WHERE t.invoiceId = w.invoiceId AND t.transferredAt IS NOT NULL AND t.chequeGroupId = w.chequeGroupId))) " +
  `OR (c.id IS NOT NULL AND (c.invoiceId IS NOT w.invoiceId OR COALESCE(c.sourceType, 'manual') = 'manual' OR ${fieldsDiffer({ party: true, sourceFields: true })})) ` +
  "UNION ALL SELECT c.invoiceId FROM cheques c WHERE c.invoiceId IS NOT NULL AND c.sourceType != 'manual' AND c.transferredAt IS NULL " +
  "AND NOT EXISTS (SELECT 1 FROM wanted w WHERE w.sourceKey = c.sourceKey AND w.invoiceId = c.invoiceId) " +
  "UNION ALL SELECT id FROM docs WHERE NOT ok OR COALESCE(pdType, 'array') != 'array' OR COALESCE(instType, 'array') != 'array')";

/** The ids of the purchases whose derived rows may be out of step. */
export const PURCHASES_OUT_OF_STEP_SQL =
  "WITH found AS MATERIALIZED (SELECT p.id, p.currency, p.supplierId, p.data, json_valid(p.data) AS ok, " +
  `COALESCE(NULLIF(s.name, ''), '${UNKNOWN_PARTY_NAME}') AS partyName ` +
  `FROM purchases p LEFT JOIN suppliers s ON s.id = p.supplierId WHERE ${holdsCheque("p")}), ` +
  "docs AS MATERIALIZED (SELECT f.id, f.currency, f.supplierId, f.partyName, json_type(f.data, '$.paymentData') AS pdType, " +
  "json_extract(f.data, '$.paymentData') AS pd FROM found f WHERE f.ok), " +
  "wanted AS MATERIALIZED (SELECT d.id AS purchaseId, 'purchase:' || d.id || CASE " +
  `WHEN ${textAt("x.value", "$.id")} != '' THEN ':payment:' || ${at("x.value", "$.id")} ELSE ':payment:idx:' || x.key END AS sourceKey, ` +
  "CASE WHEN json_type(x.value, '$.isSubmitted') = 'true' THEN 'collected' ELSE 'pending' END AS status, " +
  `${chequeTexts("x.value")}, ${textAt("x.value", "$.cheque.dueDate")} AS dueDate, ${textAt("x.value", "$.date")} AS date, ` +
  `COALESCE(${at("x.value", "$.amount")}, 0) AS amount, COALESCE(NULLIF(d.currency, ''), 'IRT') AS currency, ` +
  `${textAt("x.value", "$.description")} AS description, ` +
  "CASE WHEN COALESCE(d.supplierId, '') != '' THEN 'supplier' END AS partyType, NULLIF(d.supplierId, '') AS partyId, d.partyName, " +
  `NULLIF(${at("x.value", "$.id")}, '') AS paymentId ` +
  "FROM docs d, json_each(CASE WHEN d.pdType = 'array' THEN d.pd ELSE '[]' END) x " +
  "WHERE x.type = 'object' AND json_type(x.value, '$.isCheque') = 'true') " +
  "SELECT DISTINCT purchaseId AS id FROM (" +
  "SELECT w.purchaseId FROM wanted w LEFT JOIN cheques c ON c.sourceKey = w.sourceKey WHERE (c.id IS NULL AND NOT EXISTS (SELECT 1 FROM cheques t " +
  "WHERE t.transferredAt IS NOT NULL AND t.appliedPurchaseId = w.purchaseId AND t.appliedPaymentId = w.paymentId AND t.sourceType != 'purchase')) " +
  `OR (c.id IS NOT NULL AND (c.purchaseId IS NOT w.purchaseId OR c.sourceType IS NOT 'purchase' OR ${fieldsDiffer({ party: true, sourceFields: false })})) ` +
  "UNION ALL SELECT c.purchaseId FROM cheques c WHERE c.sourceType = 'purchase' AND c.purchaseId IS NOT NULL AND c.transferredAt IS NULL " +
  "AND NOT EXISTS (SELECT 1 FROM wanted w WHERE w.sourceKey = c.sourceKey AND w.purchaseId = c.purchaseId) " +
  "UNION ALL SELECT id FROM found WHERE NOT ok UNION ALL SELECT id FROM docs WHERE COALESCE(pdType, 'array') != 'array')";

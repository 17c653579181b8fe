// The sold lines of every sale in relational form, kept by triggers in the same transaction as
// the invoice's own write, so that profit and loss sums in SQL instead of reading every
// document: per sale its net sale, interest and the share of each line it keeps after the
// document discount; per costed line its identity, quantity and revenue; and the same summed
// by currency and month, which a report over whole months reads alone. The amounts follow the
// report's own reading of a document (a text amount read from its leading number, in any digit
// script; a document whose JSON cannot be read sells nothing).
import type { SchemaStep } from "./schema";
import { sqlDateNumber } from "./sqlDateNumber";
import { ARABIC_DIGITS, PERSIAN_DIGITS, sqlTranslateChars } from "./sqlText";

export const SALE_DOCUMENTS_TABLE = "sale_documents";
export const SALE_LINES_TABLE = "sale_lines";
export const SALE_DOCUMENT_MONTHS_TABLE = "sale_document_months";
export const SALE_LINE_MONTHS_TABLE = "sale_line_months";
export const SALE_LINE_YEARS_TABLE = "sale_line_years";
export const SALE_MONTH_COSTS_TABLE = "sale_month_costs";

/** Places of a text amount whose digits are read in any script. */
const AMOUNT_POSITIONS = 24;

/** The text `v` read from its leading number, in any digit script. */
function sqlTextAmount(v: string): string {
  const latin = sqlTranslateChars(v, `${PERSIAN_DIGITS}${ARABIC_DIGITS}`, "01234567890123456789", AMOUNT_POSITIONS);
  return `CAST(CASE WHEN ${v} GLOB '*[${PERSIAN_DIGITS[0]}-${PERSIAN_DIGITS[9]}${ARABIC_DIGITS[0]}-${ARABIC_DIGITS[9]}]*' THEN ${latin} ELSE ${v} END AS REAL)`;
}

/** The amount at `path` of the JSON `json` as the report reads it: a number as it is, a text
 * from its leading number, anything else 0. */
export function sqlJsonAmount(json: string, path: string): string {
  return (
    `(SELECT CASE t WHEN 'integer' THEN v WHEN 'real' THEN v WHEN 'text' THEN ${sqlTextAmount("v")} ` +
    `ELSE 0 END FROM (SELECT json_type(${json}, '${path}') AS t, json_extract(${json}, '${path}') AS v))`
  );
}

/** A stored amount column as the report reads it: a number as it is (a non-finite one as 0),
 * a text from its leading number, anything else 0. */
function sqlColumnAmount(expr: string): string {
  return (
    "(SELECT CASE typeof(v) WHEN 'integer' THEN v WHEN 'real' THEN (CASE WHEN abs(v) <= 1.7976931348623157e308 THEN v ELSE 0 END) " +
    `WHEN 'text' THEN ${sqlTextAmount("v")} ELSE 0 END FROM (SELECT ${expr} AS v))`
  );
}

/** The catalogue price an item row gives its sold lines: its buy price when above 0, else null
 * (the line is then costed from its margin). */
const itemPriceSql = (row: string): string => `NULLIF(MAX(0, ${sqlColumnAmount(`${row}.buyPrice`)}), 0)`;

/** The price of the catalogue item a sold line names by its id, null when it names none or
 * the item has no buy price. */
const linePriceSql = (orgId: string): string => `(SELECT ${itemPriceSql("items")} FROM items WHERE items.id = ${orgId} AND ${orgId} != '')`;

/** x to two decimals, halves up, as the amounts of a document are rounded. */
const round2 = (x: string): string => `(ROUND((${x}) * 100) / 100.0)`;

/** Whether the value at `path` is there and not JSON null. */
const present = (json: string, path: string): string => `COALESCE(json_type(${json}, '${path}') != 'null', 0)`;

/** Each object line of the documents of `from` (alias `x`, or nothing for a trigger's row or
 * a correlated `x`): (rid, position, orgId, description, unit, quantity, unitPrice, net), the
 * net being the line's gross less its own discount. */
function documentLinesSql(x: string, from = ""): string {
  const data = `${x}.data`;
  const amounts =
    `SELECT ${x}.rowid AS rid, j.key AS position, j.value AS line, ` +
    `${sqlJsonAmount("j.value", "$.quantity")} AS quantity, ${sqlJsonAmount("j.value", "$.unitPrice")} AS unitPrice, ` +
    `${sqlJsonAmount("j.value", "$.discountValue")} AS discountValue, json_extract(j.value, '$.discountType') AS discountType ` +
    `FROM ${from ? `${from}, ` : ""}json_each(CASE WHEN json_valid(${data}) AND json_type(${data}, '$.items') = 'array' THEN ${data} ELSE '[]' END, '$.items') j ` +
    "WHERE j.type = 'object'";
  const gross = `SELECT *, ${round2("quantity * unitPrice")} AS gross FROM (${amounts})`;
  const discount =
    "CASE WHEN discountValue <= 0 THEN 0 " +
    `WHEN discountType IS 'percentage' THEN ${round2("gross * MIN(discountValue, 100) / 100")} ` +
    "WHEN gross <= 0 THEN 0 ELSE MIN(discountValue, gross) END";
  const text = (field: string) => `TRIM(COALESCE(CAST(json_extract(line, '$.${field}') AS TEXT), ''))`;
  return (
    `SELECT rid, position, ${text("orgId")} AS orgId, ${text("description")} AS description, ${text("unit")} AS unit, ` +
    `quantity, unitPrice, gross - (${discount}) AS net FROM (${gross})`
  );
}

/** The sale row of each document of `from` (alias `x`, or nothing for a trigger's row):
 * (rid, currency, dateNumber, readable, netSale, interest, lineFactor). */
export function saleDocumentsSql(x: string, from = ""): string {
  const data = `${x}.data`;
  const valid = `json_valid(${data})`;
  const heads =
    `SELECT ${x}.rowid AS rid, COALESCE(${x}.currency, '') AS currency, ${sqlDateNumber(`${x}.issueDate`)} AS dateNumber, COALESCE(${valid}, 0) AS readable, ` +
    `CASE WHEN ${valid} THEN ${sqlJsonAmount(data, "$.calculations.total")} ELSE 0 END AS total, ` +
    `CASE WHEN ${valid} THEN ${sqlJsonAmount(data, "$.calculations.taxAmount")} ELSE 0 END AS tax, ` +
    `CASE WHEN ${valid} AND ${present(data, "$.calculations.amountAfterDiscount")} THEN MAX(0, ${sqlJsonAmount(data, "$.calculations.amountAfterDiscount")}) END AS afterDiscount, ` +
    `CASE WHEN ${valid} AND ${present(data, "$.installmentData.totalInterest")} THEN MAX(0, ${sqlJsonAmount(data, "$.installmentData.totalInterest")}) END AS storedInterest, ` +
    // The flag as JavaScript reads its stored value, or an instalment plan present.
    `CASE WHEN ${valid} THEN (CASE json_type(${data}, '$.isInstallment') WHEN 'true' THEN 1 WHEN 'text' THEN json_extract(${data}, '$.isInstallment') != '' ` +
    `WHEN 'integer' THEN json_extract(${data}, '$.isInstallment') != 0 WHEN 'real' THEN json_extract(${data}, '$.isInstallment') != 0 ` +
    `WHEN 'object' THEN 1 WHEN 'array' THEN 1 ELSE 0 END) OR ${present(data, "$.installmentData")} ELSE 0 END AS instalment, ` +
    `(SELECT TOTAL(net) FROM (${documentLinesSql(x)})) AS base` +
    (from ? ` FROM ${from}` : "");
  const sales =
    "SELECT *, COALESCE(afterDiscount, MAX(0, total - tax - CASE WHEN instalment AND storedInterest IS NOT NULL THEN storedInterest ELSE 0 END)) AS netSale " +
    `FROM (${heads})`;
  return (
    "SELECT rid, currency, dateNumber, readable, netSale, " +
    "CASE WHEN instalment THEN COALESCE(storedInterest, MAX(0, total - netSale - tax)) ELSE 0 END AS interest, " +
    `CASE WHEN ${round2("base")} <= 0 THEN (CASE WHEN ${round2("netSale")} > 0 THEN 1 ELSE 0 END) ELSE MIN(1, MAX(0, netSale / base)) END AS lineFactor ` +
    `FROM (${sales})`
  );
}

/** The costed lines (quantity above 0) of each document of `from` (alias `x`, or nothing for
 * a trigger's row) whose sale row is already kept: (rid, position, currency, dateNumber, orgId,
 * description, unit, quantity, unitPrice, revenue). */
export function saleLinesSql(x: string, from = ""): string {
  return (
    "SELECT l.rid, l.position, s.currency, s.dateNumber, l.orgId, l.description, l.unit, l.quantity, l.unitPrice, " +
    `MAX(0, l.net) * s.lineFactor AS revenue FROM (${documentLinesSql(x, from)}) l JOIN ${SALE_DOCUMENTS_TABLE} s ON s.docRowid = l.rid ` +
    "WHERE l.quantity > 0"
  );
}

const statement = (sql: string): SchemaStep => ({ kind: "statement", sql });

const MONTH = "dateNumber / 100";

const addDoc = (row: "NEW" | "OLD", sign: "" | "-") =>
  `INSERT INTO ${SALE_DOCUMENT_MONTHS_TABLE} (currency, month, documents, netSale, interest) VALUES (${row}.currency, ${row}.${MONTH}, ${sign}1, ${sign}${row}.netSale, ${sign}${row}.interest) ` +
  "ON CONFLICT (currency, month) DO UPDATE SET documents = documents + excluded.documents, netSale = netSale + excluded.netSale, interest = interest + excluded.interest;";
const addLine = (row: "NEW" | "OLD", sign: "" | "-") =>
  `INSERT INTO ${SALE_LINE_MONTHS_TABLE} (currency, month, orgId, description, unit, lines, quantity, revenue) ` +
  `VALUES (${row}.currency, ${row}.${MONTH}, ${row}.orgId, ${row}.description, ${row}.unit, ${sign}1, ${sign}${row}.quantity, ${sign}${row}.revenue) ` +
  "ON CONFLICT (currency, orgId, description, unit, month) DO UPDATE SET lines = lines + excluded.lines, " +
  "quantity = quantity + excluded.quantity, revenue = revenue + excluded.revenue;";
// A key whose last row went holds nothing; its sums may keep a trace of rounding.
const pruneDocs = `DELETE FROM ${SALE_DOCUMENT_MONTHS_TABLE} WHERE currency = OLD.currency AND month = OLD.${MONTH} AND documents = 0;`;
const pruneLines =
  `DELETE FROM ${SALE_LINE_MONTHS_TABLE} WHERE currency = OLD.currency AND month = OLD.${MONTH} AND orgId = OLD.orgId ` +
  "AND description = OLD.description AND unit = OLD.unit AND lines = 0;";
const YEAR = "dateNumber / 10000";
// The year's first month of the item goes down with a line sold earlier, and is looked up
// again when the rows of that month go (the monthly sums' delete trigger).
const addYearLine = (row: "NEW" | "OLD", sign: "" | "-") =>
  `INSERT INTO ${SALE_LINE_YEARS_TABLE} (currency, year, orgId, description, unit, firstMonth, lines, quantity, revenue) ` +
  `VALUES (${row}.currency, ${row}.${YEAR}, ${row}.orgId, ${row}.description, ${row}.unit, ${row}.${MONTH}, ${sign}1, ${sign}${row}.quantity, ${sign}${row}.revenue) ` +
  "ON CONFLICT (currency, year, orgId, description, unit) DO UPDATE SET lines = lines + excluded.lines, " +
  `quantity = quantity + excluded.quantity, revenue = revenue + excluded.revenue${sign === "" ? ", firstMonth = MIN(firstMonth, excluded.firstMonth)" : ""};`;
const firstMonthAgain =
  `UPDATE ${SALE_LINE_YEARS_TABLE} SET firstMonth = COALESCE((SELECT MIN(m.month) FROM ${SALE_LINE_MONTHS_TABLE} m ` +
  "WHERE m.currency = OLD.currency AND m.orgId = OLD.orgId AND m.description = OLD.description AND m.unit = OLD.unit " +
  "AND m.month BETWEEN OLD.month / 100 * 100 AND OLD.month / 100 * 100 + 99), firstMonth) " +
  "WHERE currency = OLD.currency AND year = OLD.month / 100 AND orgId = OLD.orgId AND description = OLD.description " +
  "AND unit = OLD.unit AND firstMonth = OLD.month;";
const pruneYearLines =
  `DELETE FROM ${SALE_LINE_YEARS_TABLE} WHERE currency = OLD.currency AND year = OLD.${YEAR} AND orgId = OLD.orgId ` +
  "AND description = OLD.description AND unit = OLD.unit AND lines = 0;";
// A month's lines, their revenue, and the revenue and cost of those its catalogue prices: the
// cost of every line at its item's buy price of now, so a change of a price changes it too.
const addCostLine = (row: "NEW" | "OLD", sign: "" | "-") =>
  `INSERT INTO ${SALE_MONTH_COSTS_TABLE} (currency, month, lines, revenue, pricedRevenue, pricedCost) ` +
  `SELECT ${row}.currency, ${row}.${MONTH}, ${sign}1, ${sign}${row}.revenue, CASE WHEN p IS NULL THEN 0 ELSE ${sign}${row}.revenue END, ` +
  `COALESCE(${sign}${row}.quantity * p, 0) FROM (SELECT ${linePriceSql(`${row}.orgId`)} AS p) WHERE 1 ` +
  "ON CONFLICT (currency, month) DO UPDATE SET lines = lines + excluded.lines, revenue = revenue + excluded.revenue, " +
  "pricedRevenue = pricedRevenue + excluded.pricedRevenue, pricedCost = pricedCost + excluded.pricedCost;";
const pruneCosts = `DELETE FROM ${SALE_MONTH_COSTS_TABLE} WHERE currency = OLD.currency AND month = OLD.${MONTH} AND lines = 0;`;

/** The priced sums of the sold lines of item row `row` (NEW or OLD), added or taken away from
 * their months: what a new, removed or repriced item changes. */
const itemCosts = (row: "NEW" | "OLD", sign: "+" | "-") =>
  `UPDATE ${SALE_MONTH_COSTS_TABLE} SET pricedRevenue = ${SALE_MONTH_COSTS_TABLE}.pricedRevenue ${sign} s.revenue, ` +
  `pricedCost = ${SALE_MONTH_COSTS_TABLE}.pricedCost ${sign} s.quantity * s.p FROM (` +
  "SELECT m.currency AS currency, m.month AS month, TOTAL(m.revenue) AS revenue, TOTAL(m.quantity) AS quantity, price.p AS p " +
  `FROM (SELECT ${itemPriceSql(row)} AS p) price JOIN ${SALE_LINE_MONTHS_TABLE} m ` +
  // The months of every currency, looked up by the key's first two columns.
  `ON m.currency IN (SELECT currency FROM ${SALE_MONTH_COSTS_TABLE} GROUP BY currency) AND m.orgId = ${row}.id ` +
  `WHERE price.p IS NOT NULL AND ${row}.id != '' GROUP BY m.currency, m.month) s ` +
  `WHERE ${SALE_MONTH_COSTS_TABLE}.currency = s.currency AND ${SALE_MONTH_COSTS_TABLE}.month = s.month;`;

function itemPriceTriggerSteps(): SchemaStep[] {
  const costs = SALE_MONTH_COSTS_TABLE;
  return [
    statement(`CREATE TRIGGER IF NOT EXISTS ${costs}_item_insert AFTER INSERT ON items BEGIN ${itemCosts("NEW", "+")} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${costs}_item_delete AFTER DELETE ON items BEGIN ${itemCosts("OLD", "-")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${costs}_item_update AFTER UPDATE OF id, buyPrice ON items ` +
        `WHEN OLD.id IS NOT NEW.id OR OLD.buyPrice IS NOT NEW.buyPrice BEGIN ${itemCosts("OLD", "-")} ${itemCosts("NEW", "+")} END`,
    ),
  ];
}

function monthTableSteps(): SchemaStep[] {
  const docs = SALE_DOCUMENT_MONTHS_TABLE;
  const lines = SALE_LINE_MONTHS_TABLE;
  return [
    statement(
      `CREATE TABLE IF NOT EXISTS ${docs} (currency TEXT NOT NULL, month INTEGER NOT NULL, documents INTEGER NOT NULL DEFAULT 0, ` +
        "netSale REAL NOT NULL DEFAULT 0, interest REAL NOT NULL DEFAULT 0, PRIMARY KEY (currency, month)) WITHOUT ROWID",
    ),
    statement(
      `CREATE TABLE IF NOT EXISTS ${lines} (currency TEXT NOT NULL, month INTEGER NOT NULL, orgId TEXT NOT NULL, description TEXT NOT NULL, ` +
        "unit TEXT NOT NULL, lines INTEGER NOT NULL DEFAULT 0, quantity REAL NOT NULL DEFAULT 0, revenue REAL NOT NULL DEFAULT 0, " +
        "PRIMARY KEY (currency, orgId, description, unit, month)) WITHOUT ROWID",
    ),
    // A whole year's sums per item, so that a report over whole years reads one row per item.
    statement(
      `CREATE TABLE IF NOT EXISTS ${SALE_LINE_YEARS_TABLE} (currency TEXT NOT NULL, year INTEGER NOT NULL, orgId TEXT NOT NULL, description TEXT NOT NULL, ` +
        "unit TEXT NOT NULL, firstMonth INTEGER NOT NULL, lines INTEGER NOT NULL DEFAULT 0, quantity REAL NOT NULL DEFAULT 0, " +
        "revenue REAL NOT NULL DEFAULT 0, PRIMARY KEY (currency, year, orgId, description, unit)) WITHOUT ROWID",
    ),
    statement(
      `CREATE TABLE IF NOT EXISTS ${SALE_MONTH_COSTS_TABLE} (currency TEXT NOT NULL, month INTEGER NOT NULL, lines INTEGER NOT NULL DEFAULT 0, ` +
        "revenue REAL NOT NULL DEFAULT 0, pricedRevenue REAL NOT NULL DEFAULT 0, pricedCost REAL NOT NULL DEFAULT 0, " +
        "PRIMARY KEY (currency, month)) WITHOUT ROWID",
    ),
  ];
}

/** The triggers that keep the monthly sums from the sale rows and sold lines. */
function monthTriggerSteps(): SchemaStep[] {
  const docs = SALE_DOCUMENT_MONTHS_TABLE;
  const lines = SALE_LINE_MONTHS_TABLE;
  return [
    statement(`CREATE TRIGGER IF NOT EXISTS ${docs}_insert AFTER INSERT ON ${SALE_DOCUMENTS_TABLE} BEGIN ${addDoc("NEW", "")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${docs}_delete AFTER DELETE ON ${SALE_DOCUMENTS_TABLE} BEGIN ${addDoc("OLD", "-")} ${pruneDocs} END`,
    ),
    statement(`CREATE TRIGGER IF NOT EXISTS ${lines}_insert AFTER INSERT ON ${SALE_LINES_TABLE} BEGIN ${addLine("NEW", "")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${lines}_delete AFTER DELETE ON ${SALE_LINES_TABLE} BEGIN ${addLine("OLD", "-")} ${pruneLines} END`,
    ),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${SALE_LINE_YEARS_TABLE}_insert AFTER INSERT ON ${SALE_LINES_TABLE} BEGIN ${addYearLine("NEW", "")} ${addCostLine("NEW", "")} END`,
    ),
    statement(`CREATE TRIGGER IF NOT EXISTS ${SALE_LINE_YEARS_TABLE}_first_month AFTER DELETE ON ${lines} BEGIN ${firstMonthAgain} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${SALE_LINE_YEARS_TABLE}_delete AFTER DELETE ON ${SALE_LINES_TABLE} ` +
        `BEGIN ${addYearLine("OLD", "-")} ${pruneYearLines} ${addCostLine("OLD", "-")} ${pruneCosts} END`,
    ),
  ];
}

function saleSteps(): SchemaStep[] {
  const docs = SALE_DOCUMENTS_TABLE;
  const lines = SALE_LINES_TABLE;
  const drop = (row: "NEW" | "OLD") =>
    `DELETE FROM ${lines} WHERE docRowid = ${row}.rowid; DELETE FROM ${docs} WHERE docRowid = ${row}.rowid;`;
  const put =
    `INSERT INTO ${docs} (docRowid, currency, dateNumber, readable, netSale, interest, lineFactor) SELECT * FROM (${saleDocumentsSql("NEW")}); ` +
    `INSERT INTO ${lines} (docRowid, position, currency, dateNumber, orgId, description, unit, quantity, unitPrice, revenue) ${saleLinesSql("NEW")};`;
  return [
    statement(
      `CREATE TABLE IF NOT EXISTS ${docs} (docRowid INTEGER PRIMARY KEY, currency TEXT NOT NULL, dateNumber INTEGER NOT NULL, ` +
        "readable INTEGER NOT NULL, netSale REAL NOT NULL, interest REAL NOT NULL, lineFactor REAL NOT NULL)",
    ),
    statement(`CREATE INDEX IF NOT EXISTS idx_${docs}_range ON ${docs}(currency, dateNumber)`),
    // The few documents whose JSON cannot be read, which the report names.
    statement(`CREATE INDEX IF NOT EXISTS idx_${docs}_unreadable ON ${docs}(currency, dateNumber) WHERE readable = 0`),
    statement(
      `CREATE TABLE IF NOT EXISTS ${lines} (docRowid INTEGER NOT NULL, position INTEGER NOT NULL, currency TEXT NOT NULL, dateNumber INTEGER NOT NULL, ` +
        "orgId TEXT NOT NULL, description TEXT NOT NULL, unit TEXT NOT NULL, quantity REAL NOT NULL, unitPrice REAL NOT NULL, " +
        "revenue REAL NOT NULL, PRIMARY KEY (docRowid, position)) WITHOUT ROWID",
    ),
    // The lines of a range in document order, and the lines of one item in date order.
    statement(`CREATE INDEX IF NOT EXISTS idx_${lines}_range ON ${lines}(currency, dateNumber, orgId, description, unit)`),
    statement(`CREATE INDEX IF NOT EXISTS idx_${lines}_item ON ${lines}(currency, orgId, description, unit, dateNumber)`),
    ...monthTableSteps(),
    ...monthTriggerSteps(),
    ...itemPriceTriggerSteps(),
    statement(`CREATE TRIGGER IF NOT EXISTS ${lines}_of_insert AFTER INSERT ON invoices BEGIN ${drop("NEW")} ${put} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${lines}_of_delete AFTER DELETE ON invoices BEGIN ${drop("OLD")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${lines}_of_update AFTER UPDATE OF currency, issueDate, data ON invoices ` +
        `BEGIN ${drop("OLD")} ${drop("NEW")} ${put} END`,
    ),
  ];
}

export const SALE_LINE_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze(saleSteps());

/** Indexes that only speed the report's reads and change no figure. They stay out of the
 * figures' fingerprint, so that adding one never makes a book rebuild its figures. */
export const SALE_LINE_READ_INDEX_STEPS: readonly SchemaStep[] = Object.freeze([
  // An item's sums per sale day come from the index alone, without a visit to each line.
  statement(
    `CREATE INDEX IF NOT EXISTS idx_${SALE_LINES_TABLE}_item_sums ON ${SALE_LINES_TABLE}(currency, orgId, description, unit, dateNumber, quantity, revenue)`,
  ),
]);

/** The steps without the monthly sums' triggers, and those triggers: a rebuild makes the
 * monthly sums at once from the rows, then lets the triggers keep them. */
export const SALE_MONTH_TRIGGER_STEPS: readonly SchemaStep[] = Object.freeze(monthTriggerSteps());
const monthTriggers = new Set(SALE_MONTH_TRIGGER_STEPS.map((step) => (step.kind === "statement" ? step.sql : "")));
export const SALE_LINE_STEPS_BUT_MONTH_TRIGGERS: readonly SchemaStep[] = Object.freeze(
  SALE_LINE_SCHEMA_STEPS.filter((step) => step.kind !== "statement" || !monthTriggers.has(step.sql)),
);

/** The monthly sums made at once from the sale rows and sold lines. */
/** The yearly sums and the monthly costs made from the monthly sums, with the items' prices of now. */
export const SALE_SUMS_FROM_MONTHS_SQL: readonly string[] = Object.freeze([
  `INSERT INTO ${SALE_LINE_YEARS_TABLE} (currency, year, orgId, description, unit, firstMonth, lines, quantity, revenue) ` +
    `SELECT currency, month / 100, orgId, description, unit, MIN(month), SUM(lines), TOTAL(quantity), TOTAL(revenue) FROM ${SALE_LINE_MONTHS_TABLE} GROUP BY 1, 2, 3, 4, 5`,
  `INSERT INTO ${SALE_MONTH_COSTS_TABLE} (currency, month, lines, revenue, pricedRevenue, pricedCost) ` +
    "SELECT m.currency, m.month, SUM(m.lines), TOTAL(m.revenue), TOTAL(CASE WHEN i.p IS NULL THEN 0 ELSE m.revenue END), TOTAL(COALESCE(m.quantity * i.p, 0)) " +
    `FROM ${SALE_LINE_MONTHS_TABLE} m LEFT JOIN (SELECT id, ${itemPriceSql("items")} AS p FROM items) i ON i.id = m.orgId AND m.orgId != '' GROUP BY 1, 2`,
]);

export const SALE_MONTHS_FROM_ROWS_SQL: readonly string[] = Object.freeze([
  `INSERT INTO ${SALE_DOCUMENT_MONTHS_TABLE} (currency, month, documents, netSale, interest) ` +
    `SELECT currency, ${MONTH}, COUNT(*), TOTAL(netSale), TOTAL(interest) FROM ${SALE_DOCUMENTS_TABLE} GROUP BY 1, 2`,
  `INSERT INTO ${SALE_LINE_MONTHS_TABLE} (currency, month, orgId, description, unit, lines, quantity, revenue) ` +
    `SELECT currency, ${MONTH}, orgId, description, unit, COUNT(*), TOTAL(quantity), TOTAL(revenue) FROM ${SALE_LINES_TABLE} GROUP BY 1, 2, 3, 4, 5`,
  ...SALE_SUMS_FROM_MONTHS_SQL,
]);

export const SALE_LINE_TABLE_NAMES: readonly string[] = Object.freeze([
  SALE_DOCUMENTS_TABLE,
  SALE_LINES_TABLE,
  SALE_DOCUMENT_MONTHS_TABLE,
  SALE_LINE_MONTHS_TABLE,
  SALE_LINE_YEARS_TABLE,
  SALE_MONTH_COSTS_TABLE,
]);

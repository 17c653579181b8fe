// Figures derived from the documents and ledgers, kept so that the statistics, the balances,
// the numbering and the date checks never read every document: per-currency totals of the
// sales and purchases and per-party balances, each kept by triggers in the same transaction as
// the row that changes them (every write path, whoever sends it), and expression indexes on
// the readings the queries use. Every statement is idempotent, like the rest of the schema.
import { CHEQUE_FOLLOW_UP_TABLE, FOLLOW_UP_SCHEMA_STEPS, FOLLOW_UP_TABLES, FOLLOWED_TABLES } from "./followUpSchema";
import { SALE_LINE_SCHEMA_STEPS, SALE_LINE_TABLE_NAMES } from "./saleLineSchema";
import type { SchemaStep } from "./schema";
import { sqlFoldedForSearch } from "./sqlText";

/** Tables of documents whose per-currency totals are kept. */
export type TotalledTable = "invoices" | "purchases";

/** Ledgers whose per-party balances are kept. */
export type BalancedLedger = "customer_ledger" | "supplier_ledger";

export const TOTALS_TABLES: Readonly<Record<TotalledTable, string>> = Object.freeze({
  invoices: "invoices_currency_totals",
  purchases: "purchases_currency_totals",
});

export const BALANCE_TABLES: Readonly<Record<BalancedLedger, { table: string; partyColumn: "customerId" | "supplierId" }>> = Object.freeze({
  customer_ledger: { table: "customer_ledger_balances", partyColumn: "customerId" },
  supplier_ledger: { table: "supplier_ledger_balances", partyColumn: "supplierId" },
});

export const TOTALLED_TABLES: readonly TotalledTable[] = Object.freeze(["invoices", "purchases"]);
export const BALANCED_LEDGERS: readonly BalancedLedger[] = Object.freeze(["customer_ledger", "supplier_ledger"]);

/** The figure columns of a totals table, in order. Amounts are whole cents, so sums are exact. */
export const TOTALS_FIGURES = [
  "documents",
  "totalCents",
  "paidCents",
  "debtCents",
  "paidCount",
  "partiallyPaidCount",
  "unpaidCount",
] as const;

/**
 * The figures of the documents of `from` (a table with alias `x`, or nothing when `x` is a
 * trigger's NEW or OLD row), one row per currency: the statistics' rules, each amount rounded
 * to cents first. A document whose JSON cannot be read counts with amounts of 0.
 */
export function documentFiguresSql(x: string, from = ""): string {
  const docs =
    `SELECT COALESCE(NULLIF(${x}.currency, ''), 'UNKNOWN') AS currency, COALESCE(${x}.isPaid, 0) AS isPaid, ` +
    `CASE WHEN json_valid(${x}.data) THEN json_extract(${x}.data, '$.calculations.total', '$.calculations.actualPaid', '$.calculations.debt') END AS amounts` +
    (from ? ` FROM ${from}` : "");
  const figures =
    "SELECT currency, isPaid, ROUND(COALESCE(CAST(amounts ->> '$[0]' AS REAL), 0), 2) AS total, " +
    "ROUND(COALESCE(CAST(amounts ->> '$[1]' AS REAL), 0), 2) AS paid, " +
    `ROUND(COALESCE(CAST(amounts ->> '$[2]' AS REAL), 0), 2) AS debt FROM (${docs})`;
  const cents = (column: string) => `SUM(CAST(ROUND(${column} * 100) AS INTEGER))`;
  return (
    `SELECT currency, COUNT(*) AS documents, ${cents("total")} AS totalCents, ${cents("paid")} AS paidCents, ${cents("debt")} AS debtCents, ` +
    "SUM(CASE WHEN isPaid = 1 OR (debt = 0 AND total > 0) THEN 1 ELSE 0 END) AS paidCount, " +
    "SUM(CASE WHEN isPaid != 1 AND debt > 0 AND debt < total THEN 1 ELSE 0 END) AS partiallyPaidCount, " +
    "SUM(CASE WHEN isPaid != 1 AND debt = total THEN 1 ELSE 0 END) AS unpaidCount " +
    `FROM (${figures}) GROUP BY currency`
  );
}

/** The balance rule's key and sum over the ledger rows of `from` (alias `x`, or a trigger's
 * row): rows other than "credit_used", with a party, by party and currency (none is "IRT"). */
export function ledgerBalancesSql(ledger: BalancedLedger, x: string, from = ""): string {
  const party = BALANCE_TABLES[ledger].partyColumn;
  return (
    `SELECT ${x}.${party} AS partyId, COALESCE(NULLIF(TRIM(${x}.currency), ''), 'IRT') AS currency, ` +
    `TOTAL(${x}.amount) AS balance, COUNT(*) AS entries${from ? ` FROM ${from}` : ""} ` +
    `WHERE ${x}.type IS NOT 'credit_used' AND ${x}.${party} IS NOT NULL GROUP BY 1, 2`
  );
}

const statement = (sql: string): SchemaStep => ({ kind: "statement", sql });

function totalsSteps(table: TotalledTable): SchemaStep[] {
  const totals = TOTALS_TABLES[table];
  const add = (sign: "" | "-", row: "NEW" | "OLD") =>
    `INSERT INTO ${totals} (currency, ${TOTALS_FIGURES.join(", ")}) ` +
    `SELECT currency, ${TOTALS_FIGURES.map((f) => `${sign}${f}`).join(", ")} FROM (${documentFiguresSql(row)}) WHERE true ` +
    `ON CONFLICT (currency) DO UPDATE SET ${TOTALS_FIGURES.map((f) => `${f} = ${f} + excluded.${f}`).join(", ")};`;
  const prune = `DELETE FROM ${totals} WHERE documents = 0 AND totalCents = 0 AND paidCents = 0 AND debtCents = 0;`;
  return [
    statement(
      `CREATE TABLE IF NOT EXISTS ${totals} (currency TEXT PRIMARY KEY, ${TOTALS_FIGURES.map((f) => `${f} INTEGER NOT NULL DEFAULT 0`).join(", ")})`,
    ),
    statement(`CREATE TRIGGER IF NOT EXISTS ${totals}_insert AFTER INSERT ON ${table} BEGIN ${add("", "NEW")} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${totals}_delete AFTER DELETE ON ${table} BEGIN ${add("-", "OLD")} ${prune} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${totals}_update AFTER UPDATE OF currency, isPaid, data ON ${table} ` +
        `BEGIN ${add("-", "OLD")} ${add("", "NEW")} ${prune} END`,
    ),
  ];
}

function balanceSteps(ledger: BalancedLedger): SchemaStep[] {
  const { table, partyColumn } = BALANCE_TABLES[ledger];
  const add = (sign: "" | "-", row: "NEW" | "OLD") =>
    `INSERT INTO ${table} (${partyColumn}, currency, balance, entries) ` +
    `SELECT partyId, currency, ${sign}balance, ${sign}entries FROM (${ledgerBalancesSql(ledger, row)}) WHERE true ` +
    `ON CONFLICT (${partyColumn}, currency) DO UPDATE SET balance = balance + excluded.balance, entries = entries + excluded.entries;`;
  // A key whose last row went holds nothing; its sum may keep a trace of rounding.
  const prune = `DELETE FROM ${table} WHERE entries = 0;`;
  return [
    statement(
      `CREATE TABLE IF NOT EXISTS ${table} (${partyColumn} TEXT NOT NULL, currency TEXT NOT NULL, balance REAL NOT NULL DEFAULT 0, ` +
        `entries INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (${partyColumn}, currency))`,
    ),
    statement(`CREATE TRIGGER IF NOT EXISTS ${table}_insert AFTER INSERT ON ${ledger} BEGIN ${add("", "NEW")} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${table}_delete AFTER DELETE ON ${ledger} BEGIN ${add("-", "OLD")} ${prune} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${table}_update AFTER UPDATE OF ${partyColumn}, type, amount, currency ON ${ledger} ` +
        `BEGIN ${add("-", "OLD")} ${add("", "NEW")} ${prune} END`,
    ),
  ];
}

// ---- Readings kept in expression indexes -------------------------------------------------

/** Longer digit runs take no part in numbering: they cannot be counted on exactly as numbers. */
export const MAX_SEQUENCE_DIGITS = 15;

/** The sequence of a stored invoice number: the run of digits at its end (1 to 15 of them) as
 * an integer, else NULL. Written exactly as the index holds it, so the planner uses the index. */
export const INVOICE_SEQUENCE_SQL =
  `(CASE WHEN length(invoiceNumber) - length(rtrim(invoiceNumber, '0123456789')) BETWEEN 1 AND ${MAX_SEQUENCE_DIGITS} ` +
  "THEN CAST(substr(invoiceNumber, length(rtrim(invoiceNumber, '0123456789')) + 1) AS INTEGER) END)";

/** Zero digits of the scripts a date may be written in, and the separators between its parts. */
export const DATE_SCRIPT_ZEROS = [0x06f0, 0x30, 0x0660] as const;
export const DATE_SEPARATORS = ["/", "-"] as const;

/** GLOB pattern of a date class: four digits, the separator, two digits, it again, two digits,
 * every digit of the one script. */
export function dateClassGlob(zero: number, separator: string): string {
  const digit = `[${String.fromCharCode(zero)}-${String.fromCharCode(zero + 9)}]`;
  return `${digit.repeat(4)}${separator}${digit.repeat(2)}${separator}${digit.repeat(2)}`;
}

/** The date classes in their numbering order. */
export const DATE_CLASS_GLOBS: readonly string[] = Object.freeze(
  DATE_SCRIPT_ZEROS.flatMap((zero) => DATE_SEPARATORS.map((separator) => dateClassGlob(zero, separator))),
);

/** The class number of a row's `issueDate` (its place in `DATE_CLASS_GLOBS`), -1 when it is
 * in none; the smallest and largest over a table tell at once whether all are of one class. */
export const ISSUE_DATE_CLASS_SQL = `(CASE ${DATE_CLASS_GLOBS.map((glob, i) => `WHEN issueDate GLOB '${glob}' THEN ${i}`).join(" ")} ELSE -1 END)`;

// ---- The invoice list's amounts and counts ----------------------------------------------

/** An invoice's amount at `path` of its document as a number rounded to cents, NULL when the
 * document is not JSON. `alias` qualifies the column ("i." or "NEW."); the indexes hold it
 * unqualified, and the planner matches the two. */
const invoiceAmountSql = (path: string, alias: string): string =>
  `(CASE WHEN json_valid(${alias}data) THEN ROUND(CAST(json_extract(${alias}data, '${path}') AS REAL), 2) END)`;

/** The total the invoice list sorts by. */
export const invoiceTotalSql = (alias = ""): string => invoiceAmountSql("$.calculations.total", alias);

/** The debt the invoice list sorts by and its debtors filter reads. */
export const invoiceDebtSql = (alias = ""): string => invoiceAmountSql("$.calculations.debt", alias);

/** The debtors filter: still owing something. */
export const invoiceDebtorSql = (alias = ""): string => `${invoiceDebtSql(alias)} > 0`;

/** Index names of the list's orders, each read in its own order; the rowid that breaks ties is
 * the last key of every index. The debtors' own indexes hold only invoices still owing, so a
 * book of few debtors pages them without walking the paid ones. */
export const INVOICE_LIST_INDEXES = Object.freeze({
  total: "idx_invoices_total",
  debt: "idx_invoices_debt",
  debtorsNumber: "idx_invoices_debtors_number",
  debtorsDate: "idx_invoices_debtors_date",
  debtorsTotal: "idx_invoices_debtors_total",
});

/** How many invoices there are, and how many still owe (`debtor` 1), kept so that the list's
 * count never walks the book. */
export const INVOICE_LIST_COUNTS_TABLE = "invoices_list_counts";

/** 1 when the invoice (a trigger's row, or `alias` of a table) still owes, else 0. */
export const invoiceDebtorFlagSql = (alias = ""): string => `COALESCE(${invoiceDebtorSql(alias)}, 0)`;

function invoiceListSteps(): SchemaStep[] {
  const t = INVOICE_LIST_COUNTS_TABLE;
  const add = (row: "NEW" | "OLD", sign: 1 | -1) =>
    `INSERT INTO ${t} (debtor, documents) VALUES (${invoiceDebtorFlagSql(`${row}.`)}, ${sign}) ` +
    `ON CONFLICT (debtor) DO UPDATE SET documents = documents + excluded.documents;`;
  const debtor = invoiceDebtorSql();
  return [
    statement(`CREATE INDEX IF NOT EXISTS ${INVOICE_LIST_INDEXES.total} ON invoices(${invoiceTotalSql()})`),
    statement(`CREATE INDEX IF NOT EXISTS ${INVOICE_LIST_INDEXES.debt} ON invoices(${invoiceDebtSql()})`),
    statement(`CREATE INDEX IF NOT EXISTS ${INVOICE_LIST_INDEXES.debtorsNumber} ON invoices(invoiceNumber) WHERE ${debtor}`),
    statement(`CREATE INDEX IF NOT EXISTS ${INVOICE_LIST_INDEXES.debtorsDate} ON invoices(issueDate) WHERE ${debtor}`),
    statement(`CREATE INDEX IF NOT EXISTS ${INVOICE_LIST_INDEXES.debtorsTotal} ON invoices(${invoiceTotalSql()}) WHERE ${debtor}`),
    statement(`CREATE TABLE IF NOT EXISTS ${t} (debtor INTEGER PRIMARY KEY, documents INTEGER NOT NULL DEFAULT 0)`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_insert AFTER INSERT ON invoices BEGIN ${add("NEW", 1)} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_delete AFTER DELETE ON invoices BEGIN ${add("OLD", -1)} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_update AFTER UPDATE OF data ON invoices BEGIN ${add("OLD", -1)} ${add("NEW", 1)} END`),
  ];
}

/** Every ending of each invoice's number as searches compare it, so that "the number contains
 * the text" is a range of this table's key ("starts with the text") instead of a walk over
 * every number. Endings are kept from the first `NUMBER_ENDING_POSITIONS` places; a longer
 * number is also searched directly (`idx_invoices_long_number` finds the few). */
export const INVOICE_NUMBER_ENDINGS_TABLE = "invoices_number_endings";

export const NUMBER_ENDING_POSITIONS = 64;

const POSITIONS_JSON = `'[${Array.from({ length: NUMBER_ENDING_POSITIONS }, (_, i) => i + 1).join(",")}]'`;

/** The number (of a trigger's row, or `alias` of a table) as searches compare it: folded, and
 * ASCII letters in lower case as LIKE compares them. */
export const invoiceNumberSearchedSql = (alias = ""): string => `lower(${sqlFoldedForSearch(`${alias}invoiceNumber`)})`;

/** The endings of the numbers of `from` (whose rows give `rid` and `searched`), as rows of
 * (ending, docRowid). */
export const numberEndingsSql = (from: string): string =>
  `SELECT substr(searched, p.value) AS ending, rid AS docRowid FROM (${from}) JOIN json_each(${POSITIONS_JSON}) p ` +
  "WHERE p.value <= length(searched)";

function numberEndingSteps(): SchemaStep[] {
  const t = INVOICE_NUMBER_ENDINGS_TABLE;
  const put = `INSERT INTO ${t} (ending, docRowid) ${numberEndingsSql(`SELECT NEW.rowid AS rid, ${invoiceNumberSearchedSql("NEW.")} AS searched`)};`;
  const drop = (row: "NEW" | "OLD") => `DELETE FROM ${t} WHERE docRowid = ${row}.rowid;`;
  return [
    statement(
      `CREATE TABLE IF NOT EXISTS ${t} (ending TEXT NOT NULL, docRowid INTEGER NOT NULL, PRIMARY KEY (ending, docRowid)) WITHOUT ROWID`,
    ),
    statement(`CREATE INDEX IF NOT EXISTS idx_${t}_doc ON ${t}(docRowid)`),
    statement(
      `CREATE INDEX IF NOT EXISTS idx_invoices_long_number ON invoices(length(invoiceNumber)) WHERE length(invoiceNumber) > ${NUMBER_ENDING_POSITIONS}`,
    ),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_insert AFTER INSERT ON invoices BEGIN ${drop("NEW")} ${put} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_delete AFTER DELETE ON invoices BEGIN ${drop("OLD")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${t}_update AFTER UPDATE OF invoiceNumber ON invoices BEGIN ${drop("OLD")} ${drop("NEW")} ${put} END`,
    ),
  ];
}

/** The open instalment sales, as their partial index holds them (`alias` "i." or ""): a query
 * that writes its condition exactly so reads that index alone, whatever the book's size. */
export const OPEN_INSTALMENT_SALE_SQL = (alias: string): string =>
  `COALESCE(${alias}isPaid, 0) != 1 AND ${alias}data GLOB '*Installment":true*'`;

/** The mark that the kept figures were last found (or made) in step with their rows, holding
 * the fingerprint of the figures' schema they were made by. */
export const DERIVED_STATE_TABLE = "derived_figures_state";

// The schema is sent only to a file that is new, older, restored or missing some of its parts;
// any of them may hold figures its triggers did not keep, so the mark goes and the next check
// counts. A file whose schema is current keeps its mark: its triggers have kept every write.
const stateSteps: readonly SchemaStep[] = [
  statement(`CREATE TABLE IF NOT EXISTS ${DERIVED_STATE_TABLE} (name TEXT PRIMARY KEY, fingerprint INTEGER NOT NULL)`),
  statement(`DELETE FROM ${DERIVED_STATE_TABLE}`),
];

/** The comparisons the balance lists filter by (debtors, creditors, any open balance), on the
 * balance rounded to cents. */
export const BALANCE_FILTERS = Object.freeze({ debtor: "> 0", creditor: "< 0", open: "!= 0" } as const);

/** A party's balances that meet a filter, each filter with an index of those balances alone:
 * a list's filter then finds whether a party qualifies without a visit to its rows. They only
 * speed reads, so they stay out of the figures' fingerprint. */
export const BALANCE_READ_INDEX_STEPS: readonly SchemaStep[] = Object.freeze(
  BALANCED_LEDGERS.flatMap((ledger) => {
    const { table, partyColumn } = BALANCE_TABLES[ledger];
    return Object.entries(BALANCE_FILTERS).map(([name, comparison]) =>
      statement(`CREATE INDEX IF NOT EXISTS idx_${table}_${name} ON ${table}(${partyColumn}) WHERE ROUND(balance, 2) ${comparison}`),
    );
  }),
);

/** Everything derived, created after the tables it derives from. */
export const DERIVED_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  statement(`CREATE INDEX IF NOT EXISTS idx_invoices_sequence ON invoices(${INVOICE_SEQUENCE_SQL})`),
  statement(`CREATE INDEX IF NOT EXISTS idx_invoices_date_class ON invoices(${ISSUE_DATE_CLASS_SQL})`),
  statement(`CREATE INDEX IF NOT EXISTS idx_purchases_date_class ON purchases(${ISSUE_DATE_CLASS_SQL})`),
  statement("CREATE INDEX IF NOT EXISTS idx_invoices_currency_date ON invoices(currency, issueDate)"),
  statement("CREATE INDEX IF NOT EXISTS idx_purchases_currency_date ON purchases(currency, issueDate)"),
  // The balance lists page through the parties in their name order.
  statement("CREATE INDEX IF NOT EXISTS idx_customers_name_fa ON customers(name COLLATE fa, id)"),
  statement("CREATE INDEX IF NOT EXISTS idx_suppliers_name_fa ON suppliers(name COLLATE fa, id)"),
  statement("CREATE INDEX IF NOT EXISTS idx_customer_ledger_balance ON customer_ledger(customerId, type, currency, amount)"),
  statement("CREATE INDEX IF NOT EXISTS idx_supplier_ledger_balance ON supplier_ledger(supplierId, type, currency, amount)"),
  // A document's edit and delete find its own ledger rows.
  statement("CREATE INDEX IF NOT EXISTS idx_customer_ledger_reference ON customer_ledger(reference_id)"),
  statement("CREATE INDEX IF NOT EXISTS idx_supplier_ledger_reference ON supplier_ledger(reference_id)"),
  ...TOTALLED_TABLES.flatMap(totalsSteps),
  ...BALANCED_LEDGERS.flatMap(balanceSteps),
  ...invoiceListSteps(),
  ...numberEndingSteps(),
  // The home page's follow-ups and the reminders' open instalment sales read only these.
  ...FOLLOW_UP_SCHEMA_STEPS,
  statement(`CREATE INDEX IF NOT EXISTS idx_invoices_open_instalments ON invoices(customerId) WHERE ${OPEN_INSTALMENT_SALE_SQL("")}`),
  // Profit and loss sums the sold lines kept here.
  ...SALE_LINE_SCHEMA_STEPS,
  ...stateSteps,
]);

/** Names of the derived tables, indexes and triggers (the schema checks and the reset use them). */
export const DERIVED_TABLE_NAMES: readonly string[] = Object.freeze([
  ...TOTALLED_TABLES.map((t) => TOTALS_TABLES[t]),
  ...BALANCED_LEDGERS.map((l) => BALANCE_TABLES[l].table),
  INVOICE_LIST_COUNTS_TABLE,
  INVOICE_NUMBER_ENDINGS_TABLE,
  ...FOLLOWED_TABLES.map((t) => FOLLOW_UP_TABLES[t]),
  CHEQUE_FOLLOW_UP_TABLE,
  ...SALE_LINE_TABLE_NAMES,
  DERIVED_STATE_TABLE,
]);

// Bringing the derived figures in step with the documents and ledgers they come from: a
// database written before they existed (an older file, a restored archive) has none, and a
// table dropped and made again leaves stale ones. A file found in step is marked so; while the
// mark stands (the schema run of any file not current takes it away), a start reads the mark
// alone, and counts otherwise. A second open of an up-to-date file writes nothing.
import type { Db } from "./connection";
import type { StepProgress } from "./startupWork";
import {
  BALANCE_TABLES,
  BALANCED_LEDGERS,
  DERIVED_SCHEMA_STEPS,
  DERIVED_STATE_TABLE,
  documentFiguresSql,
  INVOICE_LIST_COUNTS_TABLE,
  INVOICE_NUMBER_ENDINGS_TABLE,
  invoiceDebtorFlagSql,
  invoiceNumberSearchedSql,
  NUMBER_ENDING_POSITIONS,
  numberEndingsSql,
  invoiceDebtorSql,
  ledgerBalancesSql,
  TOTALLED_TABLES,
  TOTALS_FIGURES,
  TOTALS_TABLES,
  type BalancedLedger,
  type TotalledTable,
} from "./derivedSchema";
import {
  CHEQUE_FOLLOW_UP_TABLE,
  chequeDatedSql,
  chequeFollowUpRowsOf,
  FOLLOW_UP_TABLES,
  FOLLOWED_TABLES,
  followUpDatedSql,
  followUpRowsOf,
  type FollowedTable,
} from "./followUpSchema";
import {
  SALE_DOCUMENT_MONTHS_TABLE,
  SALE_DOCUMENTS_TABLE,
  SALE_LINE_MONTHS_TABLE,
  SALE_LINE_READ_INDEX_STEPS,
  SALE_LINE_STEPS_BUT_MONTH_TRIGGERS,
  SALE_LINE_YEARS_TABLE,
  SALE_LINES_TABLE,
  SALE_MONTH_COSTS_TABLE,
  SALE_MONTH_TRIGGER_STEPS,
  SALE_MONTHS_FROM_ROWS_SQL,
  SALE_SUMS_FROM_MONTHS_SQL,
  saleDocumentsSql,
  saleLinesSql,
} from "./saleLineSchema";
import { schemaFingerprint } from "./schemaVersion";

const MARK = "figures";

/** The mark's value: figures made by other triggers or rules are not in step with these. */
export const DERIVED_FIGURES_FINGERPRINT = schemaFingerprint(DERIVED_SCHEMA_STEPS);

/** Whether the file is marked in step with these figures: the start-up rebuild's look. */
export async function markedInStep(db: Db): Promise<boolean> {
  const [row] = await db.select<{ fingerprint: number }>(`SELECT fingerprint FROM ${DERIVED_STATE_TABLE} WHERE name = ?`, [MARK]);
  return row !== undefined && Number(row.fingerprint) === DERIVED_FIGURES_FINGERPRINT;
}

// Collected with the transaction's other writes: a file found in step is marked in one call; a
// new book, whose figures are all empty, is marked as it is made.
export async function markFiguresInStep(db: Db): Promise<void> {
  await db.write(
    `INSERT INTO ${DERIVED_STATE_TABLE} (name, fingerprint) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET fingerprint = excluded.fingerprint`,
    [MARK, DERIVED_FIGURES_FINGERPRINT],
  );
}

async function totalsInStep(db: Db, table: TotalledTable): Promise<boolean> {
  const totals = TOTALS_TABLES[table];
  const [row] = await db.select<{ rows: number; counted: number; odd: number }>(
    `SELECT (SELECT COUNT(*) FROM ${table}) AS rows, (SELECT TOTAL(documents) FROM ${totals}) AS counted, ` +
      `(SELECT COUNT(*) FROM ${totals} WHERE documents <= 0) AS odd`,
  );
  return Number(row?.rows) === Number(row?.counted) && Number(row?.odd) === 0;
}

async function balancesInStep(db: Db, ledger: BalancedLedger): Promise<boolean> {
  const { table, partyColumn } = BALANCE_TABLES[ledger];
  const [row] = await db.select<{ rows: number; counted: number; odd: number }>(
    `SELECT (SELECT COUNT(*) FROM ${ledger} WHERE type IS NOT 'credit_used' AND ${partyColumn} IS NOT NULL) AS rows, ` +
      `(SELECT TOTAL(entries) FROM ${table}) AS counted, (SELECT COUNT(*) FROM ${table} WHERE entries <= 0) AS odd`,
  );
  return Number(row?.rows) === Number(row?.counted) && Number(row?.odd) === 0;
}

/** Recomputes one table's per-currency totals from its documents. */
export async function rebuildTotals(db: Db, table: TotalledTable): Promise<void> {
  const totals = TOTALS_TABLES[table];
  await db.execute(`DELETE FROM ${totals}`);
  await db.execute(
    `INSERT INTO ${totals} (currency, ${TOTALS_FIGURES.join(", ")}) SELECT currency, ${TOTALS_FIGURES.join(", ")} ` +
      `FROM (${documentFiguresSql("x", `${table} x`)})`,
  );
}

/** Recomputes one ledger's per-party balances from its rows. */
export async function rebuildBalances(db: Db, ledger: BalancedLedger): Promise<void> {
  const { table, partyColumn } = BALANCE_TABLES[ledger];
  await db.execute(`DELETE FROM ${table}`);
  await db.execute(
    `INSERT INTO ${table} (${partyColumn}, currency, balance, entries) SELECT partyId, currency, balance, entries ` +
      `FROM (${ledgerBalancesSql(ledger, "x", `${ledger} x`)})`,
  );
}

async function listCountsInStep(db: Db): Promise<boolean> {
  const t = INVOICE_LIST_COUNTS_TABLE;
  const [row] = await db.select<{ rows: number; counted: number; debtors: number; countedDebtors: number; odd: number }>(
    `SELECT (SELECT COUNT(*) FROM invoices) AS rows, (SELECT TOTAL(documents) FROM ${t}) AS counted, ` +
      `(SELECT COUNT(*) FROM invoices WHERE ${invoiceDebtorSql()}) AS debtors, ` +
      `(SELECT TOTAL(documents) FROM ${t} WHERE debtor = 1) AS countedDebtors, ` +
      `(SELECT COUNT(*) FROM ${t} WHERE documents < 0 OR debtor NOT IN (0, 1)) AS odd`,
  );
  return Number(row?.rows) === Number(row?.counted) && Number(row?.debtors) === Number(row?.countedDebtors) && Number(row?.odd) === 0;
}

/** Recounts the invoices and their debtors from the documents. */
export async function rebuildListCounts(db: Db): Promise<void> {
  const t = INVOICE_LIST_COUNTS_TABLE;
  await db.execute(`DELETE FROM ${t}`);
  await db.execute(`INSERT INTO ${t} (debtor, documents) SELECT ${invoiceDebtorFlagSql()} AS debtor, COUNT(*) FROM invoices GROUP BY 1`);
}

async function numberEndingsInStep(db: Db): Promise<boolean> {
  const t = INVOICE_NUMBER_ENDINGS_TABLE;
  const [row] = await db.select<{ kept: number; expected: number; orphans: number }>(
    `SELECT (SELECT COUNT(*) FROM ${t}) AS kept, ` +
      `(SELECT TOTAL(MIN(length(${invoiceNumberSearchedSql()}), ${NUMBER_ENDING_POSITIONS})) FROM invoices) AS expected, ` +
      `(SELECT COUNT(*) FROM ${t} WHERE docRowid NOT IN (SELECT rowid FROM invoices)) AS orphans`,
  );
  return Number(row?.kept) === Number(row?.expected) && Number(row?.orphans) === 0;
}

/** Makes the number endings again from the invoices' numbers. */
export async function rebuildNumberEndings(db: Db): Promise<void> {
  const t = INVOICE_NUMBER_ENDINGS_TABLE;
  await db.execute(`DELETE FROM ${t}`);
  // Each number folded once, not once per place; the endings go in in their key's order.
  await db.execute(
    `WITH numbers AS MATERIALIZED (SELECT rowid AS rid, ${invoiceNumberSearchedSql()} AS searched FROM invoices) ` +
      `INSERT INTO ${t} (ending, docRowid) ${numberEndingsSql("SELECT rid, searched FROM numbers")} ORDER BY 1, 2`,
  );
}

async function followUpsInStep(db: Db, table: FollowedTable): Promise<boolean> {
  const t = FOLLOW_UP_TABLES[table];
  const unpaid = `SELECT rowid FROM ${table} WHERE COALESCE(isPaid, 0) = 0`;
  const [row] = await db.select<{ rows: number; kept: number; orphans: number }>(
    `SELECT (SELECT COUNT(*) FROM (${unpaid})) AS rows, (SELECT COUNT(*) FROM ${t}) AS kept, ` +
      `(SELECT COUNT(*) FROM ${t} WHERE docRowid NOT IN (${unpaid})) AS orphans`,
  );
  return Number(row?.rows) === Number(row?.kept) && Number(row?.orphans) === 0;
}

/** Makes the follow-up days of one table's unpaid documents again. */
export async function rebuildFollowUps(db: Db, table: FollowedTable): Promise<void> {
  const t = FOLLOW_UP_TABLES[table];
  await db.execute(`DELETE FROM ${t}`);
  // Each document's date number computed once, however often the day count reads it.
  await db.execute(
    `WITH dated AS MATERIALIZED (${followUpDatedSql("x", `${table} x`)}) INSERT INTO ${t} (docRowid, hasDue, dayNum) ${followUpRowsOf("dated")}`,
  );
}

const DUE_PENDING_CHEQUES = "SELECT rowid FROM cheques WHERE status = 'pending' AND TRIM(COALESCE(dueDate, '')) != ''";

async function chequeFollowUpsInStep(db: Db): Promise<boolean> {
  const t = CHEQUE_FOLLOW_UP_TABLE;
  const [row] = await db.select<{ rows: number; kept: number; orphans: number }>(
    `SELECT (SELECT COUNT(*) FROM (${DUE_PENDING_CHEQUES})) AS rows, (SELECT COUNT(*) FROM ${t}) AS kept, ` +
      `(SELECT COUNT(*) FROM ${t} WHERE chequeRowid NOT IN (${DUE_PENDING_CHEQUES})) AS orphans`,
  );
  return Number(row?.rows) === Number(row?.kept) && Number(row?.orphans) === 0;
}

/** Makes the due days of the pending cheques again. */
export async function rebuildChequeFollowUps(db: Db): Promise<void> {
  const t = CHEQUE_FOLLOW_UP_TABLE;
  await db.execute(`DELETE FROM ${t}`);
  await db.execute(
    `WITH dated AS MATERIALIZED (${chequeDatedSql("x", "cheques x")}) INSERT INTO ${t} (chequeRowid, dayNum, paidNumber) ${chequeFollowUpRowsOf("dated")}`,
  );
}

async function saleLinesInStep(db: Db): Promise<boolean> {
  const [row] = await db.select<{
    rows: number;
    kept: number;
    orphans: number;
    months: number;
    lines: number;
    monthLines: number;
    odd: number;
  }>(
    `SELECT (SELECT COUNT(*) FROM invoices) AS rows, (SELECT COUNT(*) FROM ${SALE_DOCUMENTS_TABLE}) AS kept, ` +
      `(SELECT COUNT(*) FROM ${SALE_DOCUMENTS_TABLE} WHERE docRowid NOT IN (SELECT rowid FROM invoices)) + ` +
      `(SELECT COUNT(*) FROM ${SALE_LINES_TABLE} WHERE docRowid NOT IN (SELECT docRowid FROM ${SALE_DOCUMENTS_TABLE})) AS orphans, ` +
      `(SELECT TOTAL(documents) FROM ${SALE_DOCUMENT_MONTHS_TABLE}) AS months, (SELECT COUNT(*) FROM ${SALE_LINES_TABLE}) AS lines, ` +
      `(SELECT TOTAL(lines) FROM ${SALE_LINE_MONTHS_TABLE}) AS monthLines, ` +
      `(SELECT COUNT(*) FROM ${SALE_DOCUMENT_MONTHS_TABLE} WHERE documents <= 0) + (SELECT COUNT(*) FROM ${SALE_LINE_MONTHS_TABLE} WHERE lines <= 0) AS odd`,
  );
  const n = (v: unknown) => Number(v);
  return (
    n(row?.rows) === n(row?.kept) &&
    n(row?.kept) === n(row?.months) &&
    n(row?.lines) === n(row?.monthLines) &&
    n(row?.orphans) === 0 &&
    n(row?.odd) === 0
  );
}

/** Whether the yearly sums and the monthly costs hold every sold line the monthly sums hold. */
async function saleSumsInStep(db: Db): Promise<boolean> {
  const [row] = await db.select<{ lines: number; years: number; costs: number; odd: number }>(
    `SELECT (SELECT TOTAL(lines) FROM ${SALE_LINE_MONTHS_TABLE}) AS lines, (SELECT TOTAL(lines) FROM ${SALE_LINE_YEARS_TABLE}) AS years, ` +
      `(SELECT TOTAL(lines) FROM ${SALE_MONTH_COSTS_TABLE}) AS costs, ` +
      `(SELECT COUNT(*) FROM ${SALE_LINE_YEARS_TABLE} WHERE lines <= 0) + (SELECT COUNT(*) FROM ${SALE_MONTH_COSTS_TABLE} WHERE lines <= 0) AS odd`,
  );
  const n = (v: unknown) => Number(v);
  return n(row?.lines) === n(row?.years) && n(row?.lines) === n(row?.costs) && n(row?.odd) === 0;
}

/** Makes the yearly sums and the monthly costs again from the monthly sums (which are in step):
 * a book kept before they existed gains them without its sold lines made again. */
export async function rebuildSaleSums(db: Db): Promise<void> {
  await db.execute(`DELETE FROM ${SALE_LINE_YEARS_TABLE}`);
  await db.execute(`DELETE FROM ${SALE_MONTH_COSTS_TABLE}`);
  for (const sql of SALE_SUMS_FROM_MONTHS_SQL) await db.execute(sql);
}

/** Invoices per statement of the sold lines' rebuild: a large book is made again in slices,
 * each far inside the host's time limit for one statement. */
const SALE_REBUILD_SLICE = 2000;

/** Makes the sold lines and their monthly sums again from the invoices. */
export async function rebuildSaleLines(db: Db): Promise<void> {
  // Emptied by making the tables again: deleting a large book's rows one by one would run
  // every delete trigger for nothing.
  for (const table of [
    SALE_MONTH_COSTS_TABLE,
    SALE_LINE_YEARS_TABLE,
    SALE_LINE_MONTHS_TABLE,
    SALE_DOCUMENT_MONTHS_TABLE,
    SALE_LINES_TABLE,
    SALE_DOCUMENTS_TABLE,
  ]) {
    await db.execute(`DROP TABLE IF EXISTS ${table}`);
  }
  for (const step of SALE_LINE_STEPS_BUT_MONTH_TRIGGERS) if (step.kind === "statement") await db.execute(step.sql);
  const [bounds] = await db.select<{ low: number | null; high: number | null }>(
    "SELECT MIN(rowid) AS low, MAX(rowid) AS high FROM invoices",
  );
  const slice = "(SELECT rowid AS rowid, currency, issueDate, data FROM invoices WHERE rowid BETWEEN ? AND ?) x";
  const first = Number(bounds?.low ?? 1);
  const last = bounds?.high === null || bounds?.high === undefined ? 0 : Number(bounds.high);
  for (let low = first; low <= last; low += SALE_REBUILD_SLICE) {
    const values = [low, low + SALE_REBUILD_SLICE - 1];
    await db.execute(
      `INSERT INTO ${SALE_DOCUMENTS_TABLE} (docRowid, currency, dateNumber, readable, netSale, interest, lineFactor) SELECT * FROM (${saleDocumentsSql("x", slice)})`,
      values,
    );
    await db.execute(
      `INSERT INTO ${SALE_LINES_TABLE} (docRowid, position, currency, dateNumber, orgId, description, unit, quantity, unitPrice, revenue) ${saleLinesSql("x", slice)}`,
      values,
    );
  }
  for (const sql of SALE_MONTHS_FROM_ROWS_SQL) await db.execute(sql);
  for (const step of SALE_MONTH_TRIGGER_STEPS) if (step.kind === "statement") await db.execute(step.sql);
  // Made once the rows are in: one sort, instead of an entry placed with every row.
  for (const step of SALE_LINE_READ_INDEX_STEPS) if (step.kind === "statement") await db.execute(step.sql);
}

/** What the check found out of step and rebuilt (empty on an up-to-date file). */
export interface DerivedRebuild {
  totals: TotalledTable[];
  balances: BalancedLedger[];
  /** Whether the invoice list's counts were recounted. */
  listCounts: boolean;
  /** Whether the endings the number search reads were made again. */
  numberEndings: boolean;
  /** The tables whose follow-up days were made again. */
  followUps: FollowedTable[];
  /** Whether the pending cheques' due days were made again. */
  chequeFollowUps: boolean;
  /** Whether the sold lines and their monthly sums were made again. */
  saleLines: boolean;
  /** Whether the yearly sums and monthly costs alone were made again from the monthly sums. */
  saleSums: boolean;
}

/** Rebuilds every derived table that does not match what it derives from, then marks the
 * file in step; a file already marked is left alone after one read. Run it in one
 * transaction, so the mark is never written without the figures it stands for. */
export async function rebuildDerivedFigures(db: Db, progress: StepProgress = () => {}): Promise<DerivedRebuild> {
  const done: DerivedRebuild = {
    totals: [],
    balances: [],
    listCounts: false,
    numberEndings: false,
    followUps: [],
    chequeFollowUps: false,
    saleLines: false,
    saleSums: false,
  };
  if (await markedInStep(db)) return done;
  // Each check reads only its own derived table and what that derives from, which no rebuild
  // here writes: the checks are asked for together (one call), and the rebuilds follow in order.
  const [totalsKept, balancesKept, listCountsKept, numberEndingsKept, followUpsKept, chequeFollowUpsKept, saleLinesKept, saleSumsKept] =
    await Promise.all([
      Promise.all(TOTALLED_TABLES.map((table) => totalsInStep(db, table))),
      Promise.all(BALANCED_LEDGERS.map((ledger) => balancesInStep(db, ledger))),
      listCountsInStep(db),
      numberEndingsInStep(db),
      Promise.all(FOLLOWED_TABLES.map((table) => followUpsInStep(db, table))),
      chequeFollowUpsInStep(db),
      saleLinesInStep(db),
      saleSumsInStep(db),
    ]);
  // The parts to remake, told as each one is done: on a large book the whole takes seconds.
  const parts =
    [...totalsKept, ...balancesKept, listCountsKept, numberEndingsKept, ...followUpsKept, chequeFollowUpsKept].filter((kept) => !kept)
      .length + (saleLinesKept && saleSumsKept ? 0 : 1);
  let partsDone = 0;
  const partDone = () => {
    partsDone += 1;
    progress(partsDone, parts);
  };
  progress(0, parts);
  for (const [i, table] of TOTALLED_TABLES.entries()) {
    if (totalsKept[i]) continue;
    await rebuildTotals(db, table);
    done.totals.push(table);
    partDone();
  }
  for (const [i, ledger] of BALANCED_LEDGERS.entries()) {
    if (balancesKept[i]) continue;
    await rebuildBalances(db, ledger);
    done.balances.push(ledger);
    partDone();
  }
  if (!listCountsKept) {
    await rebuildListCounts(db);
    done.listCounts = true;
    partDone();
  }
  if (!numberEndingsKept) {
    await rebuildNumberEndings(db);
    done.numberEndings = true;
    partDone();
  }
  for (const [i, table] of FOLLOWED_TABLES.entries()) {
    if (followUpsKept[i]) continue;
    await rebuildFollowUps(db, table);
    done.followUps.push(table);
    partDone();
  }
  if (!chequeFollowUpsKept) {
    await rebuildChequeFollowUps(db);
    done.chequeFollowUps = true;
    partDone();
  }
  if (!saleLinesKept) {
    await rebuildSaleLines(db);
    done.saleLines = true;
    partDone();
  } else if (!saleSumsKept) {
    await rebuildSaleSums(db);
    done.saleSums = true;
    partDone();
  }
  await markFiguresInStep(db);
  return done;
}

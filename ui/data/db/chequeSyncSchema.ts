// What the start-up cheque re-sync needs to know which documents to look at: every sale or
// purchase written, and every document whose derived cheque rows changed, since the last
// re-sync is listed by triggers, in the same transaction as
// the write (whoever sends it, an older version of the program included). The state row says
// the list is complete: a file without it (older, or restored from an older archive) gets the
// full re-sync once.
import type { SchemaStep } from "./schema";

export const CHEQUE_SYNC_PENDING = "cheque_sync_pending";
export const CHEQUE_SYNC_STATE = "cheque_sync_state";

/** The tables of the list, in the order they are created. */
export const CHEQUE_SYNC_TABLE_NAMES: readonly string[] = Object.freeze([CHEQUE_SYNC_PENDING, CHEQUE_SYNC_STATE]);

/** The document tables whose writes are listed, with the source name they are listed under. */
export const CHEQUE_SYNC_SOURCES = Object.freeze({ invoices: "invoice", purchases: "purchase" } as const);

const statement = (sql: string): SchemaStep => ({ kind: "statement", sql });

const listed = (table: string, source: string): SchemaStep[] => [
  statement(
    `CREATE TRIGGER IF NOT EXISTS ${CHEQUE_SYNC_PENDING}_${table}_insert AFTER INSERT ON ${table} ` +
      `BEGIN INSERT OR IGNORE INTO ${CHEQUE_SYNC_PENDING} (source, id) VALUES ('${source}', NEW.id); END`,
  ),
  statement(
    `CREATE TRIGGER IF NOT EXISTS ${CHEQUE_SYNC_PENDING}_${table}_update AFTER UPDATE OF id, data ON ${table} ` +
      `BEGIN INSERT OR IGNORE INTO ${CHEQUE_SYNC_PENDING} (source, id) VALUES ('${source}', NEW.id); END`,
  ),
];

// A derived row changed or removed by anything but the re-sync lists the documents it belongs to.
const chequeLinks = (row: "NEW" | "OLD"): string =>
  [
    ["invoice", "invoiceId"],
    ["purchase", "purchaseId"],
    ["purchase", "appliedPurchaseId"],
  ]
    .map(
      ([source, column]) =>
        `INSERT OR IGNORE INTO ${CHEQUE_SYNC_PENDING} (source, id) SELECT '${source}', ${row}.${column} WHERE COALESCE(${row}.${column}, '') != '';`,
    )
    .join(" ");

const chequeTriggers: SchemaStep[] = [
  statement(`CREATE TRIGGER IF NOT EXISTS ${CHEQUE_SYNC_PENDING}_cheques_insert AFTER INSERT ON cheques BEGIN ${chequeLinks("NEW")} END`),
  statement(
    `CREATE TRIGGER IF NOT EXISTS ${CHEQUE_SYNC_PENDING}_cheques_update AFTER UPDATE ON cheques BEGIN ${chequeLinks("OLD")} ${chequeLinks("NEW")} END`,
  ),
  statement(`CREATE TRIGGER IF NOT EXISTS ${CHEQUE_SYNC_PENDING}_cheques_delete AFTER DELETE ON cheques BEGIN ${chequeLinks("OLD")} END`),
];

export const CHEQUE_SYNC_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  statement(
    `CREATE TABLE IF NOT EXISTS ${CHEQUE_SYNC_PENDING} (source TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (source, id)) WITHOUT ROWID`,
  ),
  statement(`CREATE TABLE IF NOT EXISTS ${CHEQUE_SYNC_STATE} (id INTEGER PRIMARY KEY CHECK (id = 1), completeSince TEXT)`),
  ...Object.entries(CHEQUE_SYNC_SOURCES).flatMap(([table, source]) => listed(table, source)),
  ...chequeTriggers,
]);

// The day each unpaid sale and purchase falls to be followed up, kept by triggers in the same
// transaction as the document's own write, so that the home page reads only the documents that
// are due instead of opening every unpaid document's JSON. One row per unpaid document: whether
// it has a due date, and the approximate day count of that date (else of its issue date).
import type { SchemaStep } from "./schema";
import { sqlDateNumber } from "./sqlDateNumber";

/** Documents whose follow-up days are kept. */
export type FollowedTable = "invoices" | "purchases";

export const FOLLOWED_TABLES: readonly FollowedTable[] = Object.freeze(["invoices", "purchases"]);

export const FOLLOW_UP_TABLES: Readonly<Record<FollowedTable, string>> = Object.freeze({
  invoices: "invoices_follow_up",
  purchases: "purchases_follow_up",
});

/** The index the reads walk in day order, apart for dated and undated documents. */
export const followUpIndexName = (table: FollowedTable): string => `idx_${FOLLOW_UP_TABLES[table]}_day`;

/** Each unpaid document of `from` (a table with alias `x`, or nothing when `x` is a trigger's
 * NEW row) with its date number: (rid, hasDue, dateNumber). The due date is the document's
 * `dueDate`, trimmed; a document whose JSON cannot be read has none. */
export function followUpDatedSql(x: string, from = ""): string {
  const due = `TRIM(COALESCE(CASE WHEN json_valid(${x}.data) THEN ${x}.data ->> '$.dueDate' END, ''))`;
  const docs =
    `SELECT ${x}.rowid AS rid, ${due} AS dueText, ${x}.issueDate AS issueDate` +
    `${from ? ` FROM ${from}` : ""} WHERE COALESCE(${x}.isPaid, 0) = 0`;
  return (
    "SELECT rid, dueText != '' AS hasDue, " +
    `${sqlDateNumber("CASE WHEN dueText != '' THEN dueText ELSE issueDate END")} AS dateNumber FROM (${docs})`
  );
}

/** The kept rows (rid, hasDue, dayNum) of the dated rows of `dated` (a query or a table). */
export const followUpRowsOf = (dated: string): string => `SELECT rid, hasDue, ${sqlDayCountOfNumber("dateNumber")} AS dayNum FROM ${dated}`;

/** The kept rows of the unpaid documents of `from` (see `followUpDatedSql`). */
export const followUpRowsSql = (x: string, from = ""): string => followUpRowsOf(`(${followUpDatedSql(x, from)})`);

/** The approximate day count (a month 30 days, a year 365) of a text already holding a date
 * number (an expression from code); 0 for an unreadable date. */
export function sqlDayCountOfNumber(numberSql: string): string {
  return `(CASE WHEN ${numberSql} <= 0 THEN 0 ELSE 365 * (${numberSql} / 10000) + ((${numberSql} / 100) % 100 - 1) * 30 + ${numberSql} % 100 END)`;
}

const statement = (sql: string): SchemaStep => ({ kind: "statement", sql });

function followUpSteps(table: FollowedTable): SchemaStep[] {
  const t = FOLLOW_UP_TABLES[table];
  const drop = (row: "NEW" | "OLD") => `DELETE FROM ${t} WHERE docRowid = ${row}.rowid;`;
  const put = `INSERT OR REPLACE INTO ${t} (docRowid, hasDue, dayNum) ${followUpRowsSql("NEW")};`;
  return [
    statement(`CREATE TABLE IF NOT EXISTS ${t} (docRowid INTEGER PRIMARY KEY, hasDue INTEGER NOT NULL, dayNum INTEGER NOT NULL)`),
    statement(`CREATE INDEX IF NOT EXISTS ${followUpIndexName(table)} ON ${t}(hasDue, dayNum)`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_insert AFTER INSERT ON ${table} BEGIN ${drop("NEW")} ${put} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_delete AFTER DELETE ON ${table} BEGIN ${drop("OLD")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${t}_update AFTER UPDATE OF isPaid, issueDate, data ON ${table} ` +
        `BEGIN ${drop("OLD")} ${drop("NEW")} ${put} END`,
    ),
  ];
}

/** The pending cheques with a due date, with the day count of that date and the date number of
 * their own date (the order of the rows of one day). */
export const CHEQUE_FOLLOW_UP_TABLE = "cheques_follow_up";

/** Each pending cheque of `from` (a table with alias `x`, or nothing for a trigger's NEW row)
 * that has a due date: (rid, dateNumber, paidNumber). */
export function chequeDatedSql(x: string, from = ""): string {
  return (
    `SELECT ${x}.rowid AS rid, ${sqlDateNumber(`${x}.dueDate`)} AS dateNumber, ${sqlDateNumber(`${x}.date`)} AS paidNumber` +
    `${from ? ` FROM ${from}` : ""} WHERE ${x}.status = 'pending' AND TRIM(COALESCE(${x}.dueDate, '')) != ''`
  );
}

/** The kept rows (rid, dayNum, paidNumber) of the dated cheques of `dated` (a query or a table). */
export const chequeFollowUpRowsOf = (dated: string): string =>
  `SELECT rid, ${sqlDayCountOfNumber("dateNumber")} AS dayNum, paidNumber FROM ${dated}`;

export const chequeFollowUpRowsSql = (x: string, from = ""): string => chequeFollowUpRowsOf(`(${chequeDatedSql(x, from)})`);

function chequeFollowUpSteps(): SchemaStep[] {
  const t = CHEQUE_FOLLOW_UP_TABLE;
  const drop = (row: "NEW" | "OLD") => `DELETE FROM ${t} WHERE chequeRowid = ${row}.rowid;`;
  const put = `INSERT OR REPLACE INTO ${t} (chequeRowid, dayNum, paidNumber) ${chequeFollowUpRowsSql("NEW")};`;
  return [
    statement(`CREATE TABLE IF NOT EXISTS ${t} (chequeRowid INTEGER PRIMARY KEY, dayNum INTEGER NOT NULL, paidNumber INTEGER NOT NULL)`),
    statement(`CREATE INDEX IF NOT EXISTS idx_${t}_day ON ${t}(dayNum, paidNumber)`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_insert AFTER INSERT ON cheques BEGIN ${drop("NEW")} ${put} END`),
    statement(`CREATE TRIGGER IF NOT EXISTS ${t}_delete AFTER DELETE ON cheques BEGIN ${drop("OLD")} END`),
    statement(
      `CREATE TRIGGER IF NOT EXISTS ${t}_update AFTER UPDATE OF status, dueDate, date ON cheques BEGIN ${drop("OLD")} ${drop("NEW")} ${put} END`,
    ),
  ];
}

export const FOLLOW_UP_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  ...FOLLOWED_TABLES.flatMap(followUpSteps),
  ...chequeFollowUpSteps(),
]);

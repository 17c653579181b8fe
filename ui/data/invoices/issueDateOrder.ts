// Ordering and ranges of documents by the date number of `issueDate` (y*10000 + m*100 + d,
// any digit script), while still using the date index where the stored texts allow it.
//
// Within one "date class" (ten characters: four digits, a separator, two digits, the same
// separator, two digits, every digit in one script) the text order of the index is the order
// of the date numbers. When every stored date of the table is in one class, orderings and
// ranges run on the index; otherwise they compute the date number of each row in SQL.
import type { Db } from "../db/connection";
import { sqlDateNumberOfText, sqlDateText } from "../db/sqlDateNumber";

/** Tables with an `issueDate` column and an index on it. */
export type DatedTable = "invoices" | "purchases";

export interface DateClass {
  /** GLOB pattern of the class's texts. */
  glob: string;
  test: RegExp;
  /** The class's text of a date number between 0 and 99999999. */
  textOf(dateNumber: number): string;
}

const SCRIPT_ZEROS = [0x06f0, 0x30, 0x0660] as const;
const SEPARATORS = ["/", "-"] as const;

function makeClass(zero: number, separator: string): DateClass {
  const range = `${String.fromCharCode(zero)}-${String.fromCharCode(zero + 9)}`;
  const digit = `[${range}]`;
  return {
    glob: `${digit.repeat(4)}${separator}${digit.repeat(2)}${separator}${digit.repeat(2)}`,
    test: new RegExp(`^[${range}]{4}${separator}[${range}]{2}${separator}[${range}]{2}$`),
    textOf(dateNumber: number) {
      const digits = String(Math.trunc(dateNumber))
        .padStart(8, "0")
        .replace(/[0-9]/g, (d) => String.fromCharCode(zero + Number(d)));
      return `${digits.slice(0, 4)}${separator}${digits.slice(4, 6)}${separator}${digits.slice(6, 8)}`;
    },
  };
}

const CLASSES: readonly DateClass[] = SCRIPT_ZEROS.flatMap((zero) => SEPARATORS.map((sep) => makeClass(zero, sep)));

export function dateClassOf(text: string | null | undefined): DateClass | null {
  if (typeof text !== "string") return null;
  return CLASSES.find((cls) => cls.test.test(text)) ?? null;
}

/** The largest date number a class can hold; every class text reads between 0 and it. */
export const MAX_CLASS_DATE_NUMBER = 99999999;

interface CheckedClass {
  /** The connection's count of changed rows when the check was made. */
  changes: number;
  cls: DateClass | null;
}

// Per connection and table, the last check. SQLite's total_changes() of the one connection
// that every statement goes through grows with every row written, so an unchanged count means
// the dates are still as checked; any write makes the next call check again.
const checked = new WeakMap<Db, Map<DatedTable, CheckedClass>>();

/**
 * The class of every stored `issueDate` of the table, or null when the texts are of several
 * classes or some are not in any (unpadded, mixed digits, empty). One look at the largest
 * text, then one pass over the date index (skipped while nothing was written since).
 */
export async function uniformDateClass(db: Db, table: DatedTable): Promise<DateClass | null> {
  const [state] = await db.select<{ changes: number; top: string | null; rows: number }>(
    `SELECT total_changes() AS changes, (SELECT issueDate FROM ${table} ORDER BY issueDate DESC LIMIT 1) AS top, ` +
      `EXISTS (SELECT 1 FROM ${table}) AS rows`,
  );
  const changes = Number(state?.changes ?? -1);
  const known = checked.get(db)?.get(table);
  if (known && known.changes === changes && !db.inTransaction) return known.cls;
  let cls: DateClass | null;
  if (!state || Number(state.rows) === 0) {
    cls = CLASSES[0]!;
  } else {
    cls = dateClassOf(state.top);
    if (cls) {
      const [other] = await db.select<{ one: number }>(
        `SELECT 1 AS one FROM ${table} WHERE issueDate IS NULL OR NOT (issueDate GLOB ?) LIMIT 1`,
        [cls.glob],
      );
      if (other) cls = null;
    }
  }
  if (!db.inTransaction) {
    const perTable = checked.get(db) ?? new Map<DatedTable, CheckedClass>();
    perTable.set(table, { changes, cls });
    checked.set(db, perTable);
  }
  return cls;
}

// Ten characters of any digit script, "/" or "-" between: their date number is read digit
// by digit (the three scripts' digits all have the value in the low four bits of their code).
const ANY_DIGIT = "[0-9\u0660-\u0669\u06f0-\u06f9]";
const SHAPE_GLOB = `${ANY_DIGIT.repeat(4)}[/-]${ANY_DIGIT.repeat(2)}[/-]${ANY_DIGIT.repeat(2)}`;
const DIGIT_WEIGHTS: readonly [number, number][] = [
  [1, 10000000],
  [2, 1000000],
  [3, 100000],
  [4, 10000],
  [6, 1000],
  [7, 100],
  [9, 10],
  [10, 1],
];

/**
 * Common table expressions (to follow WITH) that give `dated` (`rid` = rowid, `dateNumber`)
 * for the rows of `table` (alias `d`) passing `where` (SQL over `d` from code, its values bound
 * by the caller). The texts are materialised once, so the long expressions never repeat.
 */
export function datedRowsCte(table: DatedTable, where = "1"): string {
  const digits = DIGIT_WEIGHTS.map(([pos, weight]) => `(unicode(substr(raw, ${pos}, 1)) % 16) * ${weight}`).join(" + ");
  return (
    `dated_src AS MATERIALIZED (SELECT d.rowid AS rid, d.issueDate AS raw, ` +
    `CASE WHEN d.issueDate GLOB '${SHAPE_GLOB}' THEN NULL ELSE ${sqlDateText("d.issueDate")} END AS slow ` +
    `FROM ${table} d WHERE ${where}), ` +
    `dated AS (SELECT rid, CASE WHEN raw IS NULL THEN 0 WHEN slow IS NULL THEN ${digits} ` +
    `ELSE ${sqlDateNumberOfText("slow")} END AS dateNumber FROM dated_src)`
  );
}

// Ordering and ranges of documents by the date number of `issueDate` (y*10000 + m*100 + d,
// any digit script), while still using the date index where the stored texts allow it.
//
// Within one "date class" (ten characters: four digits, a separator, two digits, the same
// separator, two digits, every digit in one script) the text order of the index is the order
// of the date numbers. When every stored date of the table is in one class, orderings and
// ranges run on the index; otherwise they compute the date number of each row in SQL.
import type { Db } from "../db/connection";
import { DATE_SCRIPT_ZEROS, DATE_SEPARATORS, dateClassGlob, ISSUE_DATE_CLASS_SQL } from "../db/derivedSchema";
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

function makeClass(zero: number, separator: string): DateClass {
  const range = `${String.fromCharCode(zero)}-${String.fromCharCode(zero + 9)}`;
  return {
    glob: dateClassGlob(zero, separator),
    test: new RegExp(`^[${range}]{4}${separator}[${range}]{2}${separator}[${range}]{2}$`),
    textOf(dateNumber: number) {
      const digits = String(Math.trunc(dateNumber))
        .padStart(8, "0")
        .replace(/[0-9]/g, (d) => String.fromCharCode(zero + Number(d)));
      return `${digits.slice(0, 4)}${separator}${digits.slice(4, 6)}${separator}${digits.slice(6, 8)}`;
    },
  };
}

// In the order of the class numbers the date-class index holds.
const CLASSES: readonly DateClass[] = DATE_SCRIPT_ZEROS.flatMap((zero) => DATE_SEPARATORS.map((sep) => makeClass(zero, sep)));

export function dateClassOf(text: string | null | undefined): DateClass | null {
  if (typeof text !== "string") return null;
  return CLASSES.find((cls) => cls.test.test(text)) ?? null;
}

/** The largest date number a class can hold; every class text reads between 0 and it. */
export const MAX_CLASS_DATE_NUMBER = 99999999;

/**
 * The class of every stored `issueDate` of the table, or null when the texts are of several
 * classes or some are not in any (unpadded, mixed digits, empty). The class number of every
 * row is kept in an index, so its smallest and largest are two index lookups.
 */
export async function uniformDateClass(db: Db, table: DatedTable): Promise<DateClass | null> {
  const [state] = await db.select<{ low: number | null; high: number | null }>(
    `SELECT (SELECT MIN(${ISSUE_DATE_CLASS_SQL}) FROM ${table}) AS low, (SELECT MAX(${ISSUE_DATE_CLASS_SQL}) FROM ${table}) AS high`,
  );
  if (!state || state.low === null || state.low === undefined) return CLASSES[0]!;
  const low = Number(state.low);
  return low >= 0 && low === Number(state.high) ? (CLASSES[low] ?? null) : null;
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

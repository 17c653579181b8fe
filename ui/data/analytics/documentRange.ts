// The documents of one currency whose issue date lies in a range, by date number (y*10000 +
// m*100 + d), so documents dated in any digit script are matched. The range runs on the date
// index when every stored date of the table is of one text class; otherwise the date number is
// computed in the query.
import type { Db } from "../db/connection";
import { persianDateToNumber } from "../format";
import { datedRowsCte, MAX_CLASS_DATE_NUMBER, uniformDateClass, type DateClass, type DatedTable } from "../invoices/issueDateOrder";

/** Inclusive date-number bounds. */
export interface DateNumberRange {
  low: number;
  high: number;
}

/** A range that matches no document. */
export const EMPTY_DATE_RANGE: DateNumberRange = Object.freeze({ low: 1, high: 0 });

/** The bounds of two business dates; a bound that cannot be read matches nothing. */
export function dateNumberRange(start: string | null | undefined, end: string | null | undefined): DateNumberRange {
  const low = persianDateToNumber(start);
  const high = persianDateToNumber(end);
  return low > 0 && high > 0 ? { low, high } : EMPTY_DATE_RANGE;
}

/** The pieces of a query over the documents in range: `WITH <ctes> SELECT ... FROM <from>
 * WHERE <where>`, with `values` bound in that order. The table's alias is `d`. */
export interface RangedDocuments {
  ctes: string[];
  from: string;
  where: string;
  values: unknown[];
  /** Orders the rows by issue date (ties: add `d.rowid`). */
  dateOrder: string;
  /** The year and month of the issue date: its first seven characters (one digit script
   * throughout), or the number y*100 + m. Read it with `monthKeyOf`. */
  month: string;
}

/** The text class of every stored issue date of the table, or null when they are mixed. */
export function documentDateClass(db: Db, table: DatedTable): Promise<DateClass | null> {
  return uniformDateClass(db, table);
}

/** The query pieces for a table whose date class is known (`documentDateClass`). */
export function rangedDocumentsOf(cls: DateClass | null, table: DatedTable, currency: string, range: DateNumberRange): RangedDocuments {
  if (cls) {
    // Within one class the text order of the index is the order of the date numbers.
    const inClass = range.low <= range.high && range.low <= MAX_CLASS_DATE_NUMBER;
    const low = inClass ? cls.textOf(range.low) : cls.textOf(1);
    const high = inClass ? cls.textOf(Math.min(range.high, MAX_CLASS_DATE_NUMBER)) : cls.textOf(0);
    return {
      ctes: [],
      from: `${table} d`,
      where: "d.currency = ? AND d.issueDate BETWEEN ? AND ?",
      values: [currency, low, high],
      dateOrder: "d.issueDate",
      month: "substr(d.issueDate, 1, 7)",
    };
  }
  return {
    ctes: [datedRowsCte(table, "d.currency = ?")],
    from: `${table} d JOIN dated ON dated.rid = d.rowid`,
    // An unreadable date has the number 0, below every range.
    where: "dated.dateNumber BETWEEN ? AND ?",
    values: [currency, range.low, range.high],
    dateOrder: "dated.dateNumber",
    month: "dated.dateNumber / 100",
  };
}

export async function rangedDocuments(db: Db, table: DatedTable, currency: string, range: DateNumberRange): Promise<RangedDocuments> {
  return rangedDocumentsOf(await documentDateClass(db, table), table, currency, range);
}

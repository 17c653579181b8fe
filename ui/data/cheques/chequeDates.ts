// The order of a cheque's date columns in SQL, for the register's list. The key is the date
// written with Persian digits as "YYYY/MM/DD", whose text order is the order of the date
// numbers (y*10000 + m*100 + d): a date already written so (what the date field writes) is
// its own key and costs only a pattern test; a date written any other way is read through the
// general reader and written so; no date, or an unreadable one, gives the empty key, first.
import { sqlDateNumber } from "../db/sqlDateNumber";
import { PERSIAN_DIGITS } from "../db/sqlText";

type DateColumn = "dueDate" | "date";

const DIGIT = `[${PERSIAN_DIGITS[0]}-${PERSIAN_DIGITS[9]}]`;
export const PERSIAN_DATE_GLOB = `${DIGIT.repeat(4)}/${DIGIT.repeat(2)}/${DIGIT.repeat(2)}`;

/** Latin digits of `expr` (a text of digits) written as Persian digits. */
function persianDigitsOf(expr: string): string {
  let out = expr;
  for (let d = 0; d <= 9; d += 1) out = `replace(${out}, '${d}', '${PERSIAN_DIGITS[d]}')`;
  return out;
}

export function chequeDateKey(column: DateColumn): string {
  if (column !== "dueDate" && column !== "date") throw new Error(`not a cheque date column: ${String(column)}`);
  const written =
    `(SELECT CASE WHEN n = 0 THEN '' ELSE substr(t, 1, 4) || '/' || substr(t, 5, 2) || '/' || substr(t, 7, 2) END ` +
    `FROM (SELECT n, ${persianDigitsOf("printf('%08d', n)")} AS t FROM (SELECT ${sqlDateNumber(column)} AS n)))`;
  return `(CASE WHEN ${column} GLOB '${PERSIAN_DATE_GLOB}' THEN ${column} WHEN ${column} IS NULL OR ${column} = '' THEN '' ELSE ${written} END)`;
}

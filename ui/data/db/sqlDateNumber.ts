// The date number (y*10000 + m*100 + d) of a business date, computed in SQL, for orderings and
// ranges that must happen in the query (paged lists). Dates are read as `persianDateToNumber`
// reads them: any digit script, "/" or "-" between exactly three parts, each part read from its
// leading digits; an unreadable date gives 0. (Text that no date field writes, such as a blank
// inside a part's digits, may read differently.)
import { ARABIC_DIGITS, PERSIAN_DIGITS, sqlTranslateChars } from "./sqlText";

// A business date is ten characters; a few more leave room for stray blanks.
const DATE_POSITIONS = 14;

/** The date text in the form the number is read from: Latin digits, "/" between the parts,
 * no spaces. `column` must be a fixed column name from code. Text of Latin digits and "/"
 * only, as payroll and rentals store it, is taken as it is. */
export function sqlDateText(column: string): string {
  const latin = sqlTranslateChars(column, `${PERSIAN_DIGITS}${ARABIC_DIGITS}-`, "01234567890123456789/", DATE_POSITIONS);
  return `replace(CASE WHEN ${column} GLOB '*[^0-9/]*' THEN ${latin} ELSE ${column} END, ' ', '')`;
}

/** The date number of a text already in `sqlDateText` form (a column, e.g. of a
 * MATERIALIZED common table expression: the text is referred to several times). */
export function sqlDateNumberOfText(text: string): string {
  const firstSlash = `instr(${text}, '/')`;
  const rest = `substr(${text}, ${firstSlash} + 1)`;
  // Exactly two slashes, and each part begins with a digit.
  const readable = `(length(${text}) - length(replace(${text}, '/', '')) = 2 AND ${text} GLOB '[0-9]*/[0-9]*/[0-9]*')`;
  // CAST reads the leading integer of a text, as the reader of business dates does.
  return (
    `(CASE WHEN ${readable} THEN CAST(${text} AS INTEGER) * 10000 + CAST(${rest} AS INTEGER) * 100 + ` +
    `CAST(substr(${rest}, instr(${rest}, '/') + 1) AS INTEGER) ELSE 0 END)`
  );
}

/** The date number of a date column, as one expression usable anywhere (WHERE, ORDER BY).
 * The normalised text is computed once per row. */
export function sqlDateNumber(column: string): string {
  return (
    `(WITH vorna_date_text(normalized_date) AS MATERIALIZED (SELECT ${sqlDateText(column)}) ` +
    `SELECT ${sqlDateNumberOfText("normalized_date")} FROM vorna_date_text)`
  );
}

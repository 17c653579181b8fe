// The automatic item code: one more than the largest code made only of the digits 0 to 9,
// and never below 1001. Codes with letters, other scripts' digits or separators take no part.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { normalizeItemCode } from "./itemRecord";

const FIRST_CODE_BASE = 1000n;
const LATIN_DIGITS_ONLY = /^[0-9]+$/;

/** The whitespace that a code's trim removes, for SQL's trim(). */
export const SQL_TRIM_CHARACTERS =
  " \t\n\r\v\f\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000\ufeff";

/** The code as SQL compares it (trimmed like `normalizeItemCode`); `column` comes from code. */
export const sqlTrimmedCode = (column: string): string => `trim(${column}, ?)`;

/** The next automatic code after the given codes, as text in Latin digits. Digits are read as
 * a whole number of any length, so a long code never loses its last digits. */
export function nextItemCodeAfter(codes: Iterable<unknown>): string {
  let highest = FIRST_CODE_BASE;
  for (const code of codes) {
    const trimmed = normalizeItemCode(code);
    if (!LATIN_DIGITS_ONLY.test(trimmed)) continue;
    const value = BigInt(trimmed);
    if (value > highest) highest = value;
  }
  return String(highest + 1n);
}

/** The next automatic code over the stored items, found in one query (the largest digits-only
 * code by its significant digits), without reading the catalogue. */
export async function getNextItemCodeWith(db: Db): Promise<string> {
  const code = sqlTrimmedCode("code");
  const [top] = await db.select<{ digits: string }>(
    `SELECT ltrim(${code}, '0') AS digits FROM items ` +
      `WHERE code IS NOT NULL AND ${code} <> '' AND ${code} NOT GLOB '*[^0-9]*' ` +
      "ORDER BY length(digits) DESC, digits DESC LIMIT 1",
    [SQL_TRIM_CHARACTERS, SQL_TRIM_CHARACTERS, SQL_TRIM_CHARACTERS],
  );
  return nextItemCodeAfter(top ? [top.digits === "" ? "0" : top.digits] : []);
}

export async function getNextItemCode(): Promise<string> {
  return getNextItemCodeWith(await getDb());
}

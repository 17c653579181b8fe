// SQL expressions and patterns built from fixed text only: every outside value is bound.
//
// SQLite's parser allows only a shallow nesting of function calls (a few dozen), so a chain
// of replace() calls over every digit script cannot be written as one expression. The
// helpers here stay flat: characters are mapped position by position and joined with "||".
import { foldForSearch } from "../format/searchFold";

/** `expr` with each of its first `positions` characters mapped through `from` -> `to`
 * (the character at index k of `from` becomes the one at index k of `to`; a character of
 * `from` past the end of `to` is dropped); other characters and the rest are kept.
 * `expr` must be a short fixed expression (a column name): it is repeated per position. */
export function sqlTranslateChars(expr: string, from: string, to: string, positions: number): string {
  if (from.includes("'") || to.includes("'")) throw new Error("quotes are not allowed in a character map");
  const parts: string[] = [];
  for (let i = 1; i <= positions; i += 1) {
    const ch = `substr(${expr}, ${i}, 1)`;
    // ch || to: index 1 is ch itself (not in `from`), index 1 + k the mapped character; the
    // length of ch makes positions past the end of the text give nothing.
    parts.push(`substr(${ch} || '${to}', 1 + instr('${from}', ${ch}), length(${ch}))`);
  }
  parts.push(`substr(${expr}, ${positions + 1})`);
  return `(${parts.join(" || ")})`;
}

export const PERSIAN_DIGITS = "۰۱۲۳۴۵۶۷۸۹";
export const ARABIC_DIGITS = "٠١٢٣٤٥٦٧٨٩";

/** The escape clause that goes with `likeContains` patterns. */
export const LIKE_ESCAPE = "ESCAPE '\\'";

/** "%text%" for `LIKE ? ESCAPE '\'`, with the text's own "%", "_" and "\" matched literally. */
export function likeContains(text: string): string {
  return `%${text.replace(/[\\%_]/g, (ch) => `\\${ch}`)}%`;
}

/** `expr` as searches compare it, the stored side of `foldForSearch`: without spaces and
 * zero-width non-joiners, with the Persian kaf and yeh for the Arabic ones. `expr` must be a
 * fixed expression (a column name). */
export function sqlFoldedForSearch(expr: string): string {
  const joined = `replace(replace(${expr}, ' ', ''), char(8204), '')`;
  return `replace(replace(replace(${joined}, char(1603), char(1705)), char(1610), char(1740)), char(1609), char(1740))`;
}

/** The test "the folded `expr` contains the folded text"; its value is a `likeFolded` pattern.
 * A GLOB, so that each digit of the text matches that digit in any of the three scripts
 * (stored text may hold any of them, and a deeper chain of replace() would not parse);
 * Latin letters are compared in small letters, as LIKE ignores their case. */
export function sqlContainsFolded(expr: string): string {
  return `lower(${sqlFoldedForSearch(expr)}) GLOB ?`;
}

const GLOB_SPECIAL = /[*?[]/;

/** The pattern that goes with `sqlContainsFolded`: the typed text folded, in small Latin
 * letters, each digit as the set of its three scripts, anywhere in the text. */
export function likeFolded(text: string): string {
  let pattern = "";
  for (const ch of foldForSearch(text).replace(/[A-Z]/g, (c) => c.toLowerCase())) {
    if (ch >= "0" && ch <= "9") {
      const d = Number(ch);
      pattern += `[${ch}${PERSIAN_DIGITS[d]}${ARABIC_DIGITS[d]}]`;
    } else pattern += GLOB_SPECIAL.test(ch) ? `[${ch}]` : ch;
  }
  return `*${pattern}*`;
}

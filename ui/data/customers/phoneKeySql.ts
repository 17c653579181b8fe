// The SQL form of `phoneMatchKey`: stored phones (and national codes) compared as Latin digits
// with blanks removed, so "۰۹۱۲۳۴۵۶۷۸۹" and "0912 345 6789" meet, without storing anything new.
//
// The key takes 64 replacements. SQLite's parser cannot nest that many calls in one
// expression, so they are spread over a chain of common table expressions, eight per link.
import { ARABIC_DIGITS, PERSIAN_DIGITS } from "../db/sqlText";
import type { PartyTable } from "./types";

// The characters `phoneMatchKey` drops: white space and the invisible marks that pasting into
// a right-to-left field leaves behind. Kept equal to it by a test over every code point.
const BLANK_RANGES: readonly [number, number][] = [
  [0x09, 0x0d],
  [0x20, 0x20],
  [0xa0, 0xa0],
  [0x1680, 0x1680],
  [0x2000, 0x200f],
  [0x2028, 0x202f],
  [0x205f, 0x2064],
  [0x2066, 0x2069],
  [0x3000, 0x3000],
  [0xfeff, 0xfeff],
];

export const PHONE_KEY_BLANKS: readonly number[] = Object.freeze(
  BLANK_RANGES.flatMap(([from, to]) => Array.from({ length: to - from + 1 }, (_, i) => from + i)),
);

/** Each replacement as [code point, Latin text]: the digits first, then the blanks. */
const DIGIT_REPLACEMENTS: readonly [number, string][] = [...PERSIAN_DIGITS, ...ARABIC_DIGITS].map((ch, i): [number, string] => [
  ch.codePointAt(0)!,
  String(i % 10),
]);
const BLANK_REPLACEMENTS: readonly [number, string][] = PHONE_KEY_BLANKS.map((code): [number, string] => [code, ""]);

const PER_LINK = 8;

// Digits of every script and nothing else: the blank links can be skipped.
const DIGITS_ONLY_GLOB = `'*[^0-9${PERSIAN_DIGITS[0]}-${PERSIAN_DIGITS[9]}${ARABIC_DIGITS[0]}-${ARABIC_DIGITS[9]}]*'`;

// The tables whose rows may be keyed; a table name is never taken from outside this list.
const KEYED_TABLES: readonly PartyTable[] = Object.freeze(["customers", "suppliers"]);

// Key columns come only from this list.
export type KeyColumn = "phone" | "secondPhone" | "localPhone" | "nationalCode";
const KEY_COLUMNS: readonly KeyColumn[] = Object.freeze(["phone", "secondPhone", "localPhone", "nationalCode"]);

// Each link refers to the key of the one before exactly once, so SQLite can fold the chain
// into one expression per column instead of evaluating earlier links repeatedly.
function link(column: string, replacements: readonly [number, string][]): string {
  let out = `k_${column}`;
  for (const [code, to] of replacements) out = `replace(${out}, char(${code}), '${to}')`;
  return `${out} AS k_${column}`;
}

/**
 * A sub-select of the ids of `table` whose keyed columns meet `condition`. Inside the
 * condition, each of `columns` stands for its key. Use it as `x.id IN (<this>)`; the
 * condition's "?" values are the caller's to bind, after any earlier ones.
 */
export function sqlIdsByKey(table: PartyTable, columns: readonly KeyColumn[], condition: string): string {
  if (!KEYED_TABLES.includes(table)) throw new Error(`no phone keys for table ${String(table)}`);
  for (const column of columns) if (!KEY_COLUMNS.includes(column)) throw new Error(`not a key column: ${String(column)}`);
  const raw = columns.map((c) => `r_${c}`);
  const links = [`pk0 AS (SELECT id, ${columns.map((c) => `${c} AS r_${c}, ${c} AS k_${c}`).join(", ")} FROM ${table})`];
  const addLinks = (replacements: readonly [number, string][], carried: readonly string[]) => {
    for (let start = 0; start < replacements.length; start += PER_LINK) {
      const slice = replacements.slice(start, start + PER_LINK);
      const n = links.length;
      links.push(`pk${n} AS (SELECT id, ${[...carried, ...columns.map((c) => link(c, slice))].join(", ")} FROM pk${n - 1})`);
    }
  };
  addLinks(DIGIT_REPLACEMENTS, raw);
  // The key of a value made of digits only is complete here.
  const n = links.length;
  links.push(`pk${n} AS (SELECT id, ${[...raw, ...columns.flatMap((c) => [`k_${c}`, `k_${c} AS d_${c}`])].join(", ")} FROM pk${n - 1})`);
  addLinks(BLANK_REPLACEMENTS, [...raw, ...columns.map((c) => `d_${c}`)]);
  // A value of Latin digits only is its own key; one of digits only needs no blank removal.
  const keys = columns
    .map(
      (c) =>
        `CASE WHEN r_${c} GLOB '*[^0-9]*' THEN (CASE WHEN r_${c} GLOB ${DIGITS_ONLY_GLOB} THEN k_${c} ELSE d_${c} END) ELSE r_${c} END AS ${c}`,
    )
    .join(", ");
  links.push(`pkeys AS (SELECT id, ${keys} FROM pk${links.length - 1})`);
  return `WITH ${links.join(", ")} SELECT id FROM pkeys WHERE ${condition}`;
}

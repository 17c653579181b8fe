// The SQL of the paged document lists (sales, instalment sales, purchases): the search by
// number or party, amounts read from the document, and the count and page statements built
// from a filter. Tables, columns and aliases come only from code; search text is bound.
import type { Db } from "../db/connection";
import { likeFolded, sqlContainsFolded } from "../db/sqlText";
import { partyNameAndPhoneCondition } from "../customers/partySearch";
import { toPersianDigits } from "../format/digits";
import { foldForSearch } from "../format/searchFold";
import { INVOICE_NUMBER_ENDINGS_TABLE, NUMBER_ENDING_POSITIONS } from "../db/derivedSchema";
import { datedRowsCte, type DatedTable } from "./issueDateOrder";

/** Common table expressions (without WITH), conditions over a table alias, and their values. */
export interface ListFilter {
  ctes: string[];
  conditions: (alias: string) => string[];
  values: unknown[];
}

export type SortDirection = "ASC" | "DESC";

/** An amount inside the document, read as a number and rounded to cents before any comparison. */
export const docAmount = (alias: string, path: string): string => `ROUND(CAST(json_extract(${alias}.data, '${path}') AS REAL), 2)`;

export const withClause = (ctes: readonly string[]): string => (ctes.length ? `WITH ${ctes.join(", ")} ` : "");

export const whereClause = (conditions: readonly string[]): string => (conditions.length ? `WHERE ${conditions.join(" AND ")} ` : "");

/** Ascending when the given direction, in capitals, is "ASC"; otherwise descending. */
export const sortDirection = (sortDir: unknown): SortDirection => (String(sortDir ?? "desc").toUpperCase() === "ASC" ? "ASC" : "DESC");

// Each document table with its number column and its party.
const DOCUMENT_PARTIES = Object.freeze({
  invoices: { numberColumn: "invoiceNumber", partyColumn: "customerId", partyTable: "customers", alias: "c" },
  purchases: { numberColumn: "purchaseNumber", partyColumn: "supplierId", partyTable: "suppliers", alias: "s" },
} as const);

/**
 * The search of a document list: the documents whose number contains the text, or whose
 * party's name or a phone does, as the `hits` expression and the condition that keeps them;
 * nothing at all for an empty text. Numbers through their index, parties through theirs: the
 * documents are never read to find what matches.
 */
export function documentSearch(table: DatedTable, search: string): ListFilter {
  if (search === "") return { ctes: [], values: [], conditions: () => [] };
  const { numberColumn, partyColumn, partyTable, alias } = DOCUMENT_PARTIES[table];
  const party = partyNameAndPhoneCondition(partyTable, search, alias);
  const numbers = numberHits(table, numberColumn, search);
  return {
    ctes: [
      `hits AS MATERIALIZED (${numbers.sql} ` +
        `UNION SELECT rowid FROM ${table} WHERE ${partyColumn} IN (SELECT ${alias}.id FROM ${partyTable} ${alias} WHERE ${party.sql}))`,
    ],
    values: [...numbers.values, ...party.values],
    conditions: (docAlias) => [`${docAlias}.rowid IN (SELECT rid FROM hits)`],
  };
}

/** The documents whose folded number contains the folded text. An invoice's number contains
 * it when one of the number's kept endings starts with it: a range of that table's key. A
 * number too long for its endings to be kept whole is also tested itself. */
function numberHits(table: DatedTable, numberColumn: string, search: string): { sql: string; values: unknown[] } {
  const folded = foldForSearch(search);
  const scan = { sql: `SELECT rowid AS rid FROM ${table} WHERE ${sqlContainsFolded(numberColumn)}`, values: [likeFolded(search)] };
  if (table !== "invoices" || folded === "") return scan;
  // Every text starting with the typed one sorts from it up to it followed by the last code point.
  const range =
    `SELECT docRowid AS rid FROM ${INVOICE_NUMBER_ENDINGS_TABLE} WHERE ending >= lower(?) AND ending < lower(?) || char(1114111) ` +
    `AND substr(ending, 1, length(lower(?))) = lower(?)`;
  // The endings keep the number's own digits: a number stored in Persian digits is found by
  // the typed digits written in Persian.
  const persian = toPersianDigits(folded);
  const forms = persian === folded ? [folded] : [folded, persian];
  const endings = forms.map(() => range).join(" UNION ");
  const long = `SELECT rowid FROM invoices WHERE length(invoiceNumber) > ${NUMBER_ENDING_POSITIONS} AND ${sqlContainsFolded(numberColumn)}`;
  return { sql: `${endings} UNION ${long}`, values: [...forms.flatMap((form) => [form, form, form, form]), likeFolded(search)] };
}

/** The number of documents passing the filter. */
export async function countMatching(db: Db, table: DatedTable, alias: string, filter: ListFilter): Promise<number> {
  const [row] = await db.select<{ n: number }>(
    `${withClause(filter.ctes)}SELECT COUNT(*) AS n FROM ${table} ${alias} ${whereClause(filter.conditions(alias))}`,
    filter.values,
  );
  return Number(row?.n ?? 0) || 0;
}

/** A page of rowids ordered by the given terms (each with its direction), the rowid breaking
 * ties; `indexHint` names the index whose order the page is read in, if any. */
export function orderedPageSql(
  table: DatedTable,
  alias: string,
  filter: ListFilter,
  orderTerms: string,
  direction: SortDirection,
  indexHint = "",
): string {
  return (
    `${withClause(filter.ctes)}SELECT ${alias}.rowid AS rid FROM ${table} ${alias}${indexHint} ${whereClause(filter.conditions(alias))}` +
    `ORDER BY ${orderTerms}, ${alias}.rowid ${direction} LIMIT ? OFFSET ?`
  );
}

/** A page of rowids by the date number of `issueDate`, computed once per row in the query (for
 * tables whose dates are of several forms). */
export function datedPageSql(table: DatedTable, filter: ListFilter, direction: SortDirection): string {
  return (
    `WITH ${[...filter.ctes, datedRowsCte(table, filter.conditions("d").join(" AND ") || "1")].join(", ")} ` +
    `SELECT rid FROM dated ORDER BY dateNumber ${direction}, rid ${direction} LIMIT ? OFFSET ?`
  );
}

/** Runs a page statement of the two above with the filter's values. */
export async function pageRowidsOf(db: Db, sql: string, filter: ListFilter, limit: number, offset: number): Promise<number[]> {
  const rows = await db.select<{ rid: number }>(sql, [...filter.values, limit, offset]);
  return rows.map((r) => r.rid);
}

/** The rows in the order of the rowids; a rowid without a row is left out. */
export function inRowidOrder<T extends { rid: number }>(rows: readonly T[], rowids: readonly number[]): T[] {
  const byRowid = new Map(rows.map((row) => [row.rid, row]));
  return rowids.flatMap((rid) => byRowid.get(rid) ?? []);
}

// The tables of web mode: plain arrays of row objects that live until the page is reloaded.
// Personnel, payroll and rentals have no array: web mode only has to let the screens open.
import type { Row } from "./connection";

export const MEMORY_TABLE_NAMES = [
  "customers",
  "invoices",
  "suppliers",
  "purchases",
  "personal_notes",
  "customer_ledger",
  "supplier_ledger",
  "items",
  "notes",
  "item_categories",
  "cheques",
  "expenses",
  "expense_payments",
  "sms_history",
] as const;

export type MemoryTableName = (typeof MEMORY_TABLE_NAMES)[number];

export type MemoryTables = Record<MemoryTableName, Row[]>;

/** Fourteen empty arrays. */
export function createMemoryTables(): MemoryTables {
  return Object.fromEntries(MEMORY_TABLE_NAMES.map((name) => [name, []])) as unknown as MemoryTables;
}

let pageTables: MemoryTables | null = null;

/** The tables of this page load, made on first use. */
export function pageMemoryTables(): MemoryTables {
  pageTables ??= createMemoryTables();
  return pageTables;
}

/** One array of this page load's tables. The catalogue and ready-made texts keep their rows
 * here directly in web mode; changes to the array are what later reads see. */
export function memoryTable(name: MemoryTableName): Row[] {
  return pageMemoryTables()[name];
}

/** Empties every array in place (the factory reset of web mode), so handles held by callers
 * see the empty tables too. */
export function clearMemoryTables(tables: MemoryTables = pageMemoryTables()): void {
  for (const name of MEMORY_TABLE_NAMES) tables[name].length = 0;
}

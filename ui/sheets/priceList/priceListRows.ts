// The rows of a price list as the page holds them, and the edits the rows panel and the
// catalogue picker make to them.
import { formatCurrency } from "../../data/format/currency";

export interface PriceListRow {
  id: string;
  name: string;
  /** As typed. */
  price: string;
  /** The catalogue item the row came from, if any. */
  itemId?: string;
}

/** A row ready to print: its number among the rows that print, from 1. */
export interface PrintedRow {
  number: number;
  id: string;
  name: string;
  price: string;
}

export function newRowId(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function") return crypto.randomUUID();
  return `row-${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
}

export function newRow(): PriceListRow {
  return { id: newRowId(), name: "", price: "" };
}

/** Blank: both the name and the price are empty after trimming. */
export function isBlankRow(row: Pick<PriceListRow, "name" | "price">): boolean {
  return row.name.trim() === "" && row.price.trim() === "";
}

/** The rows that print, in order, numbered from 1: blank rows neither print nor take a number. */
export function printedRows(rows: readonly PriceListRow[]): PrintedRow[] {
  const out: PrintedRow[] = [];
  for (const row of rows) {
    if (isBlankRow(row)) continue;
    out.push({ number: out.length + 1, id: row.id, name: row.name, price: row.price });
  }
  return out;
}

/** Each row's number among the rows that print; null for a blank row. */
export function rowNumbers(rows: readonly PriceListRow[]): (number | null)[] {
  let n = 0;
  return rows.map((row) => (isBlankRow(row) ? null : ++n));
}

/** A copy of the row right after it, with a new id and no catalogue link. */
export function copyRowAfter(rows: readonly PriceListRow[], id: string): PriceListRow[] {
  const at = rows.findIndex((row) => row.id === id);
  if (at < 0) return [...rows];
  const source = rows[at]!;
  const copy: PriceListRow = { id: newRowId(), name: source.name, price: source.price };
  return [...rows.slice(0, at + 1), copy, ...rows.slice(at + 1)];
}

export function removeRow(rows: readonly PriceListRow[], id: string): PriceListRow[] {
  return rows.filter((row) => row.id !== id);
}

export function changeRow(
  rows: readonly PriceListRow[],
  id: string,
  change: Partial<Pick<PriceListRow, "name" | "price">>,
): PriceListRow[] {
  return rows.map((row) => (row.id === id ? { ...row, ...change } : row));
}

/** The catalogue items the rows came from. */
export function listedItemIds(rows: readonly PriceListRow[]): Set<string> {
  const ids = new Set<string>();
  for (const row of rows) if (row.itemId) ids.add(row.itemId);
  return ids;
}

export interface CatalogueEntry {
  id: string;
  name: string;
  price: number;
}

/** The ticked items not yet in the list, appended as rows; `added` is how many. */
export function addCatalogueItems(
  rows: readonly PriceListRow[],
  ticked: readonly CatalogueEntry[],
): { rows: PriceListRow[]; added: number } {
  const listed = listedItemIds(rows);
  const fresh: PriceListRow[] = [];
  for (const item of ticked) {
    if (listed.has(item.id)) continue;
    listed.add(item.id);
    fresh.push({ id: newRowId(), itemId: item.id, name: item.name, price: Number.isFinite(item.price) ? String(item.price) : "" });
  }
  return { rows: [...rows, ...fresh], added: fresh.length };
}

/** The price as a number with separators and no symbol; text that is no number stays as typed. */
export function printedPrice(price: string, currencyCode: string): string {
  const typed = price.trim();
  if (typed === "") return "";
  return formatCurrency(typed, currencyCode, false) || typed;
}

// Between an item and its row: the read form, the normal forms of code and barcode, and the
// column values of a write.
import { parseFigure, refusedAmountField } from "../format/amountInput";
import { toLatinDigits } from "../format/digits";
import type { Item, ItemInput, ItemRow } from "./types";

/** The ten columns of `items`, in the order every full write sends them. */
export const ITEM_COLUMNS = Object.freeze([
  "id",
  "code",
  "barcode",
  "name",
  "price",
  "buyPrice",
  "unit",
  "quantity",
  "totalSold",
  "categoryId",
] as const);

// Whitespace (including no-break and the other Unicode spaces), the zero-width and direction
// marks U+200B..U+200F, and the line and paragraph separators.
const BARCODE_NOISE = /[\s\u200B-\u200F\u2028\u2029]/gu;

/** The barcode with every space, zero-width and direction mark removed and its Persian and
 * Arabic-Indic digits as Latin ones (a scanner typing through the Persian keyboard layout sends
 * Persian digits); nothing else changes. */
export function normalizeItemBarcode(barcode: unknown): string {
  if (barcode === null || barcode === undefined) return "";
  return toLatinDigits(String(barcode).replace(BARCODE_NOISE, ""));
}

/** The code as codes are compared: trimmed. */
export function normalizeItemCode(code: unknown): string {
  if (code === null || code === undefined) return "";
  return String(code).trim();
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** A stored number in any digit script, 0 when missing or not a number. The writes refuse what
 * they are handed with `refusedItemNumber` first. */
export function itemNumber(value: unknown): number {
  return parseFigure(value) ?? 0;
}

/** The number fields of an item a write takes: each, when given, must read as a number of 0
 * or more. */
export const ITEM_NUMBER_FIELDS = Object.freeze(["price", "buyPrice", "quantity", "totalSold"] as const);

/** The first number field the input gives that cannot be read (or is below 0), or null. */
export const refusedItemNumber = (input: ItemInput): (typeof ITEM_NUMBER_FIELDS)[number] | null =>
  refusedAmountField(input, ITEM_NUMBER_FIELDS) as (typeof ITEM_NUMBER_FIELDS)[number] | null;

/** The integer part of a number, 0 when missing or not a number. */
export function itemWhole(value: unknown): number {
  return Math.trunc(itemNumber(value)) + 0;
}

export function readItem(row: ItemRow): Item {
  return {
    id: row.id,
    code: text(row.code),
    barcode: text(row.barcode),
    name: text(row.name),
    price: itemNumber(row.price),
    buyPrice: itemNumber(row.buyPrice),
    unit: text(row.unit),
    quantity: itemWhole(row.quantity),
    totalSold: itemWhole(row.totalSold),
    categoryId: row.categoryId === null || row.categoryId === undefined || row.categoryId === "" ? null : row.categoryId,
    categoryName: row.categoryName ?? null,
  };
}

/** The ten column values of a full write, with the defaults of a new item. */
export function itemRowValues(item: ItemInput & { code: string; barcode: string }): unknown[] {
  return [
    item.id || crypto.randomUUID(),
    item.code === "" ? null : item.code,
    item.barcode === "" ? null : item.barcode,
    text(item.name),
    itemNumber(item.price),
    itemNumber(item.buyPrice),
    text(item.unit),
    itemWhole(item.quantity),
    itemWhole(item.totalSold),
    item.categoryId ? item.categoryId : null,
  ];
}

export const SELECT_ITEMS =
  "SELECT i.id, i.code, i.barcode, i.name, i.price, i.buyPrice, i.unit, i.quantity, i.totalSold, i.categoryId, " +
  "c.name AS categoryName FROM items i LEFT JOIN item_categories c ON c.id = i.categoryId";

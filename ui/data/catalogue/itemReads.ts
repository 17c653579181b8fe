// Reading the catalogue: the whole list, one item, and the look-ups by code and barcode.
import type { Db } from "../db/connection";
import { chunked, placeholders } from "../db/chunks";
import { getDb } from "../db/sharedConnection";
import { sqlTrimmedCode, SQL_TRIM_CHARACTERS } from "./itemCodes";
import { normalizeItemBarcode, readItem, SELECT_ITEMS } from "./itemRecord";
import type { Item, ItemRow } from "./types";

export async function getItemsWith(db: Db): Promise<Item[]> {
  const rows = await db.select<ItemRow>(`${SELECT_ITEMS} ORDER BY i.name COLLATE fa ASC, i.id ASC`);
  return rows.map(readItem);
}

/** Every item in read form, by name, with its category's name. */
export async function getItems(): Promise<Item[]> {
  return getItemsWith(await getDb());
}

/** The items of the ids that exist, in read form; a write that moved their stock reads only these. */
export async function getItemsByIdsWith(db: Db, ids: Iterable<string>): Promise<Item[]> {
  const list = [...new Set(ids)];
  const items: Item[] = [];
  for (const part of chunked(list)) {
    const rows = await db.select<ItemRow>(`${SELECT_ITEMS} WHERE i.id IN (${placeholders(part.length)})`, part);
    items.push(...rows.map(readItem));
  }
  return items;
}

export async function getItemByIdWith(db: Db, id: string): Promise<Item | null> {
  const [row] = await db.select<ItemRow>(`${SELECT_ITEMS} WHERE i.id = ?`, [id]);
  return row ? readItem(row) : null;
}

// Characters that a stored barcode in normal form never holds; rows written by older releases
// may still hold them (spaces, marks, Persian or Arabic-Indic digits), so they are compared
// after normalising here.
const BARCODE_NOISE_GLOB =
  "*[ \t\n\r\v\f\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a" +
  "\u200b\u200c\u200d\u200e\u200f\u2028\u2029\u202f\u205f\u3000\ufeff" +
  "\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669]*";

/** The first item (other than `excludeId`) whose normalised barcode equals the normalised
 * argument; null for an empty barcode or no match. */
export async function findItemByBarcodeWith(db: Db, barcode: unknown, excludeId?: string | null): Promise<Item | null> {
  const wanted = normalizeItemBarcode(barcode);
  if (wanted === "") return null;
  const other = excludeId ?? "";
  const [exact] = await db.select<ItemRow>(`${SELECT_ITEMS} WHERE i.barcode = ? AND i.id <> ? ORDER BY i.name, i.id LIMIT 1`, [
    wanted,
    other,
  ]);
  if (exact) return readItem(exact);
  const unnormalised = await db.select<ItemRow>(`${SELECT_ITEMS} WHERE i.barcode GLOB ? AND i.id <> ? ORDER BY i.name, i.id`, [
    BARCODE_NOISE_GLOB,
    other,
  ]);
  const match = unnormalised.find((row) => normalizeItemBarcode(row.barcode) === wanted);
  return match ? readItem(match) : null;
}

export async function findItemByBarcode(barcode: unknown, excludeId?: string | null): Promise<Item | null> {
  return findItemByBarcodeWith(await getDb(), barcode, excludeId);
}

/** The first item (other than `excludeId`) whose trimmed code is the given trimmed code. */
export async function findItemByCodeWith(db: Db, code: string, excludeId?: string | null): Promise<Item | null> {
  if (code === "") return null;
  const [row] = await db.select<ItemRow>(
    `${SELECT_ITEMS} WHERE ${sqlTrimmedCode("i.code")} = ? AND i.id <> ? ORDER BY i.name, i.id LIMIT 1`,
    [SQL_TRIM_CHARACTERS, code, excludeId ?? ""],
  );
  return row ? readItem(row) : null;
}

// Searching the catalogue for a line, and the category lists of the catalogue sheet.
import { normalizeItemBarcode, type Item } from "../../data/catalogue";

export const ALL_CATEGORIES = "all";
/** The most items a search list or the unfiltered sheet shows. */
export const CATALOGUE_LIST_LIMIT = 50;

const lower = (text: unknown): string => (typeof text === "string" ? text.toLocaleLowerCase() : "");

function inCategory(item: Item, category: string): boolean {
  return category === ALL_CATEGORIES || item.categoryName === category;
}

/**
 * The items a line's search list shows: with an empty text the catalogue (in the selected
 * category unless it is "all"); with a text the whole catalogue, by name or code containing the
 * text, or by barcode containing it with its whitespace removed. At most 50.
 */
export function searchCatalogue(items: readonly Item[], text: string, category: string = ALL_CATEGORIES): Item[] {
  const wanted = text.trim().toLocaleLowerCase();
  const hits: Item[] = [];
  if (wanted === "") {
    for (const item of items) {
      if (!inCategory(item, category)) continue;
      hits.push(item);
      if (hits.length === CATALOGUE_LIST_LIMIT) break;
    }
    return hits;
  }
  const barcodeWanted = text.replace(/\s+/gu, "").toLocaleLowerCase();
  for (const item of items) {
    const byName = lower(item.name).includes(wanted) || lower(item.code).includes(wanted);
    const byBarcode = barcodeWanted !== "" && lower(normalizeItemBarcode(item.barcode)).includes(barcodeWanted);
    if (!byName && !byBarcode) continue;
    hits.push(item);
    if (hits.length === CATALOGUE_LIST_LIMIT) break;
  }
  return hits;
}

/** True when some item is exactly what was typed: its name or code (ignoring case) or its
 * normalised barcode. */
export function hasExactItem(items: readonly Item[], text: string): boolean {
  const wanted = text.trim().toLocaleLowerCase();
  if (wanted === "") return false;
  const barcode = normalizeItemBarcode(text);
  return items.some(
    (item) =>
      lower(item.name.trim()) === wanted ||
      (item.code !== "" && lower(item.code.trim()) === wanted) ||
      (barcode !== "" && normalizeItemBarcode(item.barcode) === barcode),
  );
}

/** The distinct category names of the catalogue, in Persian order. */
export function catalogueCategories(items: readonly Item[]): string[] {
  const names = new Set<string>();
  for (const item of items) if (item.categoryName) names.add(item.categoryName);
  return [...names].sort((a, b) => a.localeCompare(b, "fa"));
}

/** The catalogue sheet's list: with "all" the first 50 items, with a category all of its
 * items; `more` tells whether "all" left items out. */
export function sheetItems(items: readonly Item[], category: string): { items: Item[]; more: boolean } {
  if (category === ALL_CATEGORIES) {
    return { items: items.slice(0, CATALOGUE_LIST_LIMIT), more: items.length > CATALOGUE_LIST_LIMIT };
  }
  return { items: items.filter((item) => item.categoryName === category), more: false };
}

/** The catalogue item named exactly like the text, if any. */
export function itemNamed(items: readonly Item[], name: string): Item | undefined {
  if (name === "") return undefined;
  return items.find((item) => item.name === name);
}

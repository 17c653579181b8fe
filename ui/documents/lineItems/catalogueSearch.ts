// Searching the catalogue for a line, and the category lists of the catalogue sheet.
import { normalizeItemBarcode, type Item } from "../../data/catalogue";
import { searchKey } from "../../shell/search/searchText";

export const ALL_CATEGORIES = "all";
/** The most items a search list or the unfiltered sheet shows. */
export const CATALOGUE_LIST_LIMIT = 50;

function inCategory(item: Item, category: string): boolean {
  return category === ALL_CATEGORIES || item.categoryName === category;
}

// Names, codes and barcodes are compared by the global search's key, so that a code typed in
// Persian digits, a name typed with the Arabic kaf or yeh, or a name typed with a space where
// it has a zero-width non-joiner still finds its item.
const keyOf = (text: unknown): string => (typeof text === "string" ? searchKey(text) : "");
const barcodeKeyOf = (text: unknown): string => searchKey(normalizeItemBarcode(text));

/**
 * The items a line's search list shows: with an empty text the catalogue (in the selected
 * category unless it is "all"); with a text the whole catalogue, by name, code or barcode
 * containing it. At most 50.
 */
export function searchCatalogue(items: readonly Item[], text: string, category: string = ALL_CATEGORIES): Item[] {
  const wanted = keyOf(text);
  const hits: Item[] = [];
  for (const item of items) {
    if (wanted === "" ? !inCategory(item, category) : !matches(item, wanted)) continue;
    hits.push(item);
    if (hits.length === CATALOGUE_LIST_LIMIT) break;
  }
  return hits;
}

function matches(item: Item, wanted: string): boolean {
  return keyOf(item.name).includes(wanted) || keyOf(item.code).includes(wanted) || barcodeKeyOf(item.barcode).includes(wanted);
}

/** True when the text names nothing a search could look for (blank, or only joiners and marks). */
export function isBlankSearch(text: string): boolean {
  return keyOf(text) === "";
}

/** True when some item is exactly what was typed: its name, its code or its barcode. */
export function hasExactItem(items: readonly Item[], text: string): boolean {
  const wanted = keyOf(text);
  if (wanted === "") return false;
  return items.some(
    (item) => keyOf(item.name) === wanted || (item.code !== "" && keyOf(item.code) === wanted) || barcodeKeyOf(item.barcode) === wanted,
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

// Which catalogue items the page lists: the category filter and the search by name, code or
// barcode, folded as every search box folds it: a code or barcode typed in Persian digits finds
// one stored in Latin digits and the reverse, a name typed with the Arabic kaf or yeh its item.
import { matchesSearch } from "../../data/format/searchFold";
import type { Item, ItemCategory } from "../../data/catalogue";

export const ALL_ITEMS = "all";
export const NO_CATEGORY = "none";
/** "all", "none", or a category id. */
export type CategoryFilter = string;

function inFilter(item: Item, filter: CategoryFilter): boolean {
  if (filter === ALL_ITEMS) return true;
  if (filter === NO_CATEGORY) return item.categoryId === null;
  return item.categoryId === filter;
}

/** True when the item matches the search text (an empty text matches every item). */
export function matchesItemSearch(item: Item, search: string): boolean {
  return matchesSearch(search, item.name, item.code, item.barcode);
}

/** The listed items, in the order given. */
export function listedItems(items: readonly Item[], filter: CategoryFilter, search: string): Item[] {
  return items.filter((item) => inFilter(item, filter) && matchesItemSearch(item, search));
}

/** The filter after the categories changed: a category that is gone falls back to "all". */
export function filterAfterCategories(filter: CategoryFilter, categories: readonly ItemCategory[]): CategoryFilter {
  if (filter === ALL_ITEMS || filter === NO_CATEGORY) return filter;
  return categories.some((c) => c.id === filter) ? filter : ALL_ITEMS;
}

/** What the header box does: select every listed item, or clear when all are selected. */
export function toggledAll(listed: readonly Item[], selected: ReadonlySet<string>): Set<string> {
  const all = listed.length > 0 && listed.every((item) => selected.has(item.id));
  return all ? new Set() : new Set(listed.map((item) => item.id));
}

/** The state of the header box. */
export function headerBoxState(listed: readonly Item[], selected: ReadonlySet<string>): boolean | "indeterminate" {
  if (listed.length === 0 || selected.size === 0) return false;
  const count = listed.filter((item) => selected.has(item.id)).length;
  if (count === 0) return false;
  return count === listed.length ? true : "indeterminate";
}

// The catalogue picker's search, held in memory over the data context's item list: a name that
// contains the text (whatever the case) or a code that contains it, within one category.
import { comparePersian } from "../../data/format/persianCollation";
import { foldForSearch } from "../../data/format/searchFold";
import { toLatinDigits } from "../../data/format/digits";

export interface PickerItem {
  id: string;
  name: string;
  code: string;
  categoryName: string | null;
}

/** The text as the search compares it: Latin digits, one case, Persian letters, no spaces. */
export function searchKey(text: string): string {
  return foldForSearch(toLatinDigits(text)).toLowerCase();
}

/** The distinct category names of the items, in Persian order. */
export function categoryNames(items: readonly Pick<PickerItem, "categoryName">[]): string[] {
  const names = new Set<string>();
  for (const item of items) {
    const name = item.categoryName?.trim();
    if (name) names.add(name);
  }
  return [...names].sort(comparePersian);
}

/** The items matching the search and the category ("" for every category). */
export function filterCatalogue<T extends PickerItem>(items: readonly T[], search: string, category: string): T[] {
  const key = searchKey(search.trim());
  return items.filter((item) => {
    if (category && (item.categoryName?.trim() ?? "") !== category) return false;
    if (!key) return true;
    return searchKey(item.name).includes(key) || searchKey(item.code ?? "").includes(key);
  });
}

// The global search's texts: the key the pages are matched by, the query the party searches
// get, and the matching of menu pages.
import { toLatinDigits } from "../../data/format/digits";
import { searchKey as foldedSearchKey } from "../../data/format/searchFold";
import type { NavigationGroup, NavigationItem } from "../layout/navigation";

/** Fewer characters than this show no rows and send no party search. */
export const MIN_SEARCH_KEY_LENGTH = 2;
export const MAX_PAGE_HITS = 8;
export const MAX_PARTY_HITS = 5;
export const PARTY_SEARCH_DELAY_MS = 300;

/** Latin digits, Arabic kaf and yeh (and alef maksura) as their Persian letters, no
 * zero-width or direction marks, no white space, lower case. */
export function searchKey(text: string): string {
  return foldedSearchKey(text);
}

/** The text the party searches receive: Latin digits, ends trimmed, inner spaces kept. */
export function partyQuery(text: string): string {
  return toLatinDigits(text).trim();
}

export interface PageHit {
  item: NavigationItem;
  groupLabel: string;
}

// Made at the first search, not as the program starts: the engine loads its Persian
// collation data for it.
let collator: Intl.Collator | null = null;

/** The menu pages whose title holds the key, earliest match first, then by title; at most 8. */
export function matchPages(key: string, groupLists: readonly (readonly NavigationGroup[])[]): PageHit[] {
  if (key.length < MIN_SEARCH_KEY_LENGTH) return [];
  const hits: (PageHit & { position: number })[] = [];
  for (const groups of groupLists) {
    for (const group of groups) {
      for (const item of group.items) {
        const position = searchKey(item.title).indexOf(key);
        if (position >= 0) hits.push({ item, groupLabel: group.label, position });
      }
    }
  }
  hits.sort((a, b) => a.position - b.position || (collator ??= new Intl.Collator("fa")).compare(a.item.title, b.item.title));
  return hits.slice(0, MAX_PAGE_HITS).map(({ item, groupLabel }) => ({ item, groupLabel }));
}

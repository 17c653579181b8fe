// The notebook page's rules: pages, the tag summary of a row, the tag editor, where a delete
// leaves the reader, and the export's columns.
import { toJalaliDate } from "../../data/format/clockDates";
import type { PersonalNote } from "../../data/notebook";
import type { ExportColumn } from "../../documents/tableExport";
import { NOTEBOOK_TEXTS as T } from "./texts";

export const NOTEBOOK_PAGE_SIZE = 15;
export const SEARCH_DELAY_MS = 500;
export const OFFERED_TAGS = 15;

export const pagesOf = (total: number): number => Math.max(1, Math.ceil(total / NOTEBOOK_PAGE_SIZE));

/** The first two tags joined by ", ", then " +" and the number of the others. */
export function tagSummary(tags: readonly string[]): { shown: string; more: number } {
  return { shown: tags.slice(0, 2).join(", "), more: Math.max(0, tags.length - 2) };
}

/** The tags after typing `typed` and Enter or ",": the trimmed text added unless empty or chosen. */
export function withTag(tags: readonly string[], typed: string): string[] {
  const tag = typed.trim();
  if (tag === "" || tags.includes(tag)) return [...tags];
  return [...tags, tag];
}

/** At most 15 stored tags that are not yet chosen. */
export function offeredTags(all: readonly string[], chosen: readonly string[]): string[] {
  return all.filter((tag) => !chosen.includes(tag)).slice(0, OFFERED_TAGS);
}

/** The page to show after a delete that leaves `totalLeft` notes: the same page, unless the
 * delete emptied it, then the last page that still has notes. */
export function pageAfterDelete(page: number, totalLeft: number): number {
  return Math.min(page, pagesOf(totalLeft));
}

const date = (iso: string): string => (iso ? toJalaliDate(iso) : "");

export const NOTEBOOK_EXPORT_COLUMNS: readonly ExportColumn<PersonalNote>[] = Object.freeze([
  { header: T.colTitle, value: (note: PersonalNote) => note.title, width: 34 },
  { header: T.colText, value: (note: PersonalNote) => note.description, width: 70, wrap: true },
  { header: T.colTags, value: (note: PersonalNote) => note.tags.join(", "), width: 24 },
  { header: T.colCreated, value: (note: PersonalNote) => date(note.createdAt), width: 14 },
  { header: T.colUpdated, value: (note: PersonalNote) => date(note.updatedAt), width: 14 },
]);

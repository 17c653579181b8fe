// The page buttons of a list pager: every page up to 7 pages; beyond that the first, the last
// and the pages next to the current one, with a gap wherever numbers are skipped.
export type PageButton = number | "gap";

export const ALL_PAGES_UP_TO = 7;

export function pageCount(totalItems: number, itemsPerPage: number): number {
  if (!(itemsPerPage > 0) || !(totalItems > 0)) return 0;
  return Math.ceil(totalItems / itemsPerPage);
}

export function pageButtons(currentPage: number, pages: number): PageButton[] {
  if (pages <= ALL_PAGES_UP_TO) return Array.from({ length: pages }, (_, i) => i + 1);
  const shown: number[] = [];
  for (let page = 1; page <= pages; page += 1) {
    if (page === 1 || page === pages || Math.abs(page - currentPage) <= 1) shown.push(page);
  }
  const buttons: PageButton[] = [];
  let previous = 0;
  for (const page of shown) {
    if (page - previous > 1) buttons.push("gap");
    buttons.push(page);
    previous = page;
  }
  return buttons;
}

/** The first and last item numbers of a page (from 1). */
export function pageRange(currentPage: number, itemsPerPage: number, totalItems: number): { first: number; last: number } {
  return { first: (currentPage - 1) * itemsPerPage + 1, last: Math.min(currentPage * itemsPerPage, totalItems) };
}

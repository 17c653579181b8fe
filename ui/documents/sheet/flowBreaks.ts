// Where a sheet's pieces change page. A sheet starts with every piece on its first page; each
// page found too tall moves its last pieces to the next one, so the pages fill in order.

/** The [start, end) piece ranges of the pages for the given page starts (after the first). */
export function pageRanges(count: number, breaks: readonly number[]): [number, number][] {
  const starts = [0, ...breaks.filter((b) => b > 0 && b < count)];
  return starts.map((start, i) => [start, i + 1 < starts.length ? starts[i + 1]! : count]);
}

/** The piece that must begin the next page so that a page `overflow` px too tall fits: the
 * latest piece whose top, with everything after it on the page, frees that much. `tops` are the
 * tops of the page's pieces in order, `bottom` the bottom of its last one. Null when only
 * moving the first piece would do (the page cannot be helped). */
export function splitPiece(start: number, tops: readonly number[], bottom: number, overflow: number): number | null {
  for (let i = tops.length - 1; i >= 0; i -= 1) {
    if (bottom - tops[i]! >= overflow) return i > 0 ? start + i : null;
  }
  return null;
}

/** The page starts once `piece` begins a new page: the later starts go, the rest flows on. */
export function breakAt(breaks: readonly number[], piece: number): number[] {
  return [...breaks.filter((b) => b < piece), piece];
}

// The correction loop's decisions: what the rendered pages say (row heights, spare room,
// overflow) turned into one move of rows between neighbouring pages, or done. Pure, so the
// rules are tested without a browser; the hooks read the facts from the page boxes.
import type { Page } from "./types";

export type LayoutForm = "document" | "report";

/** What one rendered page box shows. */
export interface PageFacts {
  /** Heights of the page's rows as rendered, in order. */
  rowHeights: readonly number[];
  /** Room left below the rows on the page (negative when they spill). */
  spare: number;
  /** How far the content spills past the page, when it does. */
  overflow: number;
  overflowing: boolean;
}

export type LoopMove = { kind: "down"; page: number; count: number } | { kind: "up"; page: number; count: number };

/** Counts of each move key, cleared whenever a new plan is applied. */
export type MoveCounters = Map<string, number>;

export function moveKey(move: LoopMove): string {
  return `${move.kind}-${move.page}-${move.count}`;
}

/** The loop's step limit: long documents need more steps than short ones. */
export function stepCap(pageCount: number): number {
  return Math.max(240, 12 * pageCount);
}

const DOWN_REPEATS = 3;
const UP_REPEATS = 2;

function sum(values: readonly number[]): number {
  let total = 0;
  for (const v of values) total += v;
  return total;
}

/** The next move, or null when the pages are as good as the loop can make them. A page that
 * cannot be fixed (one row, or the same move tried too often) is skipped and the rest are still
 * corrected. `footerSpace` is the room the footer needs on the last page. */
export function decideMove(facts: readonly PageFacts[], counters: MoveCounters, form: LayoutForm, footerSpace: number): LoopMove | null {
  for (let p = 0; p < facts.length; p++) {
    const page = facts[p]!;
    if (!page.overflowing) continue;
    const rows = page.rowHeights.length;
    if (rows <= 1) continue;
    const average = sum(page.rowHeights) / rows;
    const count = Math.max(1, Math.min(Math.ceil(page.overflow / Math.max(average, 12)), rows - 1));
    const move: LoopMove = { kind: "down", page: p, count };
    if ((counters.get(moveKey(move)) ?? 0) >= DOWN_REPEATS) continue;
    return move;
  }
  const last = facts.length - 1;
  for (let p = 0; p < last; p++) {
    const page = facts[p]!;
    if (page.overflowing) continue;
    const spare = page.spare;
    const threshold = form === "document" ? Math.max(8, Math.ceil(Math.max(0, ...page.rowHeights) / 2)) : 8;
    if (!(spare > threshold)) continue;
    const next = facts[p + 1]!.rowHeights;
    let count = 0;
    let taken = 0;
    while (count < next.length && taken + next[count]! + 6 <= spare) {
      taken += next[count]!;
      count += 1;
    }
    if (count === 0) continue;
    if (count === next.length && p + 1 === last && taken + footerSpace + 6 > spare) {
      if (form === "report") continue;
      count -= 1;
      if (count === 0) continue;
    }
    const move: LoopMove = { kind: "up", page: p, count };
    if ((counters.get(moveKey(move)) ?? 0) >= UP_REPEATS) continue;
    return move;
  }
  return null;
}

/** The pages after a move; pages left empty are dropped. */
export function applyMove<T>(pages: readonly Page<T>[], move: LoopMove): Page<T>[] {
  const next = pages.map((page) => page.slice());
  const from = next[move.page];
  if (!from) return next;
  if (move.kind === "down") {
    const moved = from.splice(from.length - move.count, move.count);
    if (move.page + 1 < next.length) next[move.page + 1]!.unshift(...moved);
    else next.push(moved);
  } else {
    const below = next[move.page + 1];
    if (!below) return next;
    from.push(...below.splice(0, move.count));
  }
  const kept = next.filter((page) => page.length > 0);
  return kept.length > 0 ? kept : [[]];
}

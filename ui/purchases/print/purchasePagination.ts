// The purchase print's own paginator: its line estimate, the shared greedy fill and footer
// rule, and the fix-up that moves one line on from a page that still overflows once drawn.
// Pure, so the page and its tests share it.
import { type Page, type PlacedRow, planPages } from "../../documents/pagination";

export interface PurchaseMetrics {
  pageHeight: number;
  headerHeight: number;
  tableHeaderHeight: number;
  rowHeight: number;
  footerHeight: number;
}

export interface LineFacts {
  lineHeight: number;
  charsPerLine: number;
}

/** A5 prints smaller: shorter lines and fewer characters a line. */
export function lineFactsFor(paper: string): LineFacts {
  return paper === "A5" ? { lineHeight: 18, charsPerLine: 30 } : { lineHeight: 20, charsPerLine: 42 };
}

/** The estimated height of a line: its description's wrapped lines, never below the base row. */
export function estimateLineHeight(descriptionLength: number, base: number, facts: LineFacts): number {
  const lines = Math.ceil(Math.max(1, descriptionLength) / facts.charsPerLine);
  return Math.max(base, lines * facts.lineHeight + 8);
}

/** The lines laid onto pages: each page's room is the page less its header and table header;
 * the last page's also less the footer. */
export function planPurchasePages<T extends { description?: string | null }>(
  lines: readonly T[],
  metrics: PurchaseMetrics,
  facts: LineFacts,
): Page<T>[] {
  const room = metrics.pageHeight - metrics.headerHeight - metrics.tableHeaderHeight;
  const placed: PlacedRow<T>[] = lines.map((row, index) => ({
    index,
    row,
    height: estimateLineHeight((row.description ?? "").length, metrics.rowHeight, facts),
  }));
  return planPages(placed, { nonFooterAvailable: room, footerAvailable: room - metrics.footerHeight });
}

export const FIX_UP_ROUNDS = 15;

export interface FixUpState {
  rounds: number;
  done: boolean;
}

export const freshFixUp = (): FixUpState => ({ rounds: 0, done: false });

/**
 * One round of the fix-up over the drawn pages, given the first page that overflows (or null).
 * The round counter belongs to the plan: the caller resets it only for a new plan (another
 * paper or purchase), never after a move of its own, so the rounds always end. A page of one
 * line has nothing to give up, which ends the fix-up too; empty pages are dropped.
 */
export function fixUpStep<T>(
  pages: readonly Page<T>[],
  overflowing: number | null,
  state: FixUpState,
): { pages: Page<T>[]; state: FixUpState } {
  const same = { pages: [...pages], state };
  if (state.done) return same;
  const page = overflowing === null ? undefined : pages[overflowing];
  if (overflowing === null || !page || state.rounds >= FIX_UP_ROUNDS || page.length <= 1) {
    return { pages: [...pages], state: { ...state, done: true } };
  }
  const moved = page[page.length - 1]!;
  const next: Page<T>[] = pages.map((p) => [...p]);
  next[overflowing] = page.slice(0, -1);
  if (overflowing + 1 < next.length) next[overflowing + 1] = [moved, ...next[overflowing + 1]!];
  else next.push([moved]);
  const kept = next.filter((p) => p.length > 0);
  return { pages: kept.length > 0 ? kept : [[]], state: { rounds: state.rounds + 1, done: false } };
}

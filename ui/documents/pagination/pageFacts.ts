// Reading a rendered page box for the correction loop. Rects are read as laid out: a box's
// hidden overflow clips what is painted, not where things stand.
import type { PageFacts } from "./correction";

function px(value: string | undefined): number {
  const n = Number.parseFloat(value ?? "");
  return Number.isFinite(n) ? n : 0;
}

function styleOf(el: Element): CSSStyleDeclaration {
  return el.ownerDocument.defaultView!.getComputedStyle(el);
}

function outerHeight(el: Element): number {
  const style = styleOf(el);
  return el.getBoundingClientRect().height + px(style.marginTop) + px(style.marginBottom);
}

export interface FactsSelectors {
  container: string;
  rows: string;
}

export function pageContent(box: Element, selectors: FactsSelectors): Element {
  return box.querySelector(selectors.container) ?? box;
}

export function pageRows(box: Element, selectors: FactsSelectors): Element[] {
  return Array.from(pageContent(box, selectors).querySelectorAll(selectors.rows));
}

function rowHeights(rows: readonly Element[]): number[] {
  return rows.map((row) => row.getBoundingClientRect().height);
}

/** The height of the blocks after the table body: those whose top lies at or below its bottom,
 * looking into at most two levels of blocks that hold the table. */
function blocksAfter(parent: Element, table: Element, tbodyBottom: number, depth: number): number {
  let total = 0;
  for (const child of Array.from(parent.children)) {
    if (child.contains(table)) {
      if (child !== table && depth < 2) total += blocksAfter(child, table, tbodyBottom, depth + 1);
      continue;
    }
    if (child.getBoundingClientRect().top >= tbodyBottom - 0.5) total += outerHeight(child);
  }
  return total;
}

/** Document form: the room between the table body and the bottom of the usable area, less what
 * follows the body; a page overflows when that room is below -2 px or its container spills. */
export function documentPageFacts(box: Element, selectors: FactsSelectors): PageFacts {
  const content = pageContent(box, selectors);
  const rows = pageRows(box, selectors);
  const boxStyle = styleOf(box);
  const contentStyle = styleOf(content);
  const usableBottom =
    box.getBoundingClientRect().bottom - px(boxStyle.paddingBottom) - px(contentStyle.paddingBottom) - px(contentStyle.borderBottomWidth);
  const tbody = rows[0]?.closest("tbody") ?? content.querySelector("tbody");
  const table = tbody?.closest("table") ?? null;
  let spare: number;
  if (tbody && table) {
    const tbodyBottom = tbody.getBoundingClientRect().bottom;
    const tfoot = table.querySelector("tfoot");
    spare = usableBottom - tbodyBottom - blocksAfter(content, table, tbodyBottom, 0) - (tfoot ? outerHeight(tfoot) : 0);
  } else {
    spare = usableBottom - content.getBoundingClientRect().bottom;
  }
  const containerOverflow = content.scrollHeight - content.clientHeight;
  const overflow = Math.max(-spare, containerOverflow);
  return { rowHeights: rowHeights(rows), spare, overflow, overflowing: spare < -2 || containerOverflow > 2 };
}

/** Report form: the container against the usable height (the measured inner height, else the
 * box's own height inside its padding). */
export function reportPageFacts(box: Element, selectors: FactsSelectors, pageInner: number): PageFacts {
  const content = pageContent(box, selectors);
  const rows = pageRows(box, selectors);
  const boxStyle = styleOf(box);
  const usable = pageInner > 0 ? pageInner : box.getBoundingClientRect().height - px(boxStyle.paddingTop) - px(boxStyle.paddingBottom);
  const height = content.getBoundingClientRect().height;
  const overflow = height - usable;
  return { rowHeights: rowHeights(rows), spare: usable - height, overflow, overflowing: overflow > 2 };
}

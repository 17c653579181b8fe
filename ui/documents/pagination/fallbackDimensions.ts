// Dimensions for a page that could not be measured: taken from the paper's size and the
// kinds' default heights, so a long table still breaks into pages (the correction loop then
// fixes what the guess got wrong) instead of running on as one endless page.
import { PAGE_BOX_MM, type SheetPaper } from "../print/paperSizes";
import type { PageDimensions, RowKindDefaults } from "./types";

export const CSS_PX_PER_MM = 96 / 25.4;

/** Shares of the page assumed for the header block and for the footer when nothing could be
 * measured: deliberately generous, rows that would still fit are pulled up by the loop. */
const HEADER_SHARE = 0.3;
const FOOTER_SHARE = 0.25;

export function fallbackDimensions(paper: SheetPaper, defaults: Readonly<Record<string, RowKindDefaults>>): PageDimensions {
  const size = PAGE_BOX_MM[paper] ?? PAGE_BOX_MM.A4;
  const pageInner = Math.floor(size.heightMm * CSS_PX_PER_MM);
  const nonFooterAvailable = Math.max(60, Math.floor(pageInner * (1 - HEADER_SHARE)));
  const footerHeight = Math.floor(pageInner * FOOTER_SHARE);
  const rowHeights: Record<string, number> = {};
  const charsPerLine: Record<string, number> = {};
  for (const [kind, value] of Object.entries(defaults)) {
    rowHeights[kind] = value.base;
    charsPerLine[kind] = value.charsPerLine;
  }
  return {
    failed: true,
    pageInner,
    nonFooterAvailable,
    footerAvailable: Math.max(60, nonFooterAvailable - footerHeight),
    footerHeight,
    rowHeights,
    charsPerLine,
  };
}

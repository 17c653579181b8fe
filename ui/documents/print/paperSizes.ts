// Paper values of the printed documents and what each one means for the page box and the
// print page rule.
import type { PaperSize } from "../PaperSizeSelector";

export type { PaperSize };

/** The sheets with a fixed height; "A5L" is A5 turned on its side (sheets only). */
export type SheetPaper = "A4" | "A5" | "A5L";

/** Every paper a page box can take: the sheets and the two thermal rolls. */
export type PageBoxPaper = SheetPaper | "80mm" | "58mm";

export interface BoxSizeMm {
  widthMm: number;
  heightMm: number;
}

export const PAGE_BOX_MM: Readonly<Record<SheetPaper, Readonly<BoxSizeMm>>> = Object.freeze({
  A4: Object.freeze({ widthMm: 210, heightMm: 297 }),
  A5: Object.freeze({ widthMm: 148, heightMm: 210 }),
  A5L: Object.freeze({ widthMm: 210, heightMm: 148 }),
});

const ROLL_CONTENT_MM: Readonly<Record<string, number>> = Object.freeze({ "80mm": 72, "58mm": 48 });

export function isThermalPaperSize(paper: unknown): paper is "80mm" | "58mm" {
  return paper === "80mm" || paper === "58mm";
}

/** The printable width of a roll in millimetres; null for a sheet. */
export function getThermalContentWidthMm(paper: unknown): number | null {
  return isThermalPaperSize(paper) ? ROLL_CONTENT_MM[paper] : null;
}

/** The size of the print page rule: rolls are their content width with an automatic height;
 * anything unknown prints as A4. */
export function getPageSizeCss(paper: unknown): string {
  const roll = getThermalContentWidthMm(paper);
  if (roll !== null) return `${roll}mm auto`;
  return paper === "A5" ? "A5" : "A4";
}

export function isSheetPaper(paper: unknown): paper is SheetPaper {
  return paper === "A4" || paper === "A5" || paper === "A5L";
}

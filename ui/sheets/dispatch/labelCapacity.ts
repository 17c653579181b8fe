// How many item rows each page of a dispatch note holds, worked out in millimetres from the
// options (0.3528 mm to the point), and the rows laid out on pages.
import { type DispatchLabelOptions, effectiveLayout, getLabelPaper, labelModeOf, warningText } from "./labelOptions";

export const MM_PER_PT = 0.3528;

/** The header's, the footer's and the margins' share of the paper's height. */
const HEADER_MM = 34;
const FOOTER_MM = 20;
const MARGINS_MM = 8;
const TABLE_HEAD_MM = 8;
const PAGE_LINE_MM = 10;
const PARCEL_MM = 9;
const PARTIES_SPLIT_MM = 44;
const PARTIES_STACKED_MM = 88;

export interface LabelCapacity {
  rowMm: number;
  firstPage: number;
  nextPages: number;
}

export type CapacityOptions = Pick<
  DispatchLabelOptions,
  "paperMode" | "mode" | "layout" | "fontSize" | "rowMinHeight" | "showParcel" | "handling"
>;

/** The height of one row, the room for the warning, and the rows the first and later pages hold. */
export function computeLabelCapacity(options: CapacityOptions): LabelCapacity {
  const rowMm = Math.max(options.rowMinHeight, MM_PER_PT * options.fontSize * 1.6 + 1);
  const usable = getLabelPaper(options.paperMode).heightMm - HEADER_MM - FOOTER_MM - MARGINS_MM;
  const parties =
    labelModeOf(options.mode) === "label" ? 0 : effectiveLayout(options) === "stacked" ? PARTIES_STACKED_MM : PARTIES_SPLIT_MM;
  const warning = options.handling.enabled && warningText(options.handling) !== "" ? MM_PER_PT * options.handling.fontSize * 1.4 + 6 : 0;
  const parcel = options.showParcel ? PARCEL_MM : 0;
  return {
    rowMm,
    firstPage: Math.max(1, Math.floor((usable - parties - warning - parcel - TABLE_HEAD_MM) / rowMm)),
    nextPages: Math.max(1, Math.floor((usable - PAGE_LINE_MM - TABLE_HEAD_MM) / rowMm)),
  };
}

export interface LabelRow {
  id: string;
  name: string;
  quantity: string;
}

export interface NumberedRow extends LabelRow {
  /** The row's number among the filled rows, from 1. */
  number: number;
}

export interface LabelPagination {
  pages: NumberedRow[][];
  totalRows: number;
  firstPage: number;
  nextPages: number;
}

/** The rows with a name or a quantity, numbered from 1 in order. */
export function filledRows(rows: readonly LabelRow[]): NumberedRow[] {
  return rows
    .filter((row) => (row.name ?? "").trim() !== "" || (row.quantity ?? "").trim() !== "")
    .map((row, i) => ({ ...row, number: i + 1 }));
}

/** The filled rows on pages: the first page takes `firstPage` of them, every further page the
 * next `nextPages`; without rows, one empty page. A postal label is always one page. */
export function paginateLabelRows(rows: readonly LabelRow[], options: CapacityOptions): LabelPagination {
  const { firstPage, nextPages } = computeLabelCapacity(options);
  const filled = filledRows(rows);
  if (labelModeOf(options.mode) === "label" || filled.length === 0) {
    return { pages: [[]], totalRows: filled.length, firstPage, nextPages };
  }
  const pages: NumberedRow[][] = [filled.slice(0, firstPage)];
  for (let start = firstPage; start < filled.length; start += nextPages) pages.push(filled.slice(start, start + nextPages));
  return { pages, totalRows: filled.length, firstPage, nextPages };
}

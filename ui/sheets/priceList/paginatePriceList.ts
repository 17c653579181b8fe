// How many rows a price-list page holds and which rows go on which page. Lengths are in
// millimetres, at 0.3528 mm to the point. The capacity is where the pages start; rows that wrap
// then move on by their measured height (useMeasuredPages).
import type { PriceListOptions } from "./priceListOptions";
import { type PriceListRow, type PrintedRow, printedRows } from "./priceListRows";

export const MM_PER_PT = 0.3528;
export const A4_HEIGHT_MM = 297;
export const BAND_MM = 34;
/** What the capacity leaves off the page besides the band and the validity line: the table's
 * head and padding, the footer and the margins. */
const RESERVED_MM = 8 + 12 + 8;
const LINE_FACTOR = 1.6;
const MIN_PER_COLUMN = 4;

type LayoutOptions = Pick<PriceListOptions, "fontSize" | "rowMinHeight" | "twoColumns" | "validity">;

/** The height of one table row. */
export function rowHeightMm(options: Pick<PriceListOptions, "fontSize" | "rowMinHeight">): number {
  return Math.max(options.rowMinHeight, MM_PER_PT * options.fontSize * LINE_FACTOR + 1);
}

/** The height of the validity line with its space above and below; 0 when it is off. */
export function validityLineMm(validity: PriceListOptions["validity"]): number {
  return validity.enabled ? MM_PER_PT * validity.fontSize * LINE_FACTOR + 4 : 0;
}

export function rowsPerColumn(options: LayoutOptions): number {
  const free = A4_HEIGHT_MM - BAND_MM - RESERVED_MM - validityLineMm(options.validity);
  return Math.max(MIN_PER_COLUMN, Math.floor(free / rowHeightMm(options)));
}

export interface PriceListPagination {
  /** The rows of each page; no rows gives no page (the sheet draws one empty page). */
  pages: PrintedRow[][];
  perColumn: number;
  perPage: number;
  /** True when the pages use two tables side by side. */
  twoColumns: boolean;
  totalRows: number;
}

export function paginatePriceList(rows: readonly PriceListRow[], options: LayoutOptions): PriceListPagination {
  const printed = printedRows(rows);
  const perColumn = rowsPerColumn(options);
  const twoColumns = options.twoColumns && printed.length > perColumn;
  const perPage = twoColumns ? 2 * perColumn : perColumn;
  const pages: PrintedRow[][] = [];
  for (let start = 0; start < printed.length; start += perPage) pages.push(printed.slice(start, start + perPage));
  return { pages, perColumn, perPage, twoColumns, totalRows: printed.length };
}

/** The tables of one page: in two-column use the first holds ceil(n / 2) rows and the second
 * the rest, an empty second table left out; otherwise one table. */
export function pageTables(rows: readonly PrintedRow[], twoColumns: boolean): PrintedRow[][] {
  if (!twoColumns) return [rows.slice()];
  const half = Math.ceil(rows.length / 2);
  const second = rows.slice(half);
  return second.length > 0 ? [rows.slice(0, half), second] : [rows.slice(0, half)];
}

// The shapes the pagination shares between its plan, its estimates and its hooks. Heights are
// CSS pixels.

/** What the measuring of one page gives: the room for rows, with and without the footer, and
 * the row kinds' base heights and characters per line. */
export interface PageDimensions {
  /** True when the page could not be measured and these are worked out from the paper. */
  failed: boolean;
  pageInner: number;
  nonFooterAvailable: number;
  footerAvailable: number;
  footerHeight: number;
  rowHeights: Readonly<Record<string, number>>;
  charsPerLine: Readonly<Record<string, number>>;
  lineHeight?: number;
  paymentsHeight?: number;
  tfootHeight?: number;
  tableHeaderHeight?: number;
  aboveTbody?: number;
}

/** One source row placed on a page: its index in the source, its estimate and the row. */
export interface PlacedRow<T> {
  index: number;
  height: number;
  row: T;
}

export type Page<T> = PlacedRow<T>[];

/** The defaults of one row kind, used until (or when) it cannot be measured. */
export interface RowKindDefaults {
  base: number;
  charsPerLine: number;
}

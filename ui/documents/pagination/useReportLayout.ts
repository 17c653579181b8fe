// The report form (statements, the balances report, the journal): one measurement of the
// rendered sample page, a plan over the report's rows, and the correction loop on the boxes.
// Each report page configures it from its own row kinds, defaults, sample text and key.
import { useMemo } from "react";
import { estimateReportRow } from "./estimates";
import { fallbackDimensions } from "./fallbackDimensions";
import { measureReportPage } from "./measurePage";
import type { Page, PageDimensions, RowKindDefaults } from "./types";
import { useLayoutEngine } from "./useLayoutEngine";

export interface ReportLayoutConfig {
  /** Row kinds by their row marker ("party-row", "bank-row" …) with their defaults. */
  defaults: Readonly<Record<string, RowKindDefaults>>;
  sampleText: string;
}

export interface ReportRow {
  kind: string;
  /** The text whose wrapping sets the row's height; none for a fixed-height row. */
  text?: string | null;
  key: string;
}

export interface ReportLayoutOptions<R extends ReportRow> {
  config: ReportLayoutConfig;
  /** The element that holds the page boxes (`data-layout="page"`). */
  container: HTMLElement | null;
  /** The page's images (the business logo) are resolved. */
  ready?: boolean;
  /** The page's inputs (switches, data version): a change measures again. */
  cacheKey: string;
  /** The rows in print order; keep the array stable between renders. */
  rows: readonly R[];
  containerSelector?: string;
  rowSelector?: string;
}

export interface ReportLayout<R> {
  pages: Page<R>[];
  dimensions: PageDimensions | null;
  isMeasuring: boolean;
  isMeasurement: boolean;
  overflowingPages: number[];
  steps: number;
}

export function useReportLayout<R extends ReportRow>(options: ReportLayoutOptions<R>): ReportLayout<R> {
  const { config } = options;
  const selectors = useMemo(
    () => ({ container: options.containerSelector ?? '[data-layout="container"]', rows: options.rowSelector ?? "tbody tr" }),
    [options.containerSelector, options.rowSelector],
  );
  return useLayoutEngine<R>({
    form: "report",
    container: options.container,
    pageSelector: '[data-layout="page"]',
    selectors,
    ready: options.ready ?? true,
    measureKey: options.cacheKey,
    source: options.rows,
    keyOf: (row) => row.key,
    estimate: (row, dims) => estimateReportRow(row.kind, row.text, dims, config.defaults),
    measure: (container) => measureReportPage(container, config),
    // Reports measure once; a page without its samples or boxes takes the paper's dimensions.
    attempts: 1,
    fallback: () => fallbackDimensions("A4", config.defaults),
    footerSpace: (dims) => dims.footerHeight,
  });
}

// The document form: a printed document (the invoice's main pages, its instalment pages) cut
// into page boxes by measured sizes, then corrected on the rendered boxes.
import { useMemo } from "react";
import type { SheetPaper } from "../print/paperSizes";
import { fallbackDimensions } from "./fallbackDimensions";
import type { Page, PageDimensions, RowKindDefaults } from "./types";
import { useLayoutEngine } from "./useLayoutEngine";

export interface PagedLayoutOptions<T> {
  container: HTMLElement | null;
  /** The attribute that marks this document's page boxes, such as "data-main-page". */
  pageAttribute: string;
  containerSelector?: string;
  rowSelector?: string;
  ready?: boolean;
  cacheKey?: string;
  source: readonly T[];
  /** The row's identity, so other rows of the same count are planned afresh. */
  rowKey: (row: T, index: number) => string;
  estimate: (row: T, dims: PageDimensions, index: number) => number;
  measure: (container: HTMLElement) => PageDimensions | null | undefined;
  /** The paper and the kinds' defaults, for dimensions when measuring fails. */
  paper: SheetPaper;
  defaults: Readonly<Record<string, RowKindDefaults>>;
}

export interface PagedLayout<T> {
  pages: Page<T>[];
  dimensions: PageDimensions | null;
  isMeasuring: boolean;
  isMeasurement: boolean;
  overflowingPages: number[];
  steps: number;
}

const MEASURE_ATTEMPTS = 4;

export function usePagedLayout<T>(options: PagedLayoutOptions<T>): PagedLayout<T> {
  const { paper, defaults, measure } = options;
  const selectors = useMemo(
    () => ({ container: options.containerSelector ?? '[data-layout="container"]', rows: options.rowSelector ?? "tbody tr" }),
    [options.containerSelector, options.rowSelector],
  );
  return useLayoutEngine<T>({
    form: "document",
    container: options.container,
    pageSelector: `[${options.pageAttribute}]`,
    selectors,
    ready: options.ready ?? true,
    measureKey: options.cacheKey ?? "default",
    source: options.source,
    keyOf: options.rowKey,
    estimate: options.estimate,
    measure: (container) => measure(container) ?? null,
    attempts: MEASURE_ATTEMPTS,
    fallback: () => fallbackDimensions(paper, defaults),
    footerSpace: (dims) => dims.footerHeight + (dims.paymentsHeight ?? 0) + (dims.tfootHeight ?? 0),
  });
}

// Measuring a page that renders its sample rows: the room for rows in the document form (the
// invoice's geometry) and in the report form, and each row kind's base height and characters
// per line from its sample row's marked cell.
import { measureCharsPerLine } from "./charsPerLine";
import type { PageDimensions, RowKindDefaults } from "./types";

function px(value: string | undefined): number {
  const n = Number.parseFloat(value ?? "");
  return Number.isFinite(n) ? n : 0;
}

function styleOf(el: Element): CSSStyleDeclaration {
  return el.ownerDocument.defaultView!.getComputedStyle(el);
}

function height(el: Element | null | undefined): number {
  return el ? el.getBoundingClientRect().height : 0;
}

export interface SampleKinds {
  defaults: Readonly<Record<string, RowKindDefaults>>;
  sampleText: string;
}

/** Base heights and characters per line of the sample rows marked `data-layout="<kind>"`;
 * a missing sample keeps its kind's defaults. */
export function measureSamples(
  scope: Element,
  kinds: SampleKinds,
): Pick<PageDimensions, "rowHeights" | "charsPerLine"> & { lineHeight?: number } {
  const rowHeights: Record<string, number> = {};
  const charsPerLine: Record<string, number> = {};
  let lineHeight: number | undefined;
  for (const [kind, fallback] of Object.entries(kinds.defaults)) {
    const sample = scope.querySelector(`[data-layout="${kind}"]`);
    const measuredHeight = height(sample);
    rowHeights[kind] = measuredHeight > 0 ? measuredHeight : fallback.base;
    const cell = sample?.querySelector<HTMLElement>("[data-measure-cell]");
    const chars = cell ? measureCharsPerLine(cell, kinds.sampleText) : null;
    charsPerLine[kind] = chars ?? fallback.charsPerLine;
    if (cell && lineHeight === undefined) {
      const style = styleOf(cell);
      const lh = px(style.lineHeight);
      lineHeight = lh > 0 ? lh : px(style.fontSize) * 1.5 || undefined;
    }
  }
  return { rowHeights, charsPerLine, lineHeight };
}

export interface DocumentMeasureOptions extends SampleKinds {
  /** Selects the first page box inside the container. */
  pageSelector: string;
  containerSelector?: string;
  /** Fixed heights of the payment rows and table footer, when the page has them. */
  paymentsHeight?: number;
}

/** The document form's geometry; nothing while the page box or its table is not there yet. */
export function measureDocumentPage(container: Element, options: DocumentMeasureOptions): PageDimensions | null {
  const box = container.querySelector(options.pageSelector);
  if (!box) return null;
  const content = box.querySelector(options.containerSelector ?? '[data-layout="container"]');
  const table = content?.querySelector('[data-layout="table"]') ?? content?.querySelector("table");
  if (!content || !table) return null;
  const boxStyle = styleOf(box);
  const contentStyle = styleOf(content);
  const inner = height(box) - px(boxStyle.paddingTop) - px(boxStyle.paddingBottom);
  if (!(inner > 0)) return null;
  const contentTop = content.getBoundingClientRect().top + px(contentStyle.borderTopWidth) + px(contentStyle.paddingTop);
  const tableHeaderHeight = height(table.querySelector('[data-layout="table-header"]') ?? table.querySelector("thead"));
  const aboveTbody = table.getBoundingClientRect().top - contentTop + tableHeaderHeight;
  const usable = Math.max(40, inner - px(contentStyle.marginTop) - px(contentStyle.marginBottom));
  const nonFooterAvailable = Math.max(60, usable - aboveTbody);
  const footer = content.querySelector('[data-layout="footer"]');
  const footerHeight = footer ? height(footer) + 8 : 0;
  const tfootHeight = height(table.querySelector("tfoot"));
  const paymentsHeight = options.paymentsHeight ?? 0;
  const samples = measureSamples(content, options);
  return {
    failed: false,
    pageInner: inner,
    nonFooterAvailable,
    footerAvailable: Math.max(60, nonFooterAvailable - footerHeight - paymentsHeight - tfootHeight),
    footerHeight,
    rowHeights: samples.rowHeights,
    charsPerLine: samples.charsPerLine,
    lineHeight: samples.lineHeight ?? 16,
    paymentsHeight,
    tfootHeight,
    tableHeaderHeight,
    aboveTbody,
  };
}

/** The report form's geometry; nothing when the page box or its container is missing. */
export function measureReportPage(container: Element, kinds: SampleKinds): PageDimensions | null {
  const box = container.querySelector('[data-layout="page"]');
  const content = box?.querySelector('[data-layout="container"]');
  if (!box || !content) return null;
  const boxStyle = styleOf(box);
  const inner = height(box) - px(boxStyle.paddingTop) - px(boxStyle.paddingBottom);
  if (!(inner > 0)) return null;
  const wrapper = content.querySelector('[data-layout="table-wrapper"]');
  const tableHeaderHeight = height(content.querySelector('[data-layout="table-header"]'));
  const around = Math.max(0, height(content) - (wrapper ? wrapper.scrollHeight : 0));
  const footerAvailable = Math.max(80, inner - around - tableHeaderHeight);
  const footerHeight = content.querySelector('[data-layout="footer"]')?.scrollHeight ?? 0;
  const samples = measureSamples(content, kinds);
  return {
    failed: false,
    pageInner: inner,
    nonFooterAvailable: footerAvailable + footerHeight,
    footerAvailable,
    footerHeight,
    rowHeights: samples.rowHeights,
    charsPerLine: samples.charsPerLine,
    tableHeaderHeight,
  };
}

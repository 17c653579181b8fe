// The invoice's page plan: the main rows and the instalment rows, each cut into page boxes by
// the measured pagination, measured again whenever template, paper or an option changes.
import { useCallback, useMemo } from "react";
import type { Invoice } from "../../data/invoices";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import {
  INVOICE_INSTALMENT_DEFAULTS,
  INVOICE_MAIN_DEFAULTS,
  INVOICE_SAMPLE_TEXT,
  instalmentCacheKey,
  invoiceCacheKey,
  measureDocumentPage,
  type Page,
  type PageDimensions,
  usePagedLayout,
} from "../../documents/pagination";
import { isSheetPaper, type SheetPaper } from "../../documents/print";
import type { InstallmentPageRow, TemplateRow } from "../templates";
import { estimateInstalmentRow, estimateMainRow, instalmentRowKey, instalmentRowsOf, mainRowKey, mainRowsOf } from "./printRows";

export const MAIN_PAGE_ATTRIBUTE = "data-main-page";
export const INSTALMENT_PAGE_ATTRIBUTE = "data-inst-page";
const MAIN_ROW_SELECTOR = 'tbody tr[data-layout="row"]';
const INSTALMENT_CONTAINER = '[data-layout="inst-container"]';

function heightOf(scope: Element, selector: string): number | null {
  const el = scope.querySelector(selector);
  const h = el ? el.getBoundingClientRect().height : 0;
  return h > 0 ? h : null;
}

/** The main page's geometry; the payment sample row is measured under its own marker. */
function measureMain(container: HTMLElement): PageDimensions | null {
  const dims = measureDocumentPage(container, {
    pageSelector: `[${MAIN_PAGE_ATTRIBUTE}]`,
    defaults: INVOICE_MAIN_DEFAULTS,
    sampleText: INVOICE_SAMPLE_TEXT,
  });
  if (!dims) return null;
  const page = container.querySelector(`[${MAIN_PAGE_ATTRIBUTE}]`);
  const payment = page ? heightOf(page, '[data-layout="payment-sample"]') : null;
  return payment === null ? dims : { ...dims, rowHeights: { ...dims.rowHeights, "payment-row": payment } };
}

function measureInstalments(container: HTMLElement): PageDimensions | null {
  return measureDocumentPage(container, {
    pageSelector: `[${INSTALMENT_PAGE_ATTRIBUTE}]`,
    containerSelector: INSTALMENT_CONTAINER,
    defaults: INVOICE_INSTALMENT_DEFAULTS,
    sampleText: INVOICE_SAMPLE_TEXT,
  });
}

export interface InvoicePages {
  mainPages: Page<TemplateRow>[];
  instalmentPages: Page<InstallmentPageRow>[];
  /** Sample rows are drawn instead of the invoice's (main or instalment pages). */
  mainMeasurement: boolean;
  instalmentMeasurement: boolean;
  hasInstalmentPages: boolean;
  isMeasuring: boolean;
  overflowingPages: number[];
  steps: number;
}

export function useInvoicePages(
  container: HTMLElement | null,
  invoice: Invoice | null,
  templateId: string,
  paperSize: string,
  options: DisplayOptions,
  ready: boolean,
): InvoicePages {
  const sheet = isSheetPaper(paperSize);
  const paper: SheetPaper = paperSize === "A5" ? "A5" : "A4";
  const mainRows = useMemo(() => (invoice ? mainRowsOf(invoice, options) : []), [invoice, options]);
  const instRows = useMemo(() => (invoice ? instalmentRowsOf(invoice, options, paperSize) : []), [invoice, options, paperSize]);
  const mainKey = invoiceCacheKey(templateId, paperSize, options);
  const hasInstalmentPages = instRows.length > 0;

  const estimateMain = useCallback((row: TemplateRow, dims: PageDimensions) => estimateMainRow(row, dims, options), [options]);

  const main = usePagedLayout<TemplateRow>({
    container,
    pageAttribute: MAIN_PAGE_ATTRIBUTE,
    rowSelector: MAIN_ROW_SELECTOR,
    ready: ready && sheet && invoice !== null,
    cacheKey: mainKey,
    source: mainRows,
    rowKey: mainRowKey,
    estimate: estimateMain,
    measure: measureMain,
    paper,
    defaults: INVOICE_MAIN_DEFAULTS,
  });
  const inst = usePagedLayout<InstallmentPageRow>({
    container,
    pageAttribute: INSTALMENT_PAGE_ATTRIBUTE,
    containerSelector: INSTALMENT_CONTAINER,
    ready: ready && hasInstalmentPages,
    cacheKey: instalmentCacheKey(mainKey),
    source: instRows,
    rowKey: instalmentRowKey,
    estimate: estimateInstalmentRow,
    measure: measureInstalments,
    paper,
    defaults: INVOICE_INSTALMENT_DEFAULTS,
  });

  const mainMeasuring = sheet && invoice !== null && main.isMeasuring;
  const instMeasuring = hasInstalmentPages && inst.isMeasuring;
  return {
    mainPages: main.pages,
    instalmentPages: hasInstalmentPages ? inst.pages : [],
    mainMeasurement: main.isMeasurement,
    instalmentMeasurement: inst.isMeasurement,
    hasInstalmentPages,
    isMeasuring: !ready || mainMeasuring || instMeasuring,
    overflowingPages: [...main.overflowingPages, ...(hasInstalmentPages ? inst.overflowingPages.map((i) => main.pages.length + i) : [])],
    steps: main.steps + (hasInstalmentPages ? inst.steps : 0),
  };
}

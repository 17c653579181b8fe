// One generated document through the document form: page boxes of its paper, a header and a
// table header on every page, the footer on the last; each row carries its printed number.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { toPersianNumber } from "../../data/format";
import {
  estimateInvoiceItem,
  INVOICE_MAIN_DEFAULTS,
  INVOICE_SAMPLE_TEXT,
  measureDocumentPage,
  usePagedLayout,
  type PageDimensions,
} from "../../documents/pagination";
import { PageBox, PageColumn, useDownloadAndPrint } from "../../documents/print";
import type { CheckDocument, CheckRow } from "./generateDocuments";

export interface SettledLayout {
  pages: number;
  steps: number;
  ms: number;
  overflowingPages: number[];
}

const MAIN_ROWS = 'tbody tr[data-layout="row"]';
const NO_SAVE_STEP = async () => {};

function estimate(row: CheckRow, dims: PageDimensions): number {
  if (row.tallPx !== undefined) return row.tallPx;
  const base = dims.rowHeights.row ?? INVOICE_MAIN_DEFAULTS.row!.base;
  const chars = dims.charsPerLine.row ?? INVOICE_MAIN_DEFAULTS.row!.charsPerLine;
  return estimateInvoiceItem({ description: row.text }, base, dims.lineHeight ?? 16, chars, false);
}

function measure(container: HTMLElement): PageDimensions | null {
  return measureDocumentPage(container, {
    pageSelector: "[data-main-page]",
    defaults: INVOICE_MAIN_DEFAULTS,
    sampleText: INVOICE_SAMPLE_TEXT,
  });
}

function Row({ number, text, tallPx, sample }: { number: number; text: string; tallPx?: number; sample?: boolean }) {
  return (
    <tr data-layout="row" data-row-number={sample ? undefined : number} style={tallPx ? { height: `${tallPx}px` } : undefined}>
      <td className="border border-gray-400 px-1 text-center align-top">{toPersianNumber(number)}</td>
      <td className="border border-gray-400 px-2 align-top" data-measure-cell>
        {text}
      </td>
    </tr>
  );
}

export type MeasureMode = "normal" | "fail" | "nosamples";

const NEVER_MEASURED = () => null;

export function PagedDocumentCheck({
  doc,
  mode,
  onSettled,
}: {
  doc: CheckDocument;
  mode: MeasureMode;
  onSettled: (id: string, result: SettledLayout) => void;
}) {
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const startedAt = useRef(performance.now());
  const layout = usePagedLayout<CheckRow>({
    container,
    pageAttribute: "data-main-page",
    rowSelector: MAIN_ROWS,
    cacheKey: doc.id,
    source: doc.rows,
    rowKey: (row) => row.key,
    estimate,
    measure: mode === "fail" ? NEVER_MEASURED : measure,
    paper: doc.paper,
    defaults: INVOICE_MAIN_DEFAULTS,
  });
  const { isMeasuring, isMeasurement, pages, overflowingPages, steps, dimensions } = layout;
  const named = useMemo(() => ({ invoiceNumber: doc.id }), [doc.id]);
  const exporter = useDownloadAndPrint({
    invoiceData: named,
    contentRef,
    saveDisplayOptionsToInvoice: NO_SAVE_STEP,
    paperSize: doc.paper,
    isMeasuring,
  });

  useEffect(() => {
    if (isMeasuring) return;
    onSettled(doc.id, { pages: pages.length, steps, ms: performance.now() - startedAt.current, overflowingPages });
  }, [isMeasuring, doc.id, pages.length, steps, overflowingPages, onSettled]);

  const shown: { rows: CheckRow[]; sample: boolean }[] = isMeasurement
    ? [{ rows: mode === "nosamples" ? [] : [{ key: "sample", number: 1, text: INVOICE_SAMPLE_TEXT }], sample: true }]
    : pages.map((page) => ({ rows: page.map((placed) => placed.row), sample: false }));
  const overflowing = new Set(overflowingPages);

  const attach = useCallback((el: HTMLDivElement | null) => {
    contentRef.current = el;
    setContainer(el);
  }, []);

  return (
    <section
      ref={attach}
      data-testid="paged-document"
      data-doc-id={doc.id}
      data-paper={doc.paper}
      data-row-count={doc.rows.length}
      data-measuring={isMeasuring ? "true" : "false"}
      data-steps={steps}
      data-measured={dimensions ? (dimensions.failed ? "fallback" : "measured") : ""}
      data-row-base={dimensions?.rowHeights.row ?? ""}
      data-overflowing-pages={overflowingPages.join(",")}
    >
      <button
        type="button"
        data-testid={`pdf-${doc.id}`}
        className="mb-2 rounded border bg-white px-3 py-1 text-sm text-black disabled:opacity-50"
        disabled={!exporter.canExport}
        onClick={() => void exporter.handleDownloadPDF()}
      >
        PDF
      </button>
      <PageColumn>
        {shown.map((page, p) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
          <PageBox key={p} paper={doc.paper} index={p} layout>
            <div
              data-main-page=""
              className="box-border h-full p-[8mm] text-black"
              data-reported-overflow={overflowing.has(p) ? "true" : "false"}
            >
              <div data-layout="container">
                <header data-layout="header" className="mb-3 flex justify-between border-b pb-2 text-sm">
                  <strong>سند {toPersianNumber(doc.id.replace("doc-", ""))}</strong>
                  <span>
                    صفحهٔ {toPersianNumber(p + 1)} از {toPersianNumber(shown.length)}
                  </span>
                </header>
                <table data-layout="table" className="w-full table-fixed border-collapse text-sm">
                  <colgroup>
                    <col style={{ width: "3rem" }} />
                    <col />
                  </colgroup>
                  <thead data-layout="table-header">
                    <tr className="bg-gray-100">
                      <th className="border border-gray-400 px-1">ردیف</th>
                      <th className="border border-gray-400 px-2">شرح کالا</th>
                    </tr>
                  </thead>
                  <tbody>
                    {page.rows.map((row) => (
                      <Row key={row.key} number={row.number} text={row.text} tallPx={row.tallPx} sample={page.sample} />
                    ))}
                  </tbody>
                </table>
                {(page.sample || p === shown.length - 1) && (
                  <footer data-layout="footer" className="mt-4 flex h-[120px] items-start justify-between border-t pt-2 text-sm">
                    <span>جمع کل: {toPersianNumber(doc.rows.length)} ردیف</span>
                    <span>مهر و امضای فروشنده</span>
                  </footer>
                )}
              </div>
            </div>
          </PageBox>
        ))}
      </PageColumn>
    </section>
  );
}

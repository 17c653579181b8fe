// Print, PDF and PNG (ZIP for several pages) of the documents and reports.
import { type RefObject, useCallback } from "react";
import { toast } from "sonner";
import { documentNumberOf, fileStem, type NamedDocument } from "./documentNaming";
import { buildImages, buildPdf, type PdfLayout } from "./exportFiles";
import { runBoxExport } from "./exportRun";
import { checkBeforePrint, reportFailure, sleep } from "./exportSteps";
import { getPageSizeCss, getThermalContentWidthMm } from "./paperSizes";
import { printElement } from "./printPage";
import { documentPrintCss } from "./printStyles";
import { saveImages, savePdf } from "./saveExports";
import { PRINT_TEXTS } from "./texts";
import { type ExportProgress, useExportGate } from "./useExportGate";

export const PRINT_DELAY_MS = 300;
export const EXPORT_SETTLE_MS = 800;

export interface DownloadAndPrintOptions {
  /** The document, or for a report an object with an `invoiceNumber` used for naming; null
   * when nothing is selected. */
  invoiceData: NamedDocument | null | undefined;
  contentRef: RefObject<HTMLElement | null>;
  /** Awaited before every print or export (the print page stores its display options). */
  saveDisplayOptionsToInvoice: () => Promise<unknown>;
  paperSize: string;
  entityLabel?: string;
  filePrefix?: string;
  /** True while the measured pagination is still placing rows: nothing starts until it ends. */
  isMeasuring?: boolean;
  /** Reports print on A4 portrait. */
  report?: boolean;
}

export interface DownloadAndPrint {
  isExporting: boolean;
  /** False while measuring or while a PDF or PNG export runs. */
  canExport: boolean;
  progress: ExportProgress | null;
  handlePrint: () => Promise<void>;
  handleDownloadPDF: () => Promise<void>;
  handleDownloadPNG: () => Promise<void>;
}

/** A4 and A5 pages take their paper's name; a roll's pages are its content width wide and as
 * tall as each bitmap. Document PDFs are portrait. */
export function documentPdfLayout(paperSize: string): PdfLayout {
  const roll = getThermalContentWidthMm(paperSize);
  if (roll !== null) return { kind: "roll", widthMm: roll };
  return { kind: "sheet", format: paperSize === "A5" ? "a5" : "a4", orientation: "portrait" };
}

export function useDownloadAndPrint({
  invoiceData,
  contentRef,
  saveDisplayOptionsToInvoice,
  paperSize,
  entityLabel = "فاکتور",
  filePrefix = "invoice",
  isMeasuring = false,
  report = false,
}: DownloadAndPrintOptions): DownloadAndPrint {
  const gate = useExportGate(isMeasuring);
  const { runOnce, waitForLayout } = gate;
  const number = documentNumberOf(invoiceData);
  const stem = fileStem(filePrefix, number);

  const handlePrint = useCallback(async () => {
    if (!invoiceData) {
      toast.error(PRINT_TEXTS.chooseDocument(entityLabel));
      return;
    }
    await runOnce(async () => {
      try {
        await saveDisplayOptionsToInvoice();
        await sleep(PRINT_DELAY_MS);
        await waitForLayout();
        const root = contentRef.current;
        if (!root) return;
        await checkBeforePrint(root);
        const size = report ? "A4 portrait" : getPageSizeCss(paperSize);
        await printElement(root, documentPrintCss(paperSize, { report }), size, `${entityLabel}-${number}`);
      } catch (err) {
        reportFailure(err, "");
      }
    });
  }, [invoiceData, entityLabel, runOnce, saveDisplayOptionsToInvoice, waitForLayout, contentRef, paperSize, report, number]);

  const exportFile = useCallback(
    async (failurePrefix: string, build: Parameters<typeof runBoxExport>[1]["build"]) => {
      if (!invoiceData || !contentRef.current) {
        toast.error(PRINT_TEXTS.chooseDocument(entityLabel));
        return;
      }
      await runOnce(() =>
        runBoxExport(gate, {
          root: () => contentRef.current,
          before: saveDisplayOptionsToInvoice,
          settleMs: EXPORT_SETTLE_MS,
          noneMessage: PRINT_TEXTS.noPages,
          failurePrefix,
          build,
        }),
      );
    },
    [invoiceData, contentRef, entityLabel, runOnce, gate, saveDisplayOptionsToInvoice],
  );

  const handleDownloadPDF = useCallback(
    () =>
      exportFile(PRINT_TEXTS.pdfFailed, async (boxes, session, onProgress) => {
        const bytes = await buildPdf(boxes, session, documentPdfLayout(paperSize), onProgress);
        await savePdf(bytes, stem, PRINT_TEXTS.pdfTitle(entityLabel));
      }),
    [exportFile, paperSize, stem, entityLabel],
  );

  const handleDownloadPNG = useCallback(
    () =>
      exportFile(PRINT_TEXTS.imagesFailed, async (boxes, session, onProgress) => {
        await saveImages(await buildImages(boxes, session, stem, onProgress), stem, entityLabel);
      }),
    [exportFile, stem, entityLabel],
  );

  return {
    isExporting: gate.isExporting,
    canExport: !isMeasuring && !gate.isExporting,
    progress: gate.progress,
    handlePrint,
    handleDownloadPDF,
    handleDownloadPNG,
  };
}

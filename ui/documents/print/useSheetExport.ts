// Print, PDF and PNG (ZIP for several pages) of the business sheets, slips, contracts and plans.
import { type RefObject, useCallback } from "react";
import { toast } from "sonner";
import { collectPageBoxes } from "./capture";
import { fileStem } from "./documentNaming";
import { buildImages, buildPdf, type PdfLayout } from "./exportFiles";
import { runBoxExport } from "./exportRun";
import { checkBeforePrint, reportFailure, sleep } from "./exportSteps";
import { printElement } from "./printPage";
import { sheetPrintCss } from "./printStyles";
import { saveImages, savePdf } from "./saveExports";
import { PRINT_TEXTS } from "./texts";
import { type ExportProgress, useExportGate } from "./useExportGate";

export const SHEET_PRINT_DELAY_MS = 100;
export const SHEET_EXPORT_SETTLE_MS = 300;

export type SheetOrientation = "portrait" | "landscape";

export interface SheetExportOptions {
  contentRef: RefObject<HTMLElement | null>;
  filePrefix: string;
  fileSuffix: string;
  /** The print page size, such as "A4", "A5" or "A5 landscape". */
  pageSizeCss: string;
  orientation?: SheetOrientation;
  entityLabel: string;
  /** True while the measured pagination is still placing rows: nothing starts until it ends. */
  isMeasuring?: boolean;
}

export interface SheetExport {
  isExporting: boolean;
  canExport: boolean;
  progress: ExportProgress | null;
  handlePrint: () => Promise<void>;
  handleDownloadPDF: () => Promise<void>;
  handleDownloadPNG: () => Promise<void>;
}

/** The PDF format is the first word of the page size in lower case, in the given orientation. */
export function sheetPdfLayout(pageSizeCss: string, orientation: SheetOrientation): PdfLayout {
  const format = (pageSizeCss.trim().split(/\s+/)[0] || "A4").toLowerCase();
  return { kind: "sheet", format, orientation };
}

export function useSheetExport({
  contentRef,
  filePrefix,
  fileSuffix,
  pageSizeCss,
  orientation = "portrait",
  entityLabel,
  isMeasuring = false,
}: SheetExportOptions): SheetExport {
  const gate = useExportGate(isMeasuring);
  const { runOnce, waitForLayout } = gate;
  const stem = fileStem(filePrefix, fileSuffix);

  const handlePrint = useCallback(async () => {
    await runOnce(async () => {
      try {
        await sleep(SHEET_PRINT_DELAY_MS);
        await waitForLayout();
        const root = contentRef.current;
        if (!root) return;
        await checkBeforePrint(root);
        const size = /landscape|portrait/.test(pageSizeCss) ? pageSizeCss : `${pageSizeCss} ${orientation}`;
        await printElement(root, sheetPrintCss(pageSizeCss), size, stem);
      } catch (err) {
        reportFailure(err, "");
      }
    });
  }, [runOnce, waitForLayout, contentRef, pageSizeCss, orientation, stem]);

  const exportFile = useCallback(
    async (failurePrefix: string, build: Parameters<typeof runBoxExport>[1]["build"]) => {
      if (collectPageBoxes(contentRef.current).length === 0) {
        toast.error(PRINT_TEXTS.noSheets);
        return;
      }
      await runOnce(() =>
        runBoxExport(gate, {
          root: () => contentRef.current,
          settleMs: SHEET_EXPORT_SETTLE_MS,
          noneMessage: PRINT_TEXTS.noSheets,
          failurePrefix,
          build,
        }),
      );
    },
    [contentRef, runOnce, gate],
  );

  const handleDownloadPDF = useCallback(
    () =>
      exportFile(PRINT_TEXTS.pdfFailed, async (boxes, session, onProgress) => {
        const bytes = await buildPdf(boxes, session, sheetPdfLayout(pageSizeCss, orientation), onProgress);
        await savePdf(bytes, stem, PRINT_TEXTS.sheetPdfTitle(entityLabel));
      }),
    [exportFile, pageSizeCss, orientation, stem, entityLabel],
  );

  const handleDownloadPNG = useCallback(
    () =>
      exportFile(PRINT_TEXTS.sheetImageFailed, async (boxes, session, onProgress) => {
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

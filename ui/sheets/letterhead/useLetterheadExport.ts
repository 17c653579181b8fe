// The letterhead's print and PNG: the print goes to the web view's dialog 100 ms after the
// click with the letterhead's own page style; the image is the sheets' PNG export.
import { type RefObject, useCallback } from "react";
import { checkBeforePrint, reportFailure, sleep } from "../../documents/print/exportSteps";
import { printElement } from "../../documents/print/printPage";
import { SHEET_PRINT_DELAY_MS, useSheetExport } from "../../documents/print/useSheetExport";
import { buildLetterheadPrintStyle, getPaperMode } from "../../documents/sheet";
import { letterheadFileStem } from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";

export function useLetterheadExport(contentRef: RefObject<HTMLElement | null>, paperMode: string) {
  const paper = getPaperMode(paperMode);
  const sheet = useSheetExport({
    contentRef,
    filePrefix: "letterhead",
    fileSuffix: paper.key,
    pageSizeCss: paper.pageSizeCss,
    entityLabel: T.entity,
  });

  const handlePrint = useCallback(async () => {
    try {
      await sleep(SHEET_PRINT_DELAY_MS);
      const root = contentRef.current;
      if (!root) return;
      await checkBeforePrint(root);
      await printElement(root, buildLetterheadPrintStyle(paper.key), paper.pageSizeCss, letterheadFileStem(paper.key));
    } catch (err) {
      reportFailure(err, "");
    }
  }, [contentRef, paper.key, paper.pageSizeCss]);

  return { isExporting: sheet.isExporting, canExport: sheet.canExport, handlePrint, handleDownloadPNG: sheet.handleDownloadPNG };
}

// The printed plan's print, PDF and PNG: named "installment-plan-<paper>", on the paper's page.
import type { RefObject } from "react";
import { type SheetExport, useSheetExport } from "../../documents/print/useSheetExport";
import { getPaperMode, type PaperModeKey } from "../../documents/sheet/paperModes";
import { PLAN_TEXTS } from "./texts";

export function usePlanExport(contentRef: RefObject<HTMLElement | null>, paper: PaperModeKey): SheetExport {
  return useSheetExport({
    contentRef,
    filePrefix: PLAN_TEXTS.filePrefix,
    fileSuffix: paper,
    pageSizeCss: getPaperMode(paper).pageSizeCss,
    entityLabel: PLAN_TEXTS.entity,
  });
}

// One export run from the boxes to the saved file, shared by the document and sheet
// controllers: settle, wait for the layout, check the boxes, draw them page by page with the
// progress shown, save, and tell the user; the busy state is cleared in every case.
import { CaptureSession } from "./capture";
import type { PageProgress } from "./exportFiles";
import { progressToast, readyBoxes, reportFailure, sleep } from "./exportSteps";
import type { ExportGate } from "./useExportGate";

export interface BoxExport {
  root: () => HTMLElement | null;
  /** Awaited first (the print page stores its display options). */
  before?: () => Promise<unknown>;
  settleMs: number;
  noneMessage: string;
  failurePrefix: string;
  build: (boxes: HTMLElement[], session: CaptureSession, onProgress: PageProgress) => Promise<void>;
}

export async function runBoxExport(
  gate: Pick<ExportGate, "setExporting" | "setProgress" | "waitForLayout">,
  run: BoxExport,
): Promise<void> {
  let shown: ReturnType<typeof progressToast> | null = null;
  try {
    await run.before?.();
    gate.setExporting(true);
    await sleep(run.settleMs);
    await gate.waitForLayout();
    const boxes = await readyBoxes(run.root(), run.noneMessage);
    const toastShown = progressToast(boxes.length);
    shown = toastShown;
    gate.setProgress({ done: 0, total: boxes.length });
    await run.build(boxes, new CaptureSession(), (done, total) => {
      toastShown.update(done);
      gate.setProgress({ done, total });
    });
  } catch (err) {
    reportFailure(err, run.failurePrefix);
  } finally {
    shown?.end();
    gate.setProgress(null);
    gate.setExporting(false);
  }
}

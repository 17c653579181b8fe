// One export run from the boxes to the saved file, shared by the document and sheet
// controllers: settle, wait for the layout, check the boxes, draw them page by page with the
// progress shown (again from the start when the pages are laid out anew meanwhile), save, and
// tell the user; the busy state is cleared in every case.
import { CaptureSession, LayoutChangedError, layoutMarkOf } from "./capture";
import type { PageProgress } from "./exportFiles";
import { progressToast, readyBoxes, reportFailure, sleep } from "./exportSteps";
import type { ExportGate } from "./useExportGate";

/** How often a drawing starts again when its pages keep being laid out again under it. */
const DRAW_ROUNDS = 3;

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
    for (let round = 1; ; round += 1) {
      await gate.waitForLayout();
      const root = run.root();
      const mark = layoutMarkOf(root);
      const boxes = await readyBoxes(root, run.noneMessage);
      shown?.end();
      const toastShown = progressToast(boxes.length);
      shown = toastShown;
      gate.setProgress({ done: 0, total: boxes.length });
      const laid = () => layoutMarkOf(root) === mark && boxes.every((box) => box.isConnected);
      try {
        await run.build(boxes, new CaptureSession(laid), (done, total) => {
          toastShown.update(done);
          gate.setProgress({ done, total });
        });
        return;
      } catch (err) {
        // Pages laid out again under the drawing (the fonts came in, an option changed): the
        // file is drawn again from the pages as they now stand.
        if (!(err instanceof LayoutChangedError) || round === DRAW_ROUNDS) throw err;
      }
    }
  } catch (err) {
    reportFailure(err, run.failurePrefix);
  } finally {
    shown?.end();
    gate.setProgress(null);
    gate.setExporting(false);
  }
}

// What both export controllers hold: the busy state, the one-run-at-a-time guard, the page
// being drawn, and the wait until the measured layout has settled.
import { useCallback, useEffect, useRef, useState } from "react";

export interface ExportProgress {
  done: number;
  total: number;
}

export interface ExportGate {
  isExporting: boolean;
  progress: ExportProgress | null;
  /** Runs the step unless another print or export is running; answers false when refused. */
  runOnce: (step: () => Promise<void>) => Promise<boolean>;
  setExporting: (on: boolean) => void;
  setProgress: (progress: ExportProgress | null) => void;
  /** Resolves once no measuring is running. */
  waitForLayout: () => Promise<void>;
}

export function useExportGate(isMeasuring: boolean): ExportGate {
  const [isExporting, setExporting] = useState(false);
  const [progress, setProgress] = useState<ExportProgress | null>(null);
  const running = useRef(false);
  const measuring = useRef(isMeasuring);
  const waiters = useRef<(() => void)[]>([]);

  useEffect(() => {
    measuring.current = isMeasuring;
    if (!isMeasuring) {
      const ready = waiters.current;
      waiters.current = [];
      for (const resolve of ready) resolve();
    }
  }, [isMeasuring]);

  const waitForLayout = useCallback(
    () =>
      measuring.current
        ? new Promise<void>((resolve) => {
            waiters.current.push(resolve);
          })
        : Promise.resolve(),
    [],
  );

  const runOnce = useCallback(async (step: () => Promise<void>) => {
    if (running.current) return false;
    running.current = true;
    try {
      await step();
    } finally {
      running.current = false;
    }
    return true;
  }, []);

  return { isExporting, progress, runOnce, setExporting, setProgress, waitForLayout };
}

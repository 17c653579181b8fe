// One run at a time: while a save runs, a second click or Enter does nothing.
import { useCallback } from "react";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export function useSingleRun(): { running: boolean; run: (work: () => Promise<void>) => Promise<void> } {
  const [running, setRunning, claim] = useSaveGuard();
  const run = useCallback(
    async (work: () => Promise<void>) => {
      if (!claim()) return;
      try {
        await work();
      } finally {
        setRunning(false);
      }
    },
    [claim, setRunning],
  );
  return { running, run };
}

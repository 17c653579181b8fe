// The automatic backup's timer in the dashboard frame: a first tick 5 s after the frame
// mounts, then one every 60 s, for as long as the frame stays. The archive's code is a script
// of its own, asked for at the first tick, so the program's start does not read it.
import { useEffect } from "react";

export const FIRST_TICK_MS = 5_000;
export const TICK_EVERY_MS = 60_000;

export function useAutoBackupWorker(): void {
  useEffect(() => {
    let every: ReturnType<typeof setInterval> | null = null;
    const tick = () => {
      // Every answer is a value; a failure is recorded in the settings, never thrown.
      void import("./autoBackup")
        .then(({ tickAutoBackup }) => tickAutoBackup())
        .catch((err: unknown) => console.error("Auto-backup tick failed:", err));
    };
    const first = setTimeout(() => {
      tick();
      every = setInterval(tick, TICK_EVERY_MS);
    }, FIRST_TICK_MS);
    return () => {
      clearTimeout(first);
      if (every) clearInterval(every);
    };
  }, []);
}

// The automatic backup's timer in the dashboard frame: a first tick 5 s after the frame
// mounts, then one every 60 s, for as long as the frame stays.
import { useEffect } from "react";
import { tickAutoBackup } from "./autoBackup";

export const FIRST_TICK_MS = 5_000;
export const TICK_EVERY_MS = 60_000;

export function useAutoBackupWorker(): void {
  useEffect(() => {
    let every: ReturnType<typeof setInterval> | null = null;
    const tick = () => {
      // Every answer is a value; a failure is recorded in the settings, never thrown.
      void tickAutoBackup().catch((err: unknown) => console.error("Auto-backup tick failed:", err));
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

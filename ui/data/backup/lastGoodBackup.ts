// When the last good archive of the book was made, for the screen of a damaged book: the
// automatic backup keeps its last run in the settings, a manual one is noted in the web view's
// storage (a backup saved by hand has no other record).
const STORAGE_KEY = "vorna-last-good-backup";

function storage(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

/** Notes that a whole archive was saved at `at`. */
export function noteGoodBackup(at: Date = new Date()): void {
  try {
    storage()?.setItem(STORAGE_KEY, at.toISOString());
  } catch {
    // A full or refused storage loses only this note.
  }
}

const readTime = (text: unknown): number | null => {
  if (typeof text !== "string" || text === "") return null;
  const ms = Date.parse(text);
  return Number.isFinite(ms) ? ms : null;
};

/** The later of the last manual archive noted here and the automatic backup's last run. */
export function lastGoodBackup(autoBackupLastRun?: unknown): Date | null {
  const times = [readTime(storage()?.getItem(STORAGE_KEY)), readTime(autoBackupLastRun)].filter((t): t is number => t !== null);
  return times.length > 0 ? new Date(Math.max(...times)) : null;
}

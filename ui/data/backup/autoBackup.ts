// The automatic backup: the frame's timer and the "run now" button write an archive into the
// chosen folder, keep the ten newest there, and record the result in `autoBackup`.
import { noteGoodBackup } from "./lastGoodBackup";
import { hasBridge } from "../bridge/client";
import { dateToJalali, isValidJalaliDate, jalaliToDate } from "../calendar/jalali";
import { SETTINGS_CHANGED_EVENT } from "../context/events";
import { type AutoBackupSettings, changeUserSetting, getUserSettings } from "../settings";
import { backupActivity } from "./activity";
import { joinPath, listFolder, pathExists, removePath } from "./appFolder";
import { type BackupLogTexts, type StagedArchive, stageBackupArchive } from "./makeArchive";

export const AUTO_BACKUP_INTERVALS: ReadonlyArray<{ minutes: number; label: string }> = [
  { minutes: 15, label: "هر ۱۵ دقیقه" },
  { minutes: 30, label: "هر ۳۰ دقیقه" },
  { minutes: 60, label: "هر ۱ ساعت" },
  { minutes: 180, label: "هر ۳ ساعت" },
  { minutes: 360, label: "هر ۶ ساعت" },
];

export const AUTO_BACKUP_PREFIX = "vorna-auto-backup-";
export const AUTO_BACKUPS_KEPT = 10;

const AUTO_BACKUP_LOG: BackupLogTexts = {
  readFailed: "Auto-backup: could not read ",
  uploadsFailed: "Auto-backup: could not read uploads directory",
};

/** The stored configuration as the engine reads it; any field may be missing. */
export type AutoBackupConfig = Partial<Omit<AutoBackupSettings, "lastRun" | "lastStatus">> & {
  lastRun?: string | null;
  lastStatus?: string | null;
};

const two = (n: number) => String(n).padStart(2, "0");

/** "vorna-auto-backup-" with the local Jalali date and time (Latin digits), else the UTC
 * instant, and ".zip". */
export function autoBackupFileName(now: Date = new Date()): string {
  let stamp: string;
  try {
    const j = dateToJalali(now);
    if (!isValidJalaliDate(j.year, j.month, j.day)) throw new Error("no Jalali date");
    stamp = `${String(j.year).padStart(4, "0")}-${two(j.month)}-${two(j.day)}_${two(now.getHours())}-${two(now.getMinutes())}-${two(now.getSeconds())}`;
  } catch {
    stamp = now.toISOString().slice(0, 19).replace(/:/g, "-");
  }
  return `${AUTO_BACKUP_PREFIX}${stamp}.zip`;
}

const JALALI_NAME = /^vorna-auto-backup-(\d{4})-(\d{2})-(\d{2})_(\d{2})-(\d{2})-(\d{2})\.zip$/;
const UTC_NAME = /^vorna-auto-backup-(\d{4})-(\d{2})-(\d{2})T(\d{2})-(\d{2})-(\d{2})\.zip$/;

/** The moment an archive's name stands for, in milliseconds; NaN for a name of neither form. */
export function autoBackupNameMoment(name: string): number {
  const jalali = JALALI_NAME.exec(name);
  if (jalali) {
    const [y, m, d, h, mi, s] = jalali.slice(1).map(Number) as [number, number, number, number, number, number];
    if (!isValidJalaliDate(y, m, d)) return Number.NaN;
    const day = jalaliToDate(y, m, d);
    return new Date(day.getFullYear(), day.getMonth(), day.getDate(), h, mi, s).getTime();
  }
  const utc = UTC_NAME.exec(name);
  if (utc) {
    const [y, m, d, h, mi, s] = utc.slice(1).map(Number) as [number, number, number, number, number, number];
    return Date.UTC(y, m - 1, d, h, mi, s);
  }
  return Number.NaN;
}

export const isAutoBackupName = (name: string) => name.startsWith(AUTO_BACKUP_PREFIX) && name.endsWith(".zip");

/** The automatic archives to delete: all but the newest ten by the moment their names stand
 * for (names of neither form count as the oldest). */
export function archivesToPrune(names: readonly string[], keep: number = AUTO_BACKUPS_KEPT): string[] {
  const moment = (n: string) => {
    const t = autoBackupNameMoment(n);
    return Number.isNaN(t) ? Number.NEGATIVE_INFINITY : t;
  };
  const sorted = names.filter(isAutoBackupName).sort((a, b) => moment(a) - moment(b) || (a < b ? -1 : a > b ? 1 : 0));
  return sorted.slice(0, Math.max(0, sorted.length - keep));
}

/** Due when enabled with a folder and an interval, and the last run is missing, unreadable,
 * in the future (the clock was set back), or at least one interval ago. */
export function isAutoBackupDue(config: AutoBackupConfig | null | undefined, now: number = Date.now()): boolean {
  if (!config?.enabled || !config.path || !config.intervalMinutes) return false;
  if (!config.lastRun) return true;
  const last = Date.parse(config.lastRun);
  if (Number.isNaN(last)) return true;
  if (last > now) return true;
  return now - last >= Number(config.intervalMinutes) * 60_000;
}

export type AutoBackupSkip = "web-mode" | "busy" | "disabled" | "access-denied" | "folder-missing" | "not-due";

export type AutoBackupAnswer =
  | { ok: true; fileName: string; folder: string }
  | { ok: false; skipped: true; reason: AutoBackupSkip }
  | { ok: false; skipped?: false; reason: "write-failed"; error: string };

async function storedConfig(): Promise<AutoBackupConfig | null> {
  const settings = await getUserSettings();
  const config = settings?.autoBackup;
  return config && typeof config === "object" ? (config as AutoBackupConfig) : null;
}

/** Writes only the run's result over the configuration stored now, so a folder, interval or
 * switch saved while the run went on stays (the read and the write take one turn among the
 * page's settings writes, so a save asked for before lands before it). */
async function storeResult(result: Partial<AutoBackupConfig>): Promise<void> {
  const value = await changeUserSetting("autoBackup", (current) => ({
    ...(current && typeof current === "object" ? current : {}),
    ...result,
  }));
  if (typeof window !== "undefined") {
    window.dispatchEvent(new CustomEvent(SETTINGS_CHANGED_EVENT, { detail: { key: "autoBackup", value } }));
  }
}

const DENIED = /forbidden|denied|not allowed|capabilit/i;
const messageOf = (err: unknown) => (err instanceof Error ? err.message : String(err));

async function folderState(path: string): Promise<"there" | "missing" | "denied"> {
  try {
    return (await pathExists(path)) ? "there" : "missing";
  } catch (err) {
    return DENIED.test(messageOf(err)) ? "denied" : "missing";
  }
}

async function prune(folder: string): Promise<void> {
  let names: string[];
  try {
    names = (await listFolder(folder)).filter((e) => e.isFile).map((e) => e.name);
  } catch {
    return;
  }
  for (const name of archivesToPrune(names)) {
    try {
      await removePath(await joinPath(folder, name));
    } catch {
      // The next run tries again.
    }
  }
}

/** One run: answers, never throws. The busy flag is taken in the same step as its check. */
export async function runAutoBackupOnce(options: { now?: () => Date; pieceBytes?: number } = {}): Promise<AutoBackupAnswer> {
  if (!hasBridge()) return { ok: false, skipped: true, reason: "web-mode" };
  if (!backupActivity.tryBegin("auto-backup")) return { ok: false, skipped: true, reason: "busy" };
  const clock = options.now ?? (() => new Date());
  try {
    let config: AutoBackupConfig | null;
    try {
      config = await storedConfig();
    } catch {
      config = null;
    }
    if (!config?.enabled || !config.path) return { ok: false, skipped: true, reason: "disabled" };
    const folder = config.path;
    const state = await folderState(folder);
    if (state === "denied") return { ok: false, skipped: true, reason: "access-denied" };
    if (state === "missing") return { ok: false, skipped: true, reason: "folder-missing" };
    let staged: StagedArchive | null = null;
    try {
      staged = await stageBackupArchive({ log: AUTO_BACKUP_LOG, pieceBytes: options.pieceBytes });
      const fileName = autoBackupFileName(clock());
      // The archive takes its name in the folder only once it is whole.
      await staged.saveTo(await joinPath(folder, fileName));
      await staged.discard();
      staged = null;
      await prune(folder);
      noteGoodBackup(clock());
      await storeResult({ lastRun: clock().toISOString(), lastStatus: "ok" });
      return { ok: true, fileName, folder };
    } catch (err) {
      console.error("Auto-backup failed:", err);
      const error = messageOf(err);
      try {
        await storeResult({ lastStatus: "error", lastError: error });
      } catch {
        // The result is lost; the next tick tries again all the same.
      }
      return { ok: false, reason: "write-failed", error };
    } finally {
      await staged?.discard();
    }
  } finally {
    backupActivity.end("auto-backup");
  }
}

/** The frame's timer: runs a backup when one is due. */
export async function tickAutoBackup(now: number = Date.now()): Promise<AutoBackupAnswer> {
  if (!hasBridge()) return { ok: false, skipped: true, reason: "web-mode" };
  if (backupActivity.current !== null) return { ok: false, skipped: true, reason: "busy" };
  let config: AutoBackupConfig | null = null;
  try {
    config = await storedConfig();
  } catch {
    config = null;
  }
  if (!isAutoBackupDue(config, now)) return { ok: false, skipped: true, reason: "not-due" };
  return await runAutoBackupOnce();
}

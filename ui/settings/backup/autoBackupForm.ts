// The automatic-backup card's rules: its form, what a save stores, and the status badges.
import { type AutoBackupConfig, isAutoBackupDue } from "../../data/backup";

export interface AutoBackupForm {
  enabled: boolean;
  path: string;
  intervalMinutes: number;
}

/** The form of the stored configuration: on only when exactly true, 60 minutes when unset. */
export function formOf(config: AutoBackupConfig | null | undefined): AutoBackupForm {
  return {
    enabled: config?.enabled === true,
    path: typeof config?.path === "string" ? config.path : "",
    intervalMinutes: Number(config?.intervalMinutes) > 0 ? Number(config?.intervalMinutes) : 60,
  };
}

export function isDirty(form: AutoBackupForm, config: AutoBackupConfig | null | undefined): boolean {
  const stored = formOf(config);
  return form.enabled !== stored.enabled || form.path !== stored.path || form.intervalMinutes !== stored.intervalMinutes;
}

/** What "ذخیره تنظیمات" stores: the form with the last result as stored (the last failure's
 * message goes with a new save). */
export function valueToSave(form: AutoBackupForm, config: AutoBackupConfig | null | undefined): Record<string, unknown> {
  return {
    enabled: form.enabled,
    path: form.path || "",
    intervalMinutes: form.intervalMinutes || 60,
    lastRun: config?.lastRun ?? null,
    lastStatus: config?.lastStatus ?? null,
  };
}

export interface AutoBackupStatus {
  failed: boolean;
  /** The last run in the Persian locale's date and time, when it went well. */
  last: string | null;
  /** Null: due now. */
  next: string | null;
}

const persianMoment = (ms: number) => new Date(ms).toLocaleString("fa-IR");

export function statusOf(config: AutoBackupConfig | null | undefined, now: number): AutoBackupStatus {
  const lastMs = config?.lastRun ? Date.parse(config.lastRun) : Number.NaN;
  const last = config?.lastStatus === "ok" && !Number.isNaN(lastMs) ? persianMoment(lastMs) : null;
  const interval = Number(config?.intervalMinutes) > 0 ? Number(config?.intervalMinutes) : 60;
  const next = isAutoBackupDue(config, now) || Number.isNaN(lastMs) ? null : persianMoment(lastMs + interval * 60_000);
  return { failed: config?.lastStatus === "error", last, next };
}

// Laying a "settings-changed" detail over held settings.
import type { UserSettings } from "../settings";
import { SETTINGS_CHANGED_EVENT, type SettingsChangedDetail } from "./events";
import { isRecord } from "./guard";

/** The held settings with the change applied; the same object when the detail names no change.
 * Settings that are not held yet stay null: a business appears only through a fresh read. */
export function applySettingsChange(settings: UserSettings | null, detail: unknown): UserSettings | null {
  if (!settings || !isRecord(detail)) return settings;
  if (isRecord(detail.batch)) return { ...settings, ...detail.batch } as UserSettings;
  if (typeof detail.key === "string") return { ...settings, [detail.key]: detail.value } as UserSettings;
  return settings;
}

export function dispatchSettingsChanged(detail: SettingsChangedDetail): void {
  if (typeof window === "undefined") return;
  window.dispatchEvent(new CustomEvent(SETTINGS_CHANGED_EVENT, { detail }));
}

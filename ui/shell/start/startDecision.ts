// Where the start page sends the user, once the settings are read and the update rule answered.
import type { UserSettings } from "../../data/settings";

export type StartTarget = "/update-required" | "/dashboard" | "/onboarding" | "settings-error";

export interface StartFacts {
  updateRequired: boolean;
  settings: UserSettings | null;
  settingsFailed: boolean;
}

/** A finished setup has a company name and the id the first-run wizard assigns. */
export function hasFinishedSetup(settings: UserSettings | null): boolean {
  if (!settings) return false;
  const name = typeof settings.companyName === "string" ? settings.companyName.trim() : "";
  const id = settings.id;
  return name.length > 0 && id !== undefined && id !== null && String(id).length > 0;
}

export function startTarget({ updateRequired, settings, settingsFailed }: StartFacts): StartTarget {
  if (updateRequired) return "/update-required";
  if (hasFinishedSetup(settings)) return "/dashboard";
  // An unreadable settings file is not a new business.
  if (settingsFailed) return "settings-error";
  return "/onboarding";
}

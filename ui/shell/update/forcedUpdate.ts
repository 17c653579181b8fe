// The forced-update rule of the start page, and the session's "continue without updating".
import { hasBridge } from "../../data/bridge/client";
import { getAppVersion, startUpdateOffer } from "./updateOffer";

export type VersionParts = [major: number, minor: number, patch: number];

/** "2.3.9" as [2, 3, 9]: each part read from its leading digits, a part that is no number
 * and a missing part count as 0. */
export function parseVersion(text: string): VersionParts {
  const parts = String(text).split(".");
  const read = (i: number) => {
    const n = parseInt(parts[i] ?? "", 10);
    return Number.isNaN(n) ? 0 : n;
  };
  return [read(0), read(1), read(2)];
}

/** How far the offered version is ahead: a higher major is infinitely far, a lower one
 * infinitely behind; otherwise the minor and patch differences added with their signs. */
export function versionDistance(installed: string, offered: string): number {
  const [iMajor, iMinor, iPatch] = parseVersion(installed);
  const [oMajor, oMinor, oPatch] = parseVersion(offered);
  if (oMajor > iMajor) return Number.POSITIVE_INFINITY;
  if (oMajor < iMajor) return Number.NEGATIVE_INFINITY;
  return oMinor - iMinor + (oPatch - iPatch);
}

export const FORCED_UPDATE_DISTANCE = 3;

export interface ForcedUpdateResult {
  forced: boolean;
  currentVersion?: string;
  latestVersion?: string;
  distance?: number;
  reason?: "web-mode" | "offline" | "error" | "timeout";
}

/** Never fails: a check that cannot be made or that fails answers `forced` false; the failure
 * is logged unless `log` is false (a check made beside the start page's own). */
export async function checkForcedUpdate(log = true): Promise<ForcedUpdateResult> {
  if (!hasBridge()) return { forced: false, reason: "web-mode" };
  if (typeof navigator !== "undefined" && navigator.onLine === false) return { forced: false, reason: "offline" };
  try {
    const [currentVersion, offer] = await Promise.all([getAppVersion(), startUpdateOffer()]);
    if (!offer?.version) return { forced: false, currentVersion };
    const distance = versionDistance(currentVersion, offer.version);
    return { forced: distance >= FORCED_UPDATE_DISTANCE, currentVersion, latestVersion: offer.version, distance };
  } catch (err) {
    if (log) console.error("checkForcedUpdate failed:", err);
    return { forced: false, reason: "error" };
  }
}

/** Asks the host the check's two questions ahead (both answers are kept for the session), so
 * that a check made later answers without waiting for them. A failure is left to the check,
 * which asks again and logs it. */
export function askForcedUpdateAhead(): void {
  if (!hasBridge()) return;
  if (typeof navigator !== "undefined" && navigator.onLine === false) return;
  getAppVersion().catch(() => undefined);
  startUpdateOffer().catch(() => undefined);
}

/** The start page waits this long for the check; then it counts as no forced update. */
export const START_UPDATE_CHECK_LIMIT_MS = 5000;

/** `checkForcedUpdate`, given up after the limit (an unanswered feed must not hold the start). */
export function checkForcedUpdateWithin(limitMs: number = START_UPDATE_CHECK_LIMIT_MS, log = true): Promise<ForcedUpdateResult> {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve({ forced: false, reason: "timeout" }), limitMs);
    void checkForcedUpdate(log).then((result) => {
      clearTimeout(timer);
      resolve(result);
    });
  });
}

/** The session storage key that lasts until the program ends. */
export const SKIP_UPDATE_SESSION_KEY = "vorna_skip_update";

export function hasSkippedUpdateThisSession(): boolean {
  try {
    return window.sessionStorage.getItem(SKIP_UPDATE_SESSION_KEY) === "1";
  } catch {
    return false;
  }
}

export function markSkippedUpdateThisSession(): void {
  try {
    window.sessionStorage.setItem(SKIP_UPDATE_SESSION_KEY, "1");
  } catch {
    // storage refused: the next start asks again
  }
}

// The host's self-updater, as the shell asks it: the installed version and an offer.
import { invoke } from "../../data/bridge/client";

/** What the updater's check answers when a newer version exists. */
export interface UpdateOffer {
  rid: number;
  currentVersion: string;
  version: string;
  date?: string | null;
  body?: string | null;
  rawJson?: unknown;
}

let installedVersion: Promise<string> | null = null;

/** The installed version: asked of the host once per session (a refusal is asked again). */
export function getAppVersion(): Promise<string> {
  if (installedVersion === null) {
    installedVersion = invoke<string>("plugin:app|version");
    installedVersion.catch(() => {
      installedVersion = null;
    });
  }
  return installedVersion;
}

/** The offer of a newer version, or null when the program is up to date. Rejects when the
 * check fails. */
export async function checkForUpdate(): Promise<UpdateOffer | null> {
  const answer = await invoke<UpdateOffer | null>("plugin:updater|check");
  return answer && typeof answer === "object" ? answer : null;
}

let startOffer: Promise<UpdateOffer | null> | null = null;

/** The check made once per start, shared by the start page's forced-update rule and the
 * sidebar's notice; the updater page checks afresh with `checkForUpdate`. */
export function startUpdateOffer(): Promise<UpdateOffer | null> {
  startOffer ??= checkForUpdate();
  return startOffer;
}

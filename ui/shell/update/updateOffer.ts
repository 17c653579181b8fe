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

export function getAppVersion(): Promise<string> {
  return invoke<string>("plugin:app|version");
}

/** The offer of a newer version, or null when the program is up to date. Rejects when the
 * check fails. */
export async function checkForUpdate(): Promise<UpdateOffer | null> {
  const answer = await invoke<UpdateOffer | null>("plugin:updater|check");
  return answer && typeof answer === "object" ? answer : null;
}

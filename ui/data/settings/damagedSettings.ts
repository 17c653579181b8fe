// A settings file the host cannot read (not JSON, cut short, not an object, nested too deep)
// is set aside under a dated name and the run goes on without it: settings that cannot be
// read hold no lock that could be checked, and keeping the program shut would only keep the
// owner from the records and from the restore that brings the settings back.
import { BridgeError, invoke } from "../bridge/client";

const APP_FOLDER = 14;
const inAppFolder = { baseDir: APP_FOLDER };

let setAside: string | null = null;

/** The dated name the unreadable settings file was given in this run, or null. */
export function settingsFileSetAside(): string | null {
  return setAside;
}

const two = (n: number) => String(n).padStart(2, "0");

/** "user-settings-damaged-YYYYMMDD-HHMMSS.json" of the UTC clock, "-2", "-3" ... after it
 * when one of the same second is there. */
export function damagedSettingsName(now: Date, attempt = 0): string {
  const stamp =
    `${now.getUTCFullYear()}${two(now.getUTCMonth() + 1)}${two(now.getUTCDate())}-` +
    `${two(now.getUTCHours())}${two(now.getUTCMinutes())}${two(now.getUTCSeconds())}`;
  return `user-settings-damaged-${stamp}${attempt > 0 ? `-${attempt + 1}` : ""}.json`;
}

const exists = async (path: string) => (await invoke<boolean>("plugin:fs|exists", { path, options: inAppFolder })) === true;

/**
 * Called when the host refused to load the settings file `file`: renames it to a dated name
 * no file has yet and answers true, so the store opens without it. Answers false, renaming
 * nothing, when the failure was not the host's answer about the file (no host, a lost call)
 * or the file is not there.
 */
export async function setUnreadableSettingsAside(file: string, failure: unknown, now: Date = new Date()): Promise<boolean> {
  if (!(failure instanceof BridgeError) || !failure.answered) return false;
  if (!(await exists(file))) return false;
  let attempt = 0;
  while (await exists(damagedSettingsName(now, attempt))) attempt++;
  const aside = damagedSettingsName(now, attempt);
  await invoke("plugin:fs|rename", {
    oldPath: file,
    newPath: aside,
    options: { oldPathBaseDir: APP_FOLDER, newPathBaseDir: APP_FOLDER },
  });
  console.error(`The settings file could not be read and was set aside as ${aside}:`, failure.message);
  setAside = aside;
  return true;
}

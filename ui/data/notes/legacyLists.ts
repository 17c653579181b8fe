// The item and text lists that older releases kept in key-value store files ("items.json",
// "notes.json" in the application folder, each {"list": [...]}), read through the host's
// store service, and the rename that marks a file as imported.
import { hasBridge, invoke } from "../bridge/client";

/** The application folder, as the host's path and file commands number it. */
export const APP_DATA_DIR = 14;

export type LegacyListName = "items" | "notes";

export const legacyFileName = (name: LegacyListName): string => `${name}.json`;

/** The file's "list" (an empty list when missing or not a list). Failures propagate. */
export async function readLegacyList(name: LegacyListName): Promise<unknown[]> {
  const rid = await invoke<number>("plugin:store|load", {
    path: legacyFileName(name),
    // Read only: the store must never write the legacy file back.
    options: { defaults: { list: [] }, autoSave: false },
  });
  // The service keeps a file it loaded once for the whole run: read it afresh from disk.
  await invoke("plugin:store|reload", { rid });
  const answer = await invoke<[unknown, boolean] | null>("plugin:store|get", { rid, key: "list" });
  const value = Array.isArray(answer) && answer[1] ? answer[0] : [];
  return Array.isArray(value) ? value : [];
}

/** Whether the file is in the application folder. True when that cannot be told, so that the
 * import then reads it as before. */
export async function legacyFileMayExist(name: LegacyListName): Promise<boolean> {
  try {
    const found = await invoke<boolean>("plugin:fs|exists", { path: legacyFileName(name), options: { baseDir: APP_DATA_DIR } });
    return found !== false;
  } catch {
    return true;
  }
}

/** "items.json" becomes "items.json.bak" in the same folder. */
export async function markLegacyFileImported(name: LegacyListName): Promise<void> {
  const file = legacyFileName(name);
  await invoke("plugin:fs|rename", {
    oldPath: file,
    newPath: `${file}.bak`,
    options: { oldPathBaseDir: APP_DATA_DIR, newPathBaseDir: APP_DATA_DIR },
  });
}

export { hasBridge };

// Whole files in the application folder, through the host's file commands.
import { invoke } from "../bridge/client";

/** The application folder, as the host's path and file commands number it. */
export const APP_DATA_DIR = 14;

const inAppFolder = { baseDir: APP_DATA_DIR };

export async function appFileExists(name: string): Promise<boolean> {
  return (await invoke<boolean>("plugin:fs|exists", { path: name, options: inAppFolder })) === true;
}

export async function readAppFile(name: string): Promise<Uint8Array> {
  return await invoke<Uint8Array>("plugin:fs|read_file", { path: name, options: inAppFolder });
}

/** Creates or replaces the file with the bytes. */
export async function writeAppFile(name: string, bytes: Uint8Array): Promise<void> {
  await invoke("plugin:fs|write_file", {
    body: bytes,
    headers: { path: encodeURIComponent(name), options: JSON.stringify(inAppFolder) },
  });
}

/** Removes the file; a file that is not there is no error. */
export async function removeAppFile(name: string): Promise<void> {
  try {
    await invoke("plugin:fs|remove", { path: name, options: inAppFolder });
  } catch (err) {
    if (await appFileExists(name).catch(() => true)) throw err;
  }
}

export async function renameAppFile(from: string, to: string): Promise<void> {
  await invoke("plugin:fs|rename", {
    oldPath: from,
    newPath: to,
    options: { oldPathBaseDir: APP_DATA_DIR, newPathBaseDir: APP_DATA_DIR },
  });
}

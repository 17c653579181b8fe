// The native dialogs of the backup screens: the folder of the automatic backup, and the
// archive to restore.
import { invoke } from "../bridge/client";
import { cleanProposedName } from "../files";

const BACKUP_FILTER = [{ name: "Backup", extensions: ["zip"] }];

/** The chosen folder, or null when the dialog was cancelled. */
export async function chooseFolder(title?: string): Promise<string | null> {
  const answer = await invoke<string | string[] | null>("plugin:dialog|open", {
    options: { directory: true, multiple: false, ...(title ? { title } : {}) },
  });
  const path = Array.isArray(answer) ? answer[0] : answer;
  return typeof path === "string" && path !== "" ? path : null;
}

/** The chosen archive's path, or null when the dialog was cancelled. */
export async function chooseBackupFile(): Promise<string | null> {
  const answer = await invoke<string | string[] | null>("plugin:dialog|open", {
    options: { multiple: false, directory: false, filters: BACKUP_FILTER },
  });
  const path = Array.isArray(answer) ? answer[0] : answer;
  return typeof path === "string" && path !== "" ? path : null;
}

export async function readFileAt(path: string): Promise<Uint8Array> {
  return await invoke<Uint8Array>("plugin:fs|read_file", { path, options: {} });
}

/** Where to save a backup archive, through the native save dialog; null when it was cancelled. */
export async function chooseBackupSavePath(title: string, defaultName: string): Promise<string | null> {
  const path = await invoke<string | null>("plugin:dialog|save", {
    options: { title, defaultPath: cleanProposedName(defaultName), filters: BACKUP_FILTER },
  });
  return typeof path === "string" && path !== "" ? path : null;
}

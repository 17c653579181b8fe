// Making a backup archive: the settings file, the database with its companions, and the
// uploaded images, copied while no write of this page can reach the database.
import { hasBridge } from "../bridge/client";
import { getDb } from "../db/sharedConnection";
import { checkpointDatabase } from "../reset/checkpoint";
import { appExists, listAppFolder, readAppBytes } from "./appFolder";
import { DATABASE_ENTRIES, SETTINGS_ENTRY, UPLOADS_FOLDER } from "./entryNames";
import { type ArchiveFile, type ByteProgress, zipStored } from "./zipArchive";

/** The log lines of a manual backup and of an automatic one. */
export interface BackupLogTexts {
  /** Before the file's name, e.g. "Could not read ". */
  readFailed: string;
  uploadsFailed: string;
}

export const MANUAL_BACKUP_LOG: BackupLogTexts = {
  readFailed: "Could not read ",
  uploadsFailed: "Could not read uploads directory:",
};

/** Runs `copy` while the page's database writes wait: they go one at a time on the shared
 * connection, and this takes its turn like a write. The checkpoint moves every committed change
 * into the main file first, so the files copied are one consistent state. */
export async function withWritesHeld<T>(copy: () => Promise<T>): Promise<T> {
  if (!hasBridge()) return copy();
  const db = await getDb();
  return db.transaction(async () => {
    await checkpointDatabase();
    return copy();
  });
}

async function readIfThere(name: string, log: BackupLogTexts): Promise<Uint8Array | null> {
  try {
    if (!(await appExists(name))) return null;
    return await readAppBytes(name);
  } catch (err) {
    console.error(`${log.readFailed}${name}:`, err);
    return null;
  }
}

async function uploadFiles(log: BackupLogTexts): Promise<ArchiveFile[]> {
  const files: ArchiveFile[] = [];
  try {
    if (!(await appExists(UPLOADS_FOLDER))) return files;
    files.push({ name: `${UPLOADS_FOLDER}/`, bytes: new Uint8Array(0) });
    for (const entry of await listAppFolder(UPLOADS_FOLDER)) {
      if (!entry.isFile) continue;
      files.push({ name: `${UPLOADS_FOLDER}/${entry.name}`, bytes: await readAppBytes(`${UPLOADS_FOLDER}/${entry.name}`) });
    }
  } catch (err) {
    console.error(log.uploadsFailed, err);
  }
  return files;
}

/** The files of a backup, in the archive's order. */
export async function collectBackupFiles(log: BackupLogTexts = MANUAL_BACKUP_LOG): Promise<ArchiveFile[]> {
  const files: ArchiveFile[] = [];
  const settings = await readIfThere(SETTINGS_ENTRY, log);
  if (settings) files.push({ name: SETTINGS_ENTRY, bytes: settings });
  await withWritesHeld(async () => {
    for (const name of DATABASE_ENTRIES) {
      const bytes = await readIfThere(name, log);
      if (bytes) files.push({ name, bytes });
    }
  });
  files.push(...(await uploadFiles(log)));
  return files;
}

/** The archive's bytes. */
export async function buildBackupArchive(options: { log?: BackupLogTexts; onProgress?: ByteProgress } = {}): Promise<Uint8Array> {
  const files = await collectBackupFiles(options.log ?? MANUAL_BACKUP_LOG);
  return await zipStored(files, options.onProgress);
}

/** "vorna-backup-" and the UTC date of the clock. */
export function manualBackupFileName(now: Date = new Date()): string {
  return `vorna-backup-${now.toISOString().slice(0, 10)}.zip`;
}

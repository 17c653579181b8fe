// What a restore keeps aside before it resets anything, and how it puts it back when a step
// after its checks fails: the settings and legacy store files, the images it would replace,
// and a copy of the database. A failed restore so leaves the book it found, never a reset one.
import { holdOffDatabase } from "../db/sharedConnection";
import { reloadAllStores } from "../reset/reloadStores";
import { closeDatabaseEverywhere, DATABASE_FILE, DATABASE_HELD_REASON, withCompanions } from "../reset/databaseFiles";
import { renameAppFile } from "../reset/appFiles";
import { appExists, copyAppFile, readAppBytes, removeAppEntry, writeAppBytes } from "./appFolder";
import { UPLOADS_FOLDER } from "./entryNames";
import { withWritesHeld } from "./makeArchive";

/** The files of the application folder that a restore's reset clears or its entries replace. */
const STORE_FILES = ["user-settings.json", "items.json", "notes.json", "items.json.bak", "notes.json.bak"];

export interface KeptAside {
  /** Each file's bytes, or null when it was not there (it is removed again on a put-back). */
  files: Map<string, Uint8Array | null>;
  /** The copy of the database and of its log, when there was a database. */
  database: { file: string; wal: string | null } | null;
}

async function bytesIfThere(name: string): Promise<Uint8Array | null> {
  return (await appExists(name)) ? await readAppBytes(name) : null;
}

/** Reads and copies everything the restore may change. `uploads` are the plain names of the
 * archive's images. Throws when something cannot be kept (the restore then does nothing). */
export async function keepAside(uploads: readonly string[]): Promise<KeptAside> {
  const files = new Map<string, Uint8Array | null>();
  for (const name of STORE_FILES) files.set(name, await bytesIfThere(name));
  for (const name of uploads) {
    const path = `${UPLOADS_FOLDER}/${name}`;
    files.set(path, await bytesIfThere(path));
  }
  const stamp = `${Date.now()}-${crypto.randomUUID()}`;
  const database = await withWritesHeld(async () => {
    if (!(await appExists(DATABASE_FILE))) return null;
    const file = `vorna-restore-keep-${stamp}.db`;
    await copyAppFile(DATABASE_FILE, file);
    // The checkpoint emptied the log unless a reader held it; then the log goes along.
    const log = `${DATABASE_FILE}-wal`;
    let wal: string | null = null;
    if ((await appExists(log)) && (await readAppBytes(log)).length > 0) {
      wal = `${file}-wal`;
      await copyAppFile(log, wal);
    }
    return { file, wal };
  });
  return { files, database };
}

async function removeIfThere(name: string): Promise<void> {
  if (await appExists(name)) await removeAppEntry(name);
}

/** Throws the copies away once the restore went through. */
export async function dropKeptAside(kept: KeptAside): Promise<void> {
  if (!kept.database) return;
  for (const name of [kept.database.file, kept.database.wal]) if (name) await removeIfThere(name).catch(() => {});
}

/** Puts everything back as it was before the restore began. Every step is tried; the first
 * failure is passed on after all of them ran. */
export async function putBack(kept: KeptAside): Promise<void> {
  let first: unknown = null;
  const attempt = async (step: () => Promise<void>) => {
    try {
      await step();
    } catch (err) {
      first ??= err;
    }
  };
  holdOffDatabase(DATABASE_HELD_REASON);
  try {
    await closeDatabaseEverywhere();
    for (const name of withCompanions(DATABASE_FILE)) await attempt(() => removeIfThere(name));
    if (kept.database) {
      const { file, wal } = kept.database;
      await attempt(() => renameAppFile(file, DATABASE_FILE));
      if (wal) await attempt(() => renameAppFile(wal, `${DATABASE_FILE}-wal`));
    }
    for (const [name, bytes] of kept.files) {
      await attempt(() => (bytes ? writeAppBytes(name, bytes) : removeIfThere(name)));
    }
  } finally {
    holdOffDatabase(null);
  }
  await reloadAllStores();
  if (first) throw first;
}

// Making a backup archive: the settings file, the database with its companions, and the
// uploaded images. The database is copied while no write of this page can reach it, and the
// archive is then written piece by piece into a temporary file of the application folder, so
// that a book of any size is never held in memory and an interrupted backup leaves no half
// archive under an archive's name.
import { hasBridge } from "../bridge/client";
import { checkBook } from "../db/bookCheck";
import { BookDamagedError, bookDamage } from "../db/bookDamage";
import { getDb } from "../db/sharedConnection";
import { checkpointDatabase } from "../reset/checkpoint";
import {
  appExists,
  appPlace,
  copyAppFile,
  copyAppFileTo,
  type FilePlace,
  fileSize,
  listAppFolder,
  readAppBytes,
  readFileRange,
  removeAppEntry,
  temporaryName,
  writeFilePiece,
} from "./appFolder";
import { DATABASE_ENTRIES, SETTINGS_ENTRY, UPLOADS_FOLDER } from "./entryNames";
import type { ByteProgress } from "./zipArchive";
import { DEFAULT_PIECE_BYTES } from "./zipReader";
import { type ArchiveSink, type ArchiveSource, bytesEntry, memorySink, piecewiseSink, writeZip } from "./zipWriter";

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

export interface BackupOptions {
  log?: BackupLogTexts;
  onProgress?: ByteProgress;
  /** The size of each read and write; small in tests, so that a small book needs several. */
  pieceBytes?: number;
}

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

async function fileEntry(name: string, place: FilePlace): Promise<ArchiveSource> {
  return { name, size: await fileSize(place), read: (offset, length) => readFileRange(place, offset, length) };
}

async function uploadEntries(log: BackupLogTexts): Promise<ArchiveSource[]> {
  const entries: ArchiveSource[] = [];
  try {
    if (!(await appExists(UPLOADS_FOLDER))) return entries;
    entries.push(bytesEntry(`${UPLOADS_FOLDER}/`, new Uint8Array(0)));
    for (const file of await listAppFolder(UPLOADS_FOLDER)) {
      if (!file.isFile) continue;
      const name = `${UPLOADS_FOLDER}/${file.name}`;
      try {
        entries.push(await fileEntry(name, appPlace(name)));
      } catch (err) {
        console.error(`${log.readFailed}${name}:`, err);
      }
    }
  } catch (err) {
    console.error(log.uploadsFailed, err);
  }
  return entries;
}

async function removeQuietly(name: string): Promise<void> {
  try {
    if (await appExists(name)) await removeAppEntry(name);
  } catch (err) {
    console.error(`Could not delete ${name}:`, err);
  }
}

/** The database and its companions as they are now: copied side by side while writes wait,
 * so the archive is read from copies no write reaches. A database that is there but cannot be
 * copied fails the backup: an archive without it would be no backup of the book. */
async function snapshotDatabase(copies: string[]): Promise<ArchiveSource[]> {
  const names = await withWritesHeld(async () => {
    // A damaged book makes no archive: it would take the place of the last good one.
    if (!(await checkBook())) throw new BookDamagedError(bookDamage()?.detail ?? "quick_check");
    const taken: Array<[string, string]> = [];
    for (const name of DATABASE_ENTRIES) {
      if (!(await appExists(name))) continue;
      const copy = temporaryName(name);
      copies.push(copy);
      await copyAppFile(name, copy);
      taken.push([name, copy]);
    }
    return taken;
  });
  const entries: ArchiveSource[] = [];
  for (const [name, copy] of names) entries.push(await fileEntry(name, appPlace(copy)));
  return entries;
}

/** Writes the archive into `sink`: the settings, the database with its companions, the images. */
export async function writeBackupArchive(sink: ArchiveSink, options: BackupOptions = {}): Promise<void> {
  const log = options.log ?? MANUAL_BACKUP_LOG;
  const copies: string[] = [];
  try {
    const sources: ArchiveSource[] = [];
    const settings = await readIfThere(SETTINGS_ENTRY, log);
    if (settings) sources.push(bytesEntry(SETTINGS_ENTRY, settings));
    if (hasBridge()) sources.push(...(await snapshotDatabase(copies)));
    sources.push(...(await uploadEntries(log)));
    await writeZip(sources, sink, { pieceBytes: options.pieceBytes ?? DEFAULT_PIECE_BYTES, onProgress: options.onProgress });
  } finally {
    for (const copy of copies) await removeQuietly(copy);
  }
}

/** The archive's bytes in memory; for small books (tests). */
export async function buildBackupArchive(options: BackupOptions = {}): Promise<Uint8Array> {
  const sink = memorySink();
  await writeBackupArchive(sink, options);
  return sink.bytes();
}

/** A finished archive lying in the application folder under a temporary name, until it is
 * saved where it belongs. */
export interface StagedArchive {
  /** Its name in the application folder. */
  readonly name: string;
  /** Copies it to the absolute path; the copy takes that name only once it is whole. */
  saveTo(path: string): Promise<void>;
  /** Removes it; never fails. */
  discard(): Promise<void>;
}

/** Writes the archive, piece by piece, into a temporary file of the application folder (one
 * the host's next start removes, should the program stop half-way). */
export async function stageBackupArchive(options: BackupOptions = {}): Promise<StagedArchive> {
  const name = temporaryName("vorna-backup.zip");
  const place = appPlace(name);
  const pieceBytes = options.pieceBytes ?? DEFAULT_PIECE_BYTES;
  const staged: StagedArchive = {
    name,
    saveTo: (path) => copyAppFileTo(name, path),
    discard: () => removeQuietly(name),
  };
  try {
    await writeBackupArchive(
      piecewiseSink(pieceBytes, (bytes, first) => writeFilePiece(place, bytes, !first)),
      options,
    );
  } catch (err) {
    await staged.discard();
    throw err;
  }
  return staged;
}

/** "vorna-backup-" and the UTC date of the clock. */
export function manualBackupFileName(now: Date = new Date()): string {
  return `vorna-backup-${now.toISOString().slice(0, 10)}.zip`;
}

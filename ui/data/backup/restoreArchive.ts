// Restoring an archive: checked first, the current data kept aside, then the factory reset
// of the stores, the archive's files, its database, its legacy lists and the store reload.
// A failure after the checks puts the kept data back.
import { hasBridge } from "../bridge/client";
import { importLegacyItemsNotesFromBackup } from "../notes";
import { renameAppFile, removeAppFile } from "../reset/appFiles";
import { discardPreparedDatabase, newRestoreCopyName, type PreparedDatabase, prepareBackupDatabaseFile } from "../reset/backupDatabase";
import { reloadAllStores } from "../reset/reloadStores";
import { resetAllStores } from "../reset/resetStores";
import { releaseDatabaseHold } from "../reset/restart";
import { restorePreparedDatabase } from "../reset/restoreDatabase";
import { backupActivity } from "./activity";
import { appPlace, makeAppFolder, temporaryName, writeAppBytes, writeFilePiece } from "./appFolder";
import { DATABASE_ENTRY, DATABASE_WAL_ENTRY, entryRole, FOREIGN_ARCHIVE_PROBLEM, holdsProgramFiles, UPLOADS_FOLDER } from "./entryNames";
import { dropKeptAside, keepAside, putBack } from "./keepAside";
import { legacyArchive } from "./readArchive";
import type { ByteProgress, OpenedArchive } from "./zipArchive";
import { DEFAULT_PIECE_BYTES } from "./zipReader";
import { piecewiseSink } from "./zipWriter";

export type RestoreAnswer =
  | { ok: true }
  /** Another restore, a reset or an automatic backup is running. */
  | { ok: false; reason: "busy" }
  /** The archive failed its checks; nothing was changed. */
  | { ok: false; reason: "refused"; problem: string }
  /** A step failed; the data found before the restore were put back (`putBack` false when
   * even that failed). */
  | { ok: false; reason: "failed"; problem: string; putBack: boolean };

const problemOf = (err: unknown) => (err instanceof Error ? err.message : String(err));

export interface RestoreOptions {
  /** The size of each read and write; small in tests, so that a small book needs several. */
  pieceBytes?: number;
  /** Called as the archive's entries are written out, with the bytes written and the bytes in
   * all, never going back; it reaches the total only once the restore is done. */
  onProgress?: ByteProgress;
}

/** Counts the bytes a restore has written out of those it will write. */
interface ByteTally {
  add(bytes: number): void;
}

const NO_TALLY: ByteTally = { add: () => {} };

/** The tally of a restore: the entries' bytes plus one for the steps after the last of them,
 * so that the total stands for a finished restore. */
function restoreTally(archive: OpenedArchive, report: ByteProgress | undefined): { tally: ByteTally; finish(): void } {
  if (!report) return { tally: NO_TALLY, finish: () => {} };
  let total = 1 + archive.sizeOf(DATABASE_ENTRY) + archive.sizeOf(DATABASE_WAL_ENTRY);
  for (const name of archive.names) {
    const role = entryRole(name).role;
    if (role === "upload" || role === "json") total += archive.sizeOf(name);
  }
  let done = 0;
  report(0, total);
  return {
    tally: {
      add: (bytes) => {
        // Never past the finishing step, whatever an entry's pieces add up to.
        done = Math.min(total - 1, done + bytes);
        report(done, total);
      },
    },
    finish: () => report(total, total),
  };
}

/** Streams the entry into the application folder file `name`, creating or replacing it. */
async function streamEntryInto(archive: OpenedArchive, entry: string, name: string, pieceBytes: number, tally: ByteTally): Promise<void> {
  const sink = piecewiseSink(pieceBytes, (bytes, first) => writeFilePiece(appPlace(name), bytes, !first));
  await archive.stream(entry, async (piece) => {
    await sink.write(piece);
    tally.add(piece.length);
  });
  await sink.close();
}

/** Writes the entry to `target`: a small one at once, a large one piece by piece under a
 * temporary name that takes the target's name once it is whole. */
async function writeEntry(archive: OpenedArchive, entry: string, target: string, pieceBytes: number, tally: ByteTally): Promise<void> {
  if (archive.sizeOf(entry) <= pieceBytes) {
    const bytes = (await archive.read(entry)) ?? new Uint8Array(0);
    await writeAppBytes(target, bytes);
    tally.add(bytes.length);
    return;
  }
  const slash = target.lastIndexOf("/");
  const temp = `${target.slice(0, slash + 1)}${temporaryName(target.slice(slash + 1))}`;
  try {
    await streamEntryInto(archive, entry, temp, pieceBytes, tally);
    await renameAppFile(temp, target);
  } catch (err) {
    await removeAppFile(temp).catch(() => {});
    throw err;
  }
}

async function writeEntries(archive: OpenedArchive, pieceBytes: number, tally: ByteTally): Promise<void> {
  await makeAppFolder(UPLOADS_FOLDER);
  for (const name of archive.names) {
    const role = entryRole(name);
    if (role.role === "upload") await writeEntry(archive, name, `${UPLOADS_FOLDER}/${role.file}`, pieceBytes, tally);
    else if (role.role === "json") await writeEntry(archive, name, role.file, pieceBytes, tally);
  }
}

function uploadNames(archive: OpenedArchive): string[] {
  const names: string[] = [];
  for (const name of archive.names) {
    const role = entryRole(name);
    if (role.role === "upload") names.push(role.file);
  }
  return names;
}

/** The archive's database (and its log) streamed into a copy of its own and checked there;
 * rejects, leaving no copy, when it is damaged or not this program's. */
async function extractDatabase(archive: OpenedArchive, pieceBytes: number, tally: ByteTally): Promise<PreparedDatabase> {
  const file = newRestoreCopyName();
  try {
    await streamEntryInto(archive, DATABASE_ENTRY, file, pieceBytes, tally);
    if (archive.sizeOf(DATABASE_WAL_ENTRY) > 0) await streamEntryInto(archive, DATABASE_WAL_ENTRY, `${file}-wal`, pieceBytes, tally);
  } catch (err) {
    await discardPreparedDatabase({ file });
    throw new Error(`The backup's database cannot be restored: ${problemOf(err)}`);
  }
  return await prepareBackupDatabaseFile(file);
}

/** Checks the archive's database as a restore would, without changing anything: answers
 * whether a restore of it could go ahead, else why not. */
export async function checkArchiveDatabase(
  archive: OpenedArchive,
  options: RestoreOptions = {},
): Promise<{ ok: true } | { ok: false; problem: string }> {
  if (!archive.has(DATABASE_ENTRY)) return { ok: true };
  try {
    await discardPreparedDatabase(await extractDatabase(archive, options.pieceBytes ?? DEFAULT_PIECE_BYTES, NO_TALLY));
    return { ok: true };
  } catch (err) {
    return { ok: false, problem: problemOf(err) };
  }
}

/** The restore's steps after its checks, in order. */
async function replaceData(archive: OpenedArchive, database: PreparedDatabase | null, pieceBytes: number, tally: ByteTally): Promise<void> {
  await resetAllStores();
  await writeEntries(archive, pieceBytes, tally);
  if (database) {
    await restorePreparedDatabase(database);
  } else {
    // The reset held the database off; the legacy import needs it, empty as it now is.
    releaseDatabaseHold();
  }
  await importLegacyItemsNotesFromBackup(legacyArchive(archive));
  await reloadAllStores();
}

/**
 * Restores the opened archive. On success the program must restart: the activity flag stays
 * taken, so no automatic backup writes over the restored files before it does.
 */
export async function restoreFromArchive(archive: OpenedArchive, options: RestoreOptions = {}): Promise<RestoreAnswer> {
  if (!hasBridge()) return { ok: false, reason: "failed", problem: "no host", putBack: true };
  if (!backupActivity.tryBegin("restore")) return { ok: false, reason: "busy" };
  // Checked before anything is kept aside or reset: a foreign ZIP would only wipe the book.
  if (!holdsProgramFiles(archive.names)) return end({ ok: false, reason: "refused", problem: FOREIGN_ARCHIVE_PROBLEM });
  const pieceBytes = options.pieceBytes ?? DEFAULT_PIECE_BYTES;
  let database: PreparedDatabase | null = null;
  try {
    const progress = restoreTally(archive, options.onProgress);
    if (archive.has(DATABASE_ENTRY)) {
      try {
        database = await extractDatabase(archive, pieceBytes, progress.tally);
      } catch (err) {
        return end({ ok: false, reason: "refused", problem: problemOf(err) });
      }
    }
    let kept: Awaited<ReturnType<typeof keepAside>>;
    try {
      kept = await keepAside(uploadNames(archive));
    } catch (err) {
      return end({ ok: false, reason: "failed", problem: problemOf(err), putBack: true });
    }
    try {
      await replaceData(archive, database, pieceBytes, progress.tally);
    } catch (err) {
      console.error("Restore failed:", err);
      let restored = true;
      try {
        await putBack(kept);
      } catch (backErr) {
        restored = false;
        console.error("Could not put the previous data back:", backErr);
      }
      // A copy that could not be put back is the only one left: it stays in the folder.
      if (restored) await dropKeptAside(kept);
      return end({ ok: false, reason: "failed", problem: problemOf(err), putBack: restored });
    }
    await dropKeptAside(kept);
    progress.finish();
    return { ok: true };
  } catch (err) {
    return end({ ok: false, reason: "failed", problem: problemOf(err), putBack: true });
  } finally {
    // Used or not, the checked copy goes (a used one took the database's name already).
    if (database) await discardPreparedDatabase(database).catch(() => {});
  }
}

function end(answer: RestoreAnswer): RestoreAnswer {
  backupActivity.end("restore");
  return answer;
}

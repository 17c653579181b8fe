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
import { DATABASE_ENTRY, DATABASE_WAL_ENTRY, entryRole, UPLOADS_FOLDER } from "./entryNames";
import { dropKeptAside, keepAside, putBack } from "./keepAside";
import { legacyArchive } from "./readArchive";
import type { OpenedArchive } from "./zipArchive";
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
}

/** Streams the entry into the application folder file `name`, creating or replacing it. */
async function streamEntryInto(archive: OpenedArchive, entry: string, name: string, pieceBytes: number): Promise<void> {
  const sink = piecewiseSink(pieceBytes, (bytes, first) => writeFilePiece(appPlace(name), bytes, !first));
  await archive.stream(entry, (piece) => sink.write(piece));
  await sink.close();
}

/** Writes the entry to `target`: a small one at once, a large one piece by piece under a
 * temporary name that takes the target's name once it is whole. */
async function writeEntry(archive: OpenedArchive, entry: string, target: string, pieceBytes: number): Promise<void> {
  if (archive.sizeOf(entry) <= pieceBytes) {
    await writeAppBytes(target, (await archive.read(entry)) ?? new Uint8Array(0));
    return;
  }
  const slash = target.lastIndexOf("/");
  const temp = `${target.slice(0, slash + 1)}${temporaryName(target.slice(slash + 1))}`;
  try {
    await streamEntryInto(archive, entry, temp, pieceBytes);
    await renameAppFile(temp, target);
  } catch (err) {
    await removeAppFile(temp).catch(() => {});
    throw err;
  }
}

async function writeEntries(archive: OpenedArchive, pieceBytes: number): Promise<void> {
  await makeAppFolder(UPLOADS_FOLDER);
  for (const name of archive.names) {
    const role = entryRole(name);
    if (role.role === "upload") await writeEntry(archive, name, `${UPLOADS_FOLDER}/${role.file}`, pieceBytes);
    else if (role.role === "json") await writeEntry(archive, name, role.file, pieceBytes);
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
async function extractDatabase(archive: OpenedArchive, pieceBytes: number): Promise<PreparedDatabase> {
  const file = newRestoreCopyName();
  try {
    await streamEntryInto(archive, DATABASE_ENTRY, file, pieceBytes);
    if (archive.sizeOf(DATABASE_WAL_ENTRY) > 0) await streamEntryInto(archive, DATABASE_WAL_ENTRY, `${file}-wal`, pieceBytes);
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
    await discardPreparedDatabase(await extractDatabase(archive, options.pieceBytes ?? DEFAULT_PIECE_BYTES));
    return { ok: true };
  } catch (err) {
    return { ok: false, problem: problemOf(err) };
  }
}

/** The restore's steps after its checks, in order. */
async function replaceData(archive: OpenedArchive, database: PreparedDatabase | null, pieceBytes: number): Promise<void> {
  await resetAllStores();
  await writeEntries(archive, pieceBytes);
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
  const pieceBytes = options.pieceBytes ?? DEFAULT_PIECE_BYTES;
  let database: PreparedDatabase | null = null;
  try {
    if (archive.has(DATABASE_ENTRY)) {
      try {
        database = await extractDatabase(archive, pieceBytes);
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
      await replaceData(archive, database, pieceBytes);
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

// Restoring an archive: checked first, the current data kept aside, then the factory reset
// of the stores, the archive's files, its database, its legacy lists and the store reload.
// A failure after the checks puts the kept data back.
import { hasBridge } from "../bridge/client";
import { importLegacyItemsNotesFromBackup } from "../notes";
import { checkBackupDatabase } from "../reset/backupDatabase";
import { reloadAllStores } from "../reset/reloadStores";
import { resetAllStores } from "../reset/resetStores";
import { releaseDatabaseHold } from "../reset/restart";
import { restoreDatabaseFromBackup } from "../reset/restoreDatabase";
import { backupActivity } from "./activity";
import { makeAppFolder, writeAppBytes } from "./appFolder";
import { DATABASE_ENTRY, DATABASE_SHM_ENTRY, DATABASE_WAL_ENTRY, entryRole, UPLOADS_FOLDER } from "./entryNames";
import { dropKeptAside, keepAside, putBack } from "./keepAside";
import { legacyArchive } from "./readArchive";
import type { OpenedArchive } from "./zipArchive";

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

async function writeEntries(archive: OpenedArchive): Promise<void> {
  await makeAppFolder(UPLOADS_FOLDER);
  for (const [name, bytes] of archive.entries) {
    const role = entryRole(name);
    if (role.role === "upload") await writeAppBytes(`${UPLOADS_FOLDER}/${role.file}`, bytes);
    else if (role.role === "json") await writeAppBytes(role.file, bytes);
  }
}

function uploadNames(archive: OpenedArchive): string[] {
  const names: string[] = [];
  for (const [name] of archive.entries) {
    const role = entryRole(name);
    if (role.role === "upload") names.push(role.file);
  }
  return names;
}

/** The restore's steps after its checks, in order. */
async function replaceData(archive: OpenedArchive): Promise<void> {
  await resetAllStores();
  await writeEntries(archive);
  const database = archive.entries.get(DATABASE_ENTRY);
  if (database) {
    await restoreDatabaseFromBackup(database, archive.entries.get(DATABASE_SHM_ENTRY), archive.entries.get(DATABASE_WAL_ENTRY));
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
export async function restoreFromArchive(archive: OpenedArchive): Promise<RestoreAnswer> {
  if (!hasBridge()) return { ok: false, reason: "failed", problem: "no host", putBack: true };
  if (!backupActivity.tryBegin("restore")) return { ok: false, reason: "busy" };
  try {
    const database = archive.entries.get(DATABASE_ENTRY);
    if (database) {
      const check = await checkBackupDatabase(database, archive.entries.get(DATABASE_WAL_ENTRY));
      if (!check.ok) return end({ ok: false, reason: "refused", problem: check.problem });
    }
    let kept: Awaited<ReturnType<typeof keepAside>>;
    try {
      kept = await keepAside(uploadNames(archive));
    } catch (err) {
      return end({ ok: false, reason: "failed", problem: problemOf(err), putBack: true });
    }
    try {
      await replaceData(archive);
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
  }
}

function end(answer: RestoreAnswer): RestoreAnswer {
  backupActivity.end("restore");
  return answer;
}

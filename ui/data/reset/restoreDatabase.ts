// Putting an archive's database in place of the current one. The archive's file is checked
// first under a temporary name, then takes the database's name in one rename: a failed or
// interrupted restore leaves the current book as it was, never an empty one.
import { HostDb } from "../db/connection";
import { DATABASE_PATH, holdOffDatabase } from "../db/sharedConnection";
import { appFileExists, readAppFile, removeAppFile, renameAppFile } from "./appFiles";
import { discardPreparedDatabase, prepareBackupDatabase, type PreparedDatabase } from "./backupDatabase";
import { closeDatabaseEverywhere, DATABASE_FILE, DATABASE_HELD_REASON, withCompanions } from "./databaseFiles";

/** The steps that put a checked copy in place, in order. Each leaves the application folder
 * in a state that opens as a whole book, the old one or the new one, should the program be
 * killed right after it: the companions go first, and the copy then takes the database's name
 * in one rename, which replaces the old file at once. Nothing is ever moved aside, so a crash
 * can never leave the folder without a database. */
export function placingSteps(prepared: PreparedDatabase): ReadonlyArray<() => Promise<void>> {
  const [db, wal, shm] = withCompanions(DATABASE_FILE);
  return [
    // Every committed change of the old file goes from its log into the file, on a connection
    // of the restore's own (the shared one is closed and held off), so that the log is empty.
    async () => {
      const current = await HostDb.load(DATABASE_PATH);
      try {
        const [result] = await current.select<{ busy: number }>("PRAGMA wal_checkpoint(TRUNCATE)");
        if (result && Number(result.busy) !== 0) throw new Error("the current database's log could not be folded into the file");
      } finally {
        await current.close().catch(() => {});
      }
    },
    // The shared-memory index belongs to the old file's log; with no connection open it is
    // rebuilt from the log, so it can go at any time.
    () => removeAppFile(shm),
    // A log beside the database is read as part of whatever file has the database's name, so
    // it must be gone before the new file takes the name. Closing the old file folded it in;
    // one that still holds changes is never thrown away.
    async () => {
      if (!(await appFileExists(wal))) return;
      if ((await readAppFile(wal)).length > 0) throw new Error("the current database's log still holds changes");
      await removeAppFile(wal);
    },
    async () => {
      if (await appFileExists(`${prepared.file}-wal`)) throw new Error("the checked copy still has a log of its own");
      await renameAppFile(prepared.file, db);
    },
  ];
}

/**
 * Replaces "vorna-invoice.db" with the archive's database (and its "-wal" when given; the
 * "-shm" is never used). Rejects, leaving the current files as they were, when the archive's
 * database is damaged, not this program's, or cannot be put in place. No connection is held
 * afterwards; the next data-layer call opens the restored file and brings it up to date.
 */
export async function restoreDatabaseFromBackup(database: Uint8Array, _shm?: Uint8Array | null, wal?: Uint8Array | null): Promise<void> {
  await restorePreparedDatabase(await prepareBackupDatabase(database, wal));
}

/** Puts a checked copy (from `prepareBackupDatabaseFile`) in place of "vorna-invoice.db", as
 * `restoreDatabaseFromBackup` does; the copy is gone afterwards, used or not. */
export async function restorePreparedDatabase(prepared: PreparedDatabase): Promise<void> {
  holdOffDatabase(DATABASE_HELD_REASON);
  try {
    await closeDatabaseEverywhere();
    for (const step of placingSteps(prepared)) await step();
  } finally {
    await discardPreparedDatabase(prepared);
    // The files are in place (or back): the restore's own legacy import may open them.
    holdOffDatabase(null);
  }
}

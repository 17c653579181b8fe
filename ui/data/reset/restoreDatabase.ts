// Putting an archive's database in place of the current one. The archive's file is checked
// first under a temporary name; the current files are only moved aside, and come back when
// anything fails, so a failed restore never leaves the user with nothing.
import { holdOffDatabase } from "../db/sharedConnection";
import { appFileExists, removeAppFile, renameAppFile } from "./appFiles";
import { discardPreparedDatabase, prepareBackupDatabase, type PreparedDatabase } from "./backupDatabase";
import { closeDatabaseEverywhere, DATABASE_FILE, DATABASE_HELD_REASON, withCompanions } from "./databaseFiles";

/** Moves the current database files aside, then the prepared copy in. On failure the new
 * files go and the old ones come back. The old "-shm" is never put back beside a new file. */
async function swapIn(prepared: PreparedDatabase): Promise<void> {
  const current = withCompanions(DATABASE_FILE);
  // A name of its own per restore: what an interrupted earlier one left aside is never lost.
  const suffix = `.before-restore-${Date.now()}`;
  const aside: string[] = [];
  const placed: string[] = [];
  try {
    for (const name of current) {
      if (!(await appFileExists(name))) continue;
      await renameAppFile(name, name + suffix);
      aside.push(name);
    }
    const [db, wal] = current;
    placed.push(db);
    await renameAppFile(prepared.file, db);
    if (await appFileExists(`${prepared.file}-wal`)) {
      placed.push(wal);
      await renameAppFile(`${prepared.file}-wal`, wal);
    }
  } catch (err) {
    // Only what this restore put there goes; a file not yet moved aside is still the current one.
    for (const name of placed) await removeAppFile(name).catch(() => {});
    for (const name of aside) {
      try {
        await renameAppFile(name + suffix, name);
      } catch (putBackErr) {
        console.error(`Could not put ${name} back after a failed restore:`, putBackErr);
      }
    }
    throw err;
  }
  for (const name of aside) {
    await removeAppFile(name + suffix).catch((err: unknown) => console.error(`Could not delete ${name + suffix}:`, err));
  }
}

/**
 * Replaces "vorna-invoice.db" with the archive's database (and its "-wal" when given; the
 * "-shm" is never used). Rejects, leaving the current files as they were, when the archive's
 * database is damaged, not this program's, or cannot be put in place. No connection is held
 * afterwards; the next data-layer call opens the restored file and brings it up to date.
 */
export async function restoreDatabaseFromBackup(
  database: Uint8Array,
  _shm?: Uint8Array | null,
  wal?: Uint8Array | null,
): Promise<void> {
  const prepared = await prepareBackupDatabase(database, wal);
  holdOffDatabase(DATABASE_HELD_REASON);
  try {
    await closeDatabaseEverywhere();
    await swapIn(prepared);
  } finally {
    await discardPreparedDatabase(prepared);
    // The files are in place (or back): the restore's own legacy import may open them.
    holdOffDatabase(null);
  }
}

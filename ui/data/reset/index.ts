// Handling the stored data as whole files: checkpoint before a backup, factory reset, putting
// an archived database in place, reloading the stores, and the restart that ends them.
export { checkpointDatabase } from "./checkpoint";
export { resetAllStores } from "./resetStores";
export {
  checkBackupDatabase,
  discardPreparedDatabase,
  newRestoreCopyName,
  type PreparedDatabase,
  prepareBackupDatabaseFile,
} from "./backupDatabase";
export { restoreDatabaseFromBackup, restorePreparedDatabase } from "./restoreDatabase";
export { reloadAllStores } from "./reloadStores";
export { exitProgram, releaseDatabaseHold, restartProgram } from "./restart";
export { DATABASE_FILE, DATABASE_HELD_REASON, RESET_DROP_ORDER } from "./databaseFiles";
export { damagedBookName, setDamagedBookAside } from "./damagedBook";

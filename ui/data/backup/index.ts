// Backup archives: making one, reading one for a restore, restoring it, the factory reset, and
// the automatic backup.
export { backupActivity, BackupActivity, type BackupActivityKind } from "./activity";
export {
  DATABASE_ENTRY,
  entryRole,
  isPlainFileName,
  RESTORABLE_JSON_ENTRIES,
  SETTINGS_ENTRY,
  type EntryRole,
} from "./entryNames";
export { type ArchiveFile, type ByteProgress, newestEntryTime, type OpenedArchive, openArchive, zipStored } from "./zipArchive";
export { buildBackupArchive, collectBackupFiles, manualBackupFileName } from "./makeArchive";
export { legacyArchive, readBackupArchive, type ReadBackup, type RestorePreview, UNKNOWN_COMPANY } from "./readArchive";
export { restoreFromArchive, type RestoreAnswer } from "./restoreArchive";
export { factoryReset, type ResetAnswer } from "./factoryReset";
export {
  archivesToPrune,
  AUTO_BACKUP_INTERVALS,
  AUTO_BACKUP_PREFIX,
  AUTO_BACKUPS_KEPT,
  type AutoBackupAnswer,
  type AutoBackupConfig,
  type AutoBackupSkip,
  autoBackupFileName,
  autoBackupNameMoment,
  isAutoBackupDue,
  isAutoBackupName,
  runAutoBackupOnce,
  tickAutoBackup,
} from "./autoBackup";
export { writeBytesAt } from "./appFolder";
export { chooseBackupFile, chooseFolder, readFileAt } from "./dialogs";
export { FIRST_TICK_MS, TICK_EVERY_MS, useAutoBackupWorker } from "./useAutoBackupWorker";

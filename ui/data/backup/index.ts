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
export {
  type ArchiveReadOptions,
  type ByteProgress,
  newestEntryTime,
  type OpenedArchive,
  openArchive,
  openArchiveFile,
} from "./zipArchive";
export { DEFAULT_PIECE_BYTES, WHOLE_ENTRY_LIMIT } from "./zipReader";
export {
  type BackupOptions,
  buildBackupArchive,
  manualBackupFileName,
  type StagedArchive,
  stageBackupArchive,
  writeBackupArchive,
} from "./makeArchive";
export {
  legacyArchive,
  ForeignArchiveError,
  readBackupArchive,
  readBackupFile,
  type ReadBackup,
  type RestorePreview,
  UNKNOWN_COMPANY,
} from "./readArchive";
export { progressPercent } from "./progressPercent";
export { lastGoodBackup, noteGoodBackup } from "./lastGoodBackup";
export { checkArchiveDatabase, restoreFromArchive, type RestoreAnswer, type RestoreOptions } from "./restoreArchive";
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
export { chooseBackupFile, chooseBackupSavePath, chooseFolder, readFileAt } from "./dialogs";
export { FIRST_TICK_MS, TICK_EVERY_MS, useAutoBackupWorker } from "./useAutoBackupWorker";

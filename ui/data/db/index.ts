// The database: the shared connection, its schema and start-up migrations, and the SQL
// helpers the storage modules share.
export { HostDb, type Db, type ExecuteResult, type Row, type SqlValue } from "./connection";
export { closeDb, DATABASE_PATH, databaseLoads, getDb } from "./sharedConnection";
export { createSchema } from "./createSchema";
export { SCHEMA_STEPS, TABLE_NAMES, type SchemaStep } from "./schema";
export {
  runStartupMigrations,
  startupMigrationRuns,
  type StartupMigration,
  type StartupMigrationName,
  STARTUP_MIGRATION_ORDER,
  orderedStartupMigrations,
} from "./startupMigrations";
export { type StartupWork, startupWorkNow, subscribeStartupWork } from "./startupWork";
export { configureDatabase, databaseConfiguration, documentHooks, type DatabaseConfiguration } from "./configuration";
export type { DocumentHooks } from "./documentHooks";
export { createMemoryDb, MemoryDb } from "./memoryDb";
export {
  clearMemoryTables,
  createMemoryTables,
  MEMORY_TABLE_NAMES,
  memoryTable,
  pageMemoryTables,
  type MemoryTableName,
  type MemoryTables,
} from "./memoryTables";
export { holdOffDatabase } from "./sharedConnection";
export {
  BOOK_CHECK_PATH,
  type BookDamage,
  BookDamagedError,
  bookDamage,
  clearBookDamage,
  DAMAGED_PREFIX,
  isDamageMessage,
  noteBookDamage,
  onBookDamage,
} from "./bookDamage";
export { checkBook, checkBookAfterStart } from "./bookCheck";
export {
  ARABIC_DIGITS,
  LIKE_ESCAPE,
  likeContains,
  likeFolded,
  PERSIAN_DIGITS,
  sqlContainsFolded,
  sqlFoldedForSearch,
  sqlTranslateChars,
} from "./sqlText";
export { sqlDateNumber, sqlDateNumberOfText, sqlDateText } from "./sqlDateNumber";
export { limitValue, pageWindow, type PageWindow } from "./paging";
export { withSavepoint } from "./savepoint";

// Checking an archive's database before it replaces the current one: written under a
// temporary name, opened on its own, checked, and brought to the current schema.
import { invoke } from "../bridge/client";
import { HostDb } from "../db/connection";
import { createSchema } from "../db/createSchema";
import { TABLE_NAMES } from "../db/schema";
import { APP_DATA_DIR, appFileExists, removeAppFile, writeAppFile } from "./appFiles";
import { withCompanions } from "./databaseFiles";

/** A checked copy of an archive's database, lying in the application folder. */
export interface PreparedDatabase {
  file: string;
}

function problemText(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

async function tableNames(db: HostDb): Promise<Set<string>> {
  const rows = await db.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'table'");
  return new Set(rows.map((r) => r.name));
}

/** The integrity check, one table (with its indexes) at a time: the whole file of a large book
 * in one statement would outlast the host's deadline for a statement. */
async function checkIntegrity(db: HostDb, tables: ReadonlySet<string>): Promise<void> {
  for (const table of [...tables].sort()) {
    const verdict = await db.select<Record<string, unknown>>(`PRAGMA integrity_check("${table.replace(/"/g, '""')}")`);
    const lines = verdict.map((r) => String(Object.values(r)[0]));
    if (lines.length !== 1 || lines[0] !== "ok") throw new Error(`integrity check failed: ${lines.slice(0, 3).join("; ")}`);
  }
}

async function checkOpened(db: HostDb): Promise<void> {
  const before = await tableNames(db);
  await checkIntegrity(db, before);
  if (!TABLE_NAMES.some((t) => before.has(t))) throw new Error("it holds none of this program's tables");
  // An archive of an earlier release lacks the newer tables and columns; the schema brings it
  // up to date here, as the next open would, so that a file the program cannot open is refused now.
  await createSchema(db);
  const after = await tableNames(db);
  const missing = TABLE_NAMES.filter((t) => !after.has(t));
  if (missing.length > 0) throw new Error(`tables missing: ${missing.join(", ")}`);
  // Every change of its log goes into the file, so the copy is one file on its own.
  const [checkpoint] = await db.select<{ busy: number }>("PRAGMA wal_checkpoint(TRUNCATE)");
  if (checkpoint && Number(checkpoint.busy) !== 0) throw new Error("its log could not be folded into the file");
}

/** Removes the copy's log, which the checkpoint emptied. The copy must be one file on its own:
 * it takes the database's name in a single rename, and a log cannot follow it in the same step. */
async function dropEmptyLog(file: string): Promise<void> {
  const log = `${file}-wal`;
  if (!(await appFileExists(log))) return;
  const bytes = await invoke<Uint8Array>("plugin:fs|read_file", { path: log, options: { baseDir: APP_DATA_DIR } });
  if (bytes.length > 0) throw new Error("its log could not be folded into the file");
  await removeAppFile(log);
}

async function removeCopy(file: string): Promise<void> {
  for (const name of withCompanions(file)) await removeAppFile(name).catch(() => {});
}

/** Writes the archive's database (with its log, when given) under a temporary name and checks
 * it: integrity, this program's tables, the current schema. Answers the checked copy, or
 * rejects, leaving no temporary file. */
export async function prepareBackupDatabase(database: Uint8Array, wal?: Uint8Array | null): Promise<PreparedDatabase> {
  if (!(database instanceof Uint8Array) || database.length === 0) {
    throw new Error("The backup's database cannot be restored: it is empty");
  }
  const file = newRestoreCopyName();
  try {
    await writeAppFile(file, database);
    if (wal && wal.length > 0) await writeAppFile(`${file}-wal`, wal);
  } catch (err) {
    await removeCopy(file);
    throw new Error(`The backup's database cannot be restored: ${problemText(err)}`);
  }
  return await prepareBackupDatabaseFile(file);
}

/** A name for a copy of an archive's database in the application folder; the host's next
 * start removes a copy of such a name that a stopped restore left. */
export function newRestoreCopyName(): string {
  return `vorna-restore-${Date.now()}-${crypto.randomUUID()}.db`;
}

/** Checks a copy of an archive's database that was already written into the application
 * folder under `file` (a name from `newRestoreCopyName`, its log beside it as "-wal" when it
 * had one), as `prepareBackupDatabase` does. Rejects, removing the copy, when it fails. */
export async function prepareBackupDatabaseFile(file: string): Promise<PreparedDatabase> {
  const name = `sqlite:${file}`;
  try {
    if (!(await appFileExists(file))) throw new Error("it is empty");
    try {
      const db = await HostDb.load(name);
      await checkOpened(db);
    } finally {
      // Closed by its own name: the shared connection is never touched.
      await new HostDb(name).close().catch(() => {});
    }
    await removeAppFile(`${file}-shm`);
    await dropEmptyLog(file);
    return { file };
  } catch (err) {
    await removeCopy(file);
    throw new Error(`The backup's database cannot be restored: ${problemText(err)}`);
  }
}

/** Throws away a prepared copy that is not used. */
export async function discardPreparedDatabase(prepared: PreparedDatabase): Promise<void> {
  await removeCopy(prepared.file);
}

/** Checks an archive's database without touching the current one: true when a restore of it
 * can go ahead, else the reason. The backup page asks this before its factory reset. */
export async function checkBackupDatabase(
  database: Uint8Array,
  wal?: Uint8Array | null,
): Promise<{ ok: true } | { ok: false; problem: string }> {
  try {
    const prepared = await prepareBackupDatabase(database, wal);
    await discardPreparedDatabase(prepared);
    return { ok: true };
  } catch (err) {
    return { ok: false, problem: problemText(err) };
  }
}

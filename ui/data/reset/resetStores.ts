// The factory reset of the stored data: the settings and legacy store files, the database
// file with its companions, and the expense reminders.
import { hasBridge, invoke } from "../bridge/client";
import { clearMemoryTables } from "../db/memoryTables";
import { HostDb } from "../db/connection";
import { DERIVED_TABLE_NAMES } from "../db/derivedSchema";
import { DATABASE_PATH, holdOffDatabase } from "../db/sharedConnection";
import { clearNotificationsByType } from "../notifications";
import { forgetSettingsStore, inMemoryStores, openSettingsStore, USER_SETTINGS_STORE } from "../settings";
import { appFileExists, removeAppFile } from "./appFiles";
import { closeDatabaseEverywhere, DATABASE_FILE, DATABASE_HELD_REASON, RESET_DROP_ORDER, withCompanions } from "./databaseFiles";

const STORE_NAMES = [USER_SETTINGS_STORE, "items", "notes"] as const;

/** Web mode: the settings become a fresh copy of the defaults, the legacy lists empty. */
async function resetMemoryStores(): Promise<void> {
  for (const name of STORE_NAMES) {
    const defaults = inMemoryStores[name] ?? {};
    const store = await openSettingsStore(name, defaults);
    await store.clear();
    if (name === USER_SETTINGS_STORE) {
      for (const [key, value] of Object.entries(defaults)) await store.set(key, structuredClone(value));
    }
  }
}

async function clearStoreFiles(): Promise<void> {
  for (const name of STORE_NAMES) {
    try {
      const rid = await invoke<number>("plugin:store|load", {
        path: `${name}.json`,
        options: { defaults: {}, autoSave: false },
      });
      await invoke("plugin:store|clear", { rid });
      await invoke("plugin:store|save", { rid });
    } catch (err) {
      console.error(`Could not clear store ${name}:`, err);
    }
  }
  for (const name of STORE_NAMES) {
    const file = `${name}.json`;
    try {
      await removeAppFile(file);
    } catch (err) {
      console.error(`Could not delete ${file}:`, err);
    }
  }
  for (const file of ["items.json.bak", "notes.json.bak"]) await removeAppFile(file).catch(() => {});
}

/** When the file itself cannot be deleted (another program holds it open), its tables are
 * dropped and the file compacted, so that no old row survives even in its free pages. */
async function dropEveryTable(): Promise<void> {
  let db: HostDb | null = null;
  try {
    // Loaded directly: the shared connection stays held off.
    db = await HostDb.load(DATABASE_PATH);
    for (const table of RESET_DROP_ORDER) await db.execute(`DROP TABLE IF EXISTS ${table}`);
    // The figures kept from the documents go with them, or the next open would find them stale.
    for (const table of DERIVED_TABLE_NAMES) await db.execute(`DROP TABLE IF EXISTS ${table}`);
    await db.execute("VACUUM");
  } catch (err) {
    console.error("Could not drop tables:", err);
  } finally {
    await db?.close().catch(() => {});
  }
}

/** Deletes the database and its companions. The shared connection is held off first and
 * stays so until the restart: nothing may reopen the file while it goes. */
async function removeDatabase(): Promise<void> {
  holdOffDatabase(DATABASE_HELD_REASON);
  await closeDatabaseEverywhere();
  let removed = true;
  for (const file of withCompanions(DATABASE_FILE)) {
    try {
      await removeAppFile(file);
    } catch (err) {
      removed = false;
      console.error(`Could not delete ${file}:`, err);
    }
  }
  if (!removed && (await appFileExists(DATABASE_FILE).catch(() => true))) await dropEveryTable();
}

/**
 * Factory reset of the stored data. Afterwards the application folder holds no settings
 * file, no legacy list file and no database file (the next open after the restart creates
 * every table empty), and the expense reminders are gone. Uploaded images are left to the
 * caller. Every failure is logged; none is passed on.
 */
export async function resetAllStores(): Promise<void> {
  try {
    if (!hasBridge()) await resetMemoryStores();
  } catch (err) {
    console.error("Could not reset the in-memory stores:", err);
  }
  forgetSettingsStore();
  if (hasBridge()) {
    try {
      await clearStoreFiles();
      await removeDatabase();
    } catch (err) {
      console.error("Could not reset the stored data:", err);
    }
  }
  if (!hasBridge()) {
    try {
      clearMemoryTables();
    } catch (err) {
      console.error("Could not empty the in-memory tables:", err);
    }
  }
  try {
    clearNotificationsByType("expense");
  } catch (err) {
    console.error("Could not clear expense notifications:", err);
  }
}

// The one database connection of a run. The first call opens it (load, schema, start-up
// migrations); calls that arrive meanwhile wait for that same opening, so there is never a
// second load and no caller sees a half-migrated database.
import { hasBridge } from "../bridge/client";
import { BookDamagedError, bookDamage, DATABASE_PATH } from "./bookDamage";
import { databaseConfiguration } from "./configuration";
import { HostDb, type Db } from "./connection";
import { createMemoryDb } from "./memoryDb";
import { OPENING_SCHEMA_STEPS, openSchema, type SchemaOpening } from "./schemaOpening";
import { markNewBook, runStartupMigrations, startupLooks } from "./startupMigrations";
import { TRIGGERS_SQL, type TriggerRow } from "./writeEffects";

export { DATABASE_PATH };

let held: Db | null = null;
let opening: Promise<Db> | null = null;
let loads = 0;

/** How many loads this page load has sent (tests check that concurrent first calls share one). */
export function databaseLoads(): number {
  return loads;
}

async function openHostDb(): Promise<HostDb> {
  // Before anything is sent: a database opened without its start-up steps would silently skip them.
  const { migrations } = databaseConfiguration();
  loads += 1;
  const db = await HostDb.load(DATABASE_PATH);
  // The start-up steps' looks go out beside the schema's check: on an up-to-date book, nearly
  // every start, the opening costs one round trip after the load.
  const looks = db.readAtOnce((reads) => startupLooks(reads, migrations));
  let opened: SchemaOpening<boolean[]>;
  try {
    // Where the schema is brought up to date, the looks are read again at the end of that
    // batch, as it may have changed their answers: a new book is made in one round trip.
    opened = await openSchema(
      db,
      OPENING_SCHEMA_STEPS,
      (tx) => markNewBook(tx, migrations),
      (reads) => startupLooks(reads, migrations),
    );
  } catch (err) {
    console.error("Database schema init failed, resetting connection:", err);
    try {
      await db.close();
    } catch {
      // The connection is being dropped anyway; the schema error is the one to report.
    }
    throw err;
  }
  let looked = await looks;
  if (!opened.current) {
    if (opened.after) looked = opened.after;
    else {
      // The schema came step by step: the triggers and the looks of the schema now in place,
      // in one call; when it fails the triggers are read before the first transaction, and
      // every step runs.
      const [triggers, fresh] = await db.readAtOnce((reads) =>
        Promise.all([reads.select<TriggerRow>(TRIGGERS_SQL).catch(() => null), startupLooks(reads, migrations)]),
      );
      if (triggers) db.takeTriggers(triggers);
      looked = fresh;
    }
  }
  // The migrations get the handle itself: waiting on this opening from inside it would never end.
  await runStartupMigrations(db, migrations, looked);
  return db;
}

async function open(): Promise<Db> {
  if (!hasBridge()) {
    // The document writes call the hooks in web mode too.
    databaseConfiguration();
    console.log("⚠️ Running in web mode: Using in-memory SQLite fallback");
    held = createMemoryDb();
    return held;
  }
  const db = await openHostDb();
  held = db;
  return db;
}

let heldOff: string | null = null;

/** While a reason is set, `getDb` refuses with it: a reset or restore has closed the
 * connection and its files are being deleted or replaced, so no reminder, timer or screen may
 * reopen or write to them until the restart. Null lets calls through again. */
export function holdOffDatabase(reason: string | null): void {
  heldOff = reason;
}

/** True while a reset or restore holds the database off. */
export function isDatabaseHeldOff(): boolean {
  return heldOff !== null;
}

/** The shared connection, opened on first use. A failed opening holds nothing, so the next
 * call tries again from the load. */
export function getDb(): Promise<Db> {
  if (heldOff !== null) return Promise.reject(new Error(heldOff));
  // A damaged book is neither read on nor written to until it is set aside or restored.
  const damage = bookDamage();
  if (damage) return Promise.reject(new BookDamagedError(damage.detail));
  if (held) return Promise.resolve(held);
  if (!opening) {
    opening = open().finally(() => {
      opening = null;
    });
  }
  return opening;
}

/** Closes and forgets the shared connection (reset and restore), so that the next `getDb`
 * opens the file again. An opening in progress is waited for first. */
export async function closeDb(): Promise<void> {
  if (opening) {
    try {
      await opening;
    } catch {
      // A failed opening holds nothing to close.
    }
  }
  const db = held;
  if (!(db instanceof HostDb)) return;
  held = null;
  try {
    await db.close();
  } catch (err) {
    console.error("Could not close database connection:", err);
  }
}

// Bringing older data into the catalogue and the ready-made texts: the start-up import of the
// legacy list files, the item-code backfill, and the import and counts of a backup archive.
import { hasBridge, invoke } from "../bridge/client";
import { HostDb, type Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { getNextItemCodeWith, SQL_TRIM_CHARACTERS, sqlTrimmedCode } from "../catalogue/itemCodes";
import { withSavepoint } from "../db/savepoint";
import { APP_DATA_DIR, legacyFileMayExist, markLegacyFileImported, readLegacyList, type LegacyListName } from "./legacyLists";
import { insertLegacyItems, insertLegacyNotes, takenItemKeys, type InsertOutcome } from "./legacyRows";

export interface LegacyImportCounts {
  items: number;
  notes: number;
  /** True when nothing could be imported (no host). */
  skipped?: boolean;
}

async function isEmpty(db: Db, table: "items" | "notes"): Promise<boolean> {
  const [row] = await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`);
  return Number(row?.n ?? 0) === 0;
}

const STEP_TEXTS: Readonly<Record<LegacyListName, { read: string; rename: string; failed: string }>> = Object.freeze({
  items: {
    read: "Could not read items.json for migration:",
    rename: "Could not rename items.json to .bak:",
    failed: "Items JSON->SQL migration failed:",
  },
  notes: {
    read: "Could not read notes.json for migration:",
    rename: "Could not rename notes.json to .bak:",
    failed: "Notes JSON->SQL migration failed:",
  },
});

/** One list: imported while its table is empty; the file is renamed only when every entry
 * went in, so nothing of it is left behind unimported. */
async function importList(db: Db, name: LegacyListName): Promise<number> {
  const texts = STEP_TEXTS[name];
  try {
    // The list's rows go in together or not at all, so a failed step is simply run again on
    // the next open.
    return await withSavepoint(db, async () => {
      if (!(await isEmpty(db, name))) return 0;
      let list: unknown[] = [];
      try {
        list = await readLegacyList(name);
      } catch (err) {
        console.error(texts.read, err);
      }
      const outcome: InsertOutcome =
        name === "items"
          ? await insertLegacyItems(db, list, { codes: new Set(), barcodes: new Set() }, false)
          : await insertLegacyNotes(db, list, false);
      if (list.length > 0 && outcome.failures === 0) {
        try {
          await markLegacyFileImported(name);
        } catch (err) {
          console.error(texts.rename, err);
        }
      }
      return outcome.count;
    });
  } catch (err) {
    console.error(texts.failed, err);
    return 0;
  }
}

/** Start-up step 1's look: true when there is no host or neither legacy file is there. */
export async function legacyFilesGone(): Promise<boolean> {
  if (!hasBridge()) return true;
  const present = await Promise.all([legacyFileMayExist("items"), legacyFileMayExist("notes")]);
  return !present.includes(true);
}

/** Start-up step 1: imports "items.json" while `items` is empty and "notes.json" while
 * `notes` is empty; answers how many entries of each went in. */
export async function migrateLegacyItemsNotes(db: Db): Promise<LegacyImportCounts> {
  if (!hasBridge()) return { items: 0, notes: 0, skipped: true };
  // Most books have no such file (imported and renamed, or never had one), and a missing file
  // imports nothing: both are looked for at once, and a list is read only when its file is there.
  const [itemsFile, notesFile] = await Promise.all([legacyFileMayExist("items"), legacyFileMayExist("notes")]);
  const items = itemsFile ? await importList(db, "items") : 0;
  const notes = notesFile ? await importList(db, "notes") : 0;
  return { items, notes };
}

/** The items without a code, in name order. */
function itemsWithoutCode(db: Db): Promise<{ id: string }[]> {
  return db.select<{ id: string }>(`SELECT id FROM items WHERE code IS NULL OR ${sqlTrimmedCode("code")} = '' ORDER BY name ASC, id ASC`, [
    SQL_TRIM_CHARACTERS,
  ]);
}

/** Start-up step 2's look: true when every item has a code. */
export async function itemCodesComplete(db: Db): Promise<boolean> {
  return (await itemsWithoutCode(db)).length === 0;
}

/** Start-up step 2: every item without a code gets the next automatic code, in name order.
 * Items that have a code keep it. Logs and swallows its own failure. */
export async function backfillItemCodes(db: Db): Promise<void> {
  try {
    const missing = await itemsWithoutCode(db);
    if (missing.length === 0) return;
    // One batch, all or none: thousands of imported items get their codes in one call.
    await db.transaction(async (tx) => {
      let next = BigInt(await getNextItemCodeWith(tx));
      for (const item of missing) {
        await tx.write("UPDATE items SET code = ? WHERE id = ?", [String(next), item.id]);
        next += 1n;
      }
    });
  } catch (err) {
    console.error("Could not backfill item codes:", err);
  }
}

/** The entries of a backup archive, by their names inside it. */
export interface LegacyBackupArchive {
  /** The entry's text, or null when the archive has no such entry. */
  readText(name: string): Promise<string | null>;
  /** The entry's bytes, or null when the archive has no such entry. */
  readBytes(name: string): Promise<Uint8Array | null>;
}

async function archiveList(archive: LegacyBackupArchive, name: LegacyListName): Promise<unknown[] | null> {
  const textOfFile = await archive.readText(`${name}.json`);
  if (textOfFile === null) return null;
  const parsed: unknown = JSON.parse(textOfFile);
  const list = typeof parsed === "object" && parsed !== null ? (parsed as { list?: unknown }).list : undefined;
  return Array.isArray(list) ? list : [];
}

export async function importLegacyItemsNotesFromBackupWith(db: Db, archive: LegacyBackupArchive): Promise<LegacyImportCounts> {
  let items = 0;
  let notes = 0;
  try {
    const list = await archiveList(archive, "items");
    if (list) {
      items = await db.transaction(async (tx) => (await insertLegacyItems(tx, list, await takenItemKeys(tx), true)).count);
    }
  } catch (err) {
    console.error("Could not import legacy items.json from backup:", err);
  }
  try {
    const list = await archiveList(archive, "notes");
    if (list) notes = await db.transaction(async (tx) => (await insertLegacyNotes(tx, list, true)).count);
  } catch (err) {
    console.error("Could not import legacy notes.json from backup:", err);
  }
  await db.transaction((tx) => backfillItemCodes(tx));
  return { items, notes };
}

/** After a restore: imports the archive's legacy lists (an id already stored is left as it
 * is), then backfills the item codes. */
export async function importLegacyItemsNotesFromBackup(archive: LegacyBackupArchive): Promise<LegacyImportCounts> {
  return importLegacyItemsNotesFromBackupWith(await getDb(), archive);
}

export interface BackupItemsNotesCounts {
  itemCount: number;
  noteCount: number;
  fromDb: boolean;
}

async function listLength(archive: LegacyBackupArchive, name: LegacyListName): Promise<number> {
  try {
    return (await archiveList(archive, name))?.length ?? 0;
  } catch {
    return 0;
  }
}

const DATABASE_ENTRY = "vorna-invoice.db";

async function writeAppFile(name: string, bytes: Uint8Array): Promise<void> {
  await invoke("plugin:fs|write_file", {
    body: bytes,
    headers: { path: encodeURIComponent(name), options: JSON.stringify({ baseDir: APP_DATA_DIR }) },
  });
}

async function removeAppFile(name: string): Promise<void> {
  try {
    await invoke("plugin:fs|remove", { path: name, options: { baseDir: APP_DATA_DIR } });
  } catch {
    // Already gone, or never written.
  }
}

async function countRows(db: Db, table: "items" | "notes"): Promise<number> {
  try {
    const [row] = await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`);
    return Number(row?.n ?? 0) || 0;
  } catch {
    return 0;
  }
}

/** How many items and texts a backup archive holds: the counts given, else the lengths of its
 * legacy lists, else counted in a short-lived copy of its database. */
export async function getBackupItemsNotesCounts(
  archive: LegacyBackupArchive,
  known?: { items?: number | null; notes?: number | null } | null,
): Promise<BackupItemsNotesCounts> {
  if (known && (typeof known.items === "number" || typeof known.notes === "number")) {
    return { itemCount: known.items ?? 0, noteCount: known.notes ?? 0, fromDb: true };
  }
  const itemCount = await listLength(archive, "items");
  const noteCount = await listLength(archive, "notes");
  if (itemCount > 0 || noteCount > 0) return { itemCount, noteCount, fromDb: false };
  const database = await archive.readBytes(DATABASE_ENTRY).catch(() => null);
  if (database === null) return { itemCount, noteCount, fromDb: false };
  if (!hasBridge()) return { itemCount: 0, noteCount: 0, fromDb: true };

  const file = `vorna-backup-preview-${Date.now()}.db`;
  const counts: BackupItemsNotesCounts = { itemCount: 0, noteCount: 0, fromDb: true };
  let preview: HostDb | null = null;
  try {
    await writeAppFile(file, database);
    // The archive's log, when it has one, belongs with the database copy.
    const wal = await archive.readBytes(`${DATABASE_ENTRY}-wal`).catch(() => null);
    if (wal) await writeAppFile(`${file}-wal`, wal);
    preview = await HostDb.load(`sqlite:${file}`);
    counts.itemCount = await countRows(preview, "items");
    counts.noteCount = await countRows(preview, "notes");
  } catch (err) {
    console.error("Could not count items/notes from backup DB:", err);
  } finally {
    // Closed by its own name: the shared connection is never touched.
    if (preview) await preview.close().catch(() => {});
    for (const name of [file, `${file}-wal`, `${file}-shm`]) await removeAppFile(name);
  }
  return counts;
}

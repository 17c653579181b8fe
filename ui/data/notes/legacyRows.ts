// Writing the entries of a legacy list into the tables: items with their category, code and
// barcode, and ready-made texts. Shared by the start-up import and the backup import.
import type { Db } from "../db/connection";
import { addItemCategoryWith } from "../catalogue/categories";
import { ITEM_COLUMNS, itemNumber, itemWhole, normalizeItemBarcode, normalizeItemCode } from "../catalogue/itemRecord";
import { placeholders } from "../db/chunks";

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** Codes and barcodes already used: an entry that repeats one is stored without it (the
 * code backfill then gives it a code), so no entry is lost to a clash. */
export interface TakenKeys {
  codes: Set<string>;
  barcodes: Set<string>;
}

export async function takenItemKeys(db: Db): Promise<TakenKeys> {
  const rows = await db.select<{ code: string | null; barcode: string | null }>(
    "SELECT code, barcode FROM items WHERE (code IS NOT NULL AND code <> '') OR (barcode IS NOT NULL AND barcode <> '')",
  );
  const taken: TakenKeys = { codes: new Set(), barcodes: new Set() };
  for (const row of rows) {
    const code = normalizeItemCode(row.code);
    const barcode = normalizeItemBarcode(row.barcode);
    if (code !== "") taken.codes.add(code);
    if (barcode !== "") taken.barcodes.add(barcode);
  }
  return taken;
}

async function categoryOf(db: Db, entry: Record<string, unknown>, byName: Map<string, string | null>): Promise<string | null> {
  const given = text(entry.categoryId);
  if (given !== "") return given;
  const name = text(entry.category).trim();
  if (name === "") return null;
  if (!byName.has(name)) byName.set(name, (await addItemCategoryWith(db, name))?.id ?? null);
  return byName.get(name) ?? null;
}

export interface InsertOutcome {
  /** Entries whose insert ran (also when an entry with the same id was already stored). */
  count: number;
  failures: number;
}

/**
 * Inserts the legacy items (insert-or-ignore: an id already stored stays as it is). With
 * `stopAtFirstFailure` the first failing entry ends the walk (and is rethrown); otherwise it
 * is logged and the next entry follows.
 */
export async function insertLegacyItems(
  db: Db,
  list: readonly unknown[],
  taken: TakenKeys,
  stopAtFirstFailure: boolean,
): Promise<InsertOutcome> {
  const outcome: InsertOutcome = { count: 0, failures: 0 };
  const categories = new Map<string, string | null>();
  for (const raw of list) {
    const entry = isRecord(raw) ? raw : {};
    const id = text(entry.id) || crypto.randomUUID();
    try {
      let code = normalizeItemCode(entry.code);
      if (taken.codes.has(code)) code = "";
      let barcode = normalizeItemBarcode(entry.barcode);
      if (taken.barcodes.has(barcode)) barcode = "";
      const categoryId = await categoryOf(db, entry, categories);
      const { rowsAffected } = await db.execute(
        `INSERT OR IGNORE INTO items (${ITEM_COLUMNS.join(", ")}) VALUES (${placeholders(ITEM_COLUMNS.length)})`,
        [
          id,
          code === "" ? null : code,
          barcode === "" ? null : barcode,
          text(entry.name),
          itemNumber(entry.price),
          itemNumber(entry.buyPrice),
          text(entry.unit),
          itemWhole(entry.quantity),
          itemWhole(entry.totalSold),
          categoryId,
        ],
      );
      if (rowsAffected > 0) {
        if (code !== "") taken.codes.add(code);
        if (barcode !== "") taken.barcodes.add(barcode);
      }
      outcome.count += 1;
    } catch (err) {
      if (stopAtFirstFailure) throw err;
      outcome.failures += 1;
      console.error("Could not migrate item:", id, err);
    }
  }
  return outcome;
}

export async function insertLegacyNotes(db: Db, list: readonly unknown[], stopAtFirstFailure: boolean): Promise<InsertOutcome> {
  const outcome: InsertOutcome = { count: 0, failures: 0 };
  for (const raw of list) {
    const entry = isRecord(raw) ? raw : {};
    const id = text(entry.id) || crypto.randomUUID();
    try {
      await db.execute("INSERT OR IGNORE INTO notes (id, caption, description) VALUES (?, ?, ?)", [
        id,
        text(entry.caption),
        text(entry.description),
      ]);
      outcome.count += 1;
    } catch (err) {
      if (stopAtFirstFailure) throw err;
      outcome.failures += 1;
      console.error("Could not migrate note:", id, err);
    }
  }
  return outcome;
}

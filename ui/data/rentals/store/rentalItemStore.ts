// The things the business lets: their codes are unique when given, and renaming one rewrites the
// ledger descriptions of its contracts.
import { INVALID_AMOUNT, unreadableAmountField, type InvalidAmountRefusal } from "../../format/amountInput";
import type { Db } from "../../db/connection";
import { pageWindow } from "../../db/paging";
import { getDb } from "../../db/sharedConnection";
import { likeFolded, sqlContainsFolded } from "../../db/sqlText";
import type { RentalItem } from "../types";
import { syncRentalLedgerWith } from "./rentalLedger";
import { activeFlag, mergedRowFields, newRowData } from "../../expenses/rowValues";
import { readRentalItem, RENTAL_ITEM_COLUMNS, rentalItemColumns, rentalItemDataOf, rentalItemValues } from "./rentalRows";
import type { RentalIncomplete, RentalPage, RentalItemExists, RentalItemFields } from "./types";

type Row = Record<string, unknown>;

const nowIso = (): string => new Date().toISOString();

const SEARCH = `(${["name", "code", "category"].map(sqlContainsFolded).join(" OR ")})`;
const searchValues = (search: unknown): string[] => Array(3).fill(likeFolded(String(search ?? ""))) as string[];

/** The active items whose name, code or category contains the text, by name. */
export async function getRentalItems(search = ""): Promise<RentalItem[]> {
  const db = await getDb();
  const rows = await db.select<Row>(
    `SELECT * FROM rental_items WHERE isActive = 1 AND ${SEARCH} ORDER BY name COLLATE fa, id`,
    searchValues(search),
  );
  return rows.map(readRentalItem);
}

/** Active and archived items, one page. */
export async function getRentalItemsPaginated(page = 1, pageSize = 15, search = ""): Promise<RentalPage<RentalItem>> {
  const db = await getDb();
  const values = searchValues(search);
  const { limit, offset } = pageWindow(page, pageSize, 15);
  const [count, rows] = await Promise.all([
    db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM rental_items WHERE ${SEARCH}`, values),
    db.select<Row>(`SELECT * FROM rental_items WHERE ${SEARCH} ORDER BY name COLLATE fa, id LIMIT ? OFFSET ?`, [...values, limit, offset]),
  ]);
  return { data: rows.map(readRentalItem), totalCount: Number(count[0]?.total ?? 0) };
}

export async function getRentalItemByIdWith(db: Db, id: string): Promise<RentalItem | null> {
  const rows = await db.select<Row>("SELECT * FROM rental_items WHERE id = ?", [id]);
  return rows.length === 0 ? null : readRentalItem(rows[0]!);
}

export async function getRentalItemById(id: string): Promise<RentalItem | null> {
  return getRentalItemByIdWith(await getDb(), id);
}

export async function findRentalItemCodeConflictWith(
  db: Db,
  code: string | null | undefined,
  excludedId: string | null = null,
): Promise<RentalItem | null> {
  const wanted = String(code ?? "").trim();
  if (!wanted) return null;
  const rows = await db.select<Row>("SELECT * FROM rental_items");
  const match = rows.map(readRentalItem).find((item) => item.code.trim() === wanted && item.id !== excludedId);
  return match ?? null;
}

/** Another item with the same code (blanks around it do not count, letter case does). */
export async function findRentalItemCodeConflict(
  code: string | null | undefined,
  excludedId: string | null = null,
): Promise<RentalItem | null> {
  return findRentalItemCodeConflictWith(await getDb(), code, excludedId);
}

/** An operating cost that is given must read as a number (one below 0 is stored as 0). */
const COST_FIELDS = ["operatingCost"] as const;

export async function addRentalItemWith(
  db: Db,
  fields: RentalItemFields,
): Promise<RentalItem | RentalIncomplete | RentalItemExists | InvalidAmountRefusal> {
  const f = fields ?? {};
  const columns = rentalItemColumns(f);
  if (!columns.name) return { error: "incomplete" };
  if (unreadableAmountField(f, COST_FIELDS) !== null) return { error: INVALID_AMOUNT };
  return db.transaction(async (tx) => {
    const clash = await findRentalItemCodeConflictWith(tx, columns.code);
    if (clash) return { status: "exists", item: clash } as const;
    const now = nowIso();
    const item: RentalItem = { id: crypto.randomUUID(), ...columns, data: rentalItemDataOf(newRowData(f)), createdAt: now, updatedAt: now };
    await tx.write(
      `INSERT INTO rental_items (id, ${RENTAL_ITEM_COLUMNS.join(", ")}) VALUES (?, ${RENTAL_ITEM_COLUMNS.map(() => "?").join(", ")})`,
      [item.id, ...rentalItemValues(item)],
    );
    return item;
  });
}

export async function addRentalItem(
  fields: RentalItemFields,
): Promise<RentalItem | RentalIncomplete | RentalItemExists | InvalidAmountRefusal> {
  return addRentalItemWith(await getDb(), fields);
}

export async function updateRentalItemWith(
  db: Db,
  id: string,
  changes: RentalItemFields,
): Promise<RentalItem | RentalItemExists | InvalidAmountRefusal | null> {
  if (unreadableAmountField(changes, COST_FIELDS) !== null) return { error: INVALID_AMOUNT };
  return db.transaction(async (tx) => {
    const stored = await getRentalItemByIdWith(tx, id);
    if (!stored) return null;
    const merged = mergedRowFields(stored.data, changes ?? {});
    const item: RentalItem = {
      id,
      ...rentalItemColumns({ ...stored, ...merged }),
      data: rentalItemDataOf(merged),
      createdAt: stored.createdAt,
      updatedAt: nowIso(),
    };
    const clash = await findRentalItemCodeConflictWith(tx, item.code, id);
    if (clash) return { status: "exists", item: clash } as const;
    await tx.write(`UPDATE rental_items SET ${RENTAL_ITEM_COLUMNS.map((c) => `${c} = ?`).join(", ")} WHERE id = ?`, [
      ...rentalItemValues(item),
      id,
    ]);
    if (item.name !== stored.name) {
      // The contracts' ledger rows name the item.
      const contracts = await tx.select<{ id: string }>("SELECT id FROM rentals WHERE rentalItemId = ?", [id]);
      for (const contract of contracts) await syncRentalLedgerWith(tx, contract.id);
    }
    return item;
  });
}

export async function updateRentalItem(
  id: string,
  changes: RentalItemFields,
): Promise<RentalItem | RentalItemExists | InvalidAmountRefusal | null> {
  return updateRentalItemWith(await getDb(), id, changes);
}

/** Archives or restores an item; its contracts stay, only new contracts cannot pick it. */
export async function setRentalItemActive(id: string, active: boolean | number): Promise<true> {
  const db = await getDb();
  await db.write("UPDATE rental_items SET isActive = ?, updatedAt = ? WHERE id = ?", [activeFlag(active), nowIso(), id]);
  return true;
}

export async function deleteRentalItemWith(db: Db, id: string): Promise<true | { status: "has_rentals" }> {
  return db.transaction(async (tx) => {
    const used = await tx.select("SELECT 1 FROM rentals WHERE rentalItemId = ? LIMIT 1", [id]);
    if (used.length > 0) return { status: "has_rentals" } as const;
    await tx.write("DELETE FROM rental_items WHERE id = ?", [id]);
    return true as const;
  });
}

/** Deletes an item no contract uses. */
export async function deleteRentalItem(id: string): Promise<true | { status: "has_rentals" }> {
  return deleteRentalItemWith(await getDb(), id);
}

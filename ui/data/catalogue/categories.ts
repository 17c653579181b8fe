// Item categories: a name each, unique as stored; lists count the items in each.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import type { ItemCategory } from "./types";

export async function getItemCategoriesWith(db: Db): Promise<ItemCategory[]> {
  const rows = await db.select<{ id: string; name: string | null; itemCount: number }>(
    "SELECT c.id, c.name, COUNT(i.id) AS itemCount FROM item_categories c LEFT JOIN items i ON i.categoryId = c.id " +
      "GROUP BY c.id ORDER BY c.name COLLATE fa ASC, c.id ASC",
  );
  return rows.map((row) => ({ id: row.id, name: row.name ?? "", itemCount: Number(row.itemCount) || 0 }));
}

export async function getItemCategories(): Promise<ItemCategory[]> {
  return getItemCategoriesWith(await getDb());
}

const trimmedName = (name: unknown): string => (name === null || name === undefined ? "" : String(name).trim());

/** The category of that name, created when missing; null for an empty name. */
export async function addItemCategoryWith(db: Db, name: unknown): Promise<ItemCategory | null> {
  const wanted = trimmedName(name);
  if (wanted === "") return null;
  return db.transaction(async (tx) => {
    await tx.write("INSERT OR IGNORE INTO item_categories (id, name) VALUES (?, ?)", [crypto.randomUUID(), wanted]);
    const [row] = await tx.select<{ id: string; name: string }>("SELECT id, name FROM item_categories WHERE name = ?", [wanted]);
    return row ? { id: row.id, name: row.name, itemCount: 0 } : null;
  });
}

export async function addItemCategory(name: unknown): Promise<ItemCategory | null> {
  return addItemCategoryWith(await getDb(), name);
}

/** Renames a category; null for an empty name or a missing category. A name that another
 * category holds fails on the unique index. */
export async function renameItemCategory(id: string, name: unknown): Promise<ItemCategory | null> {
  const wanted = trimmedName(name);
  if (wanted === "") return null;
  const db = await getDb();
  const { rowsAffected } = await db.execute("UPDATE item_categories SET name = ? WHERE id = ?", [wanted, id]);
  return rowsAffected > 0 ? { id, name: wanted, itemCount: 0 } : null;
}

/** Leaves the category's items without a category, then deletes it. */
export async function deleteItemCategory(id: string): Promise<true> {
  const db = await getDb();
  await db.transaction(async (tx) => {
    await tx.write("UPDATE items SET categoryId = NULL WHERE categoryId = ?", [id]);
    await tx.write("DELETE FROM item_categories WHERE id = ?", [id]);
  });
  return true;
}

// Writing single items and groups of items. The code is always automatic; code and barcode
// stay unique (an "exists" answer names the other item and writes nothing).
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { chunked, idList, placeholders } from "../db/chunks";
import { getNextItemCodeWith } from "./itemCodes";
import { findItemByBarcodeWith, findItemByCodeWith, getItemByIdWith, getItemsWith } from "./itemReads";
import { ITEM_COLUMNS, itemNumber, itemRowValues, itemWhole, normalizeItemBarcode, readItem, refusedItemNumber } from "./itemRecord";
import type { AddItemResult, Item, ItemInput, UpdateItemResult } from "./types";

export async function addItemWith(db: Db, input: ItemInput): Promise<AddItemResult> {
  const refused = refusedItemNumber(input ?? {});
  if (refused) return { status: "invalid_amount", field: refused };
  return db.transaction(async (tx) => {
    // A code passed by the caller is never used: every item is numbered automatically.
    const code = await getNextItemCodeWith(tx);
    const barcode = normalizeItemBarcode(input.barcode);
    const sameCode = await findItemByCodeWith(tx, code);
    if (sameCode) return { status: "exists", field: "code", item: sameCode };
    if (barcode !== "") {
      const sameBarcode = await findItemByBarcodeWith(tx, barcode);
      if (sameBarcode) return { status: "exists", field: "barcode", item: sameBarcode };
    }
    const values = itemRowValues({ ...input, id: input.id || crypto.randomUUID(), code, barcode });
    await tx.write(`INSERT INTO items (${ITEM_COLUMNS.join(", ")}) VALUES (${placeholders(ITEM_COLUMNS.length)})`, values);
    const [id, storedCode, storedBarcode, name, price, buyPrice, unit, quantity, totalSold, categoryId] = values;
    const item = readItem({
      id: String(id),
      code: storedCode as string | null,
      barcode: storedBarcode as string | null,
      name: name as string,
      price: price as number,
      buyPrice: buyPrice as number,
      unit: unit as string,
      quantity: quantity as number,
      totalSold: totalSold as number,
      categoryId: categoryId as string | null,
      categoryName: null,
    });
    return { status: "created", item };
  });
}

/** Adds an item with the next automatic code and its barcode in normal form. */
export async function addItem(input: ItemInput): Promise<AddItemResult> {
  return addItemWith(await getDb(), input);
}

// The fields an update may write, in the order they are written.
const UPDATABLE = ["name", "price", "buyPrice", "unit", "quantity", "totalSold", "categoryId", "barcode"] as const;

function updateValue(field: (typeof UPDATABLE)[number], value: unknown): unknown {
  switch (field) {
    case "price":
    case "buyPrice": {
      const n = itemNumber(value);
      return n === 0 ? null : n;
    }
    case "quantity":
    case "totalSold": {
      const n = itemWhole(value);
      return n === 0 ? null : n;
    }
    case "barcode": {
      const b = normalizeItemBarcode(value);
      return b === "" ? null : b;
    }
    default: {
      // An empty value is stored as NULL and reads back as "".
      const t = value === null || value === undefined ? "" : String(value);
      return t === "" ? null : t;
    }
  }
}

export async function updateItemWith(db: Db, id: string, changes: ItemInput): Promise<UpdateItemResult> {
  const refused = refusedItemNumber(changes ?? {});
  if (refused) return { status: "invalid_amount", field: refused };
  return db.transaction(async (tx) => {
    const current = await getItemByIdWith(tx, id);
    if (!current) return { status: "not_found" };
    if (changes.barcode !== undefined) {
      const barcode = normalizeItemBarcode(changes.barcode);
      if (barcode !== "") {
        const other = await findItemByBarcodeWith(tx, barcode, id);
        if (other) return { status: "exists", field: "barcode", item: other };
      }
    }
    const fields = UPDATABLE.filter((field) => Object.hasOwn(changes, field) && changes[field] !== undefined);
    if (fields.length > 0) {
      await tx.write(`UPDATE items SET ${fields.map((f) => `${f} = ?`).join(", ")} WHERE id = ?`, [
        ...fields.map((f) => updateValue(f, changes[f])),
        id,
      ]);
    }
    return { status: "updated", items: await getItemsWith(tx) };
  });
}

/** Writes the fields the change carries (never the code); answers the whole list re-read. */
export async function updateItem(id: string, changes: ItemInput): Promise<UpdateItemResult> {
  return updateItemWith(await getDb(), id, changes);
}

/** Deletes the row; documents keep their lines and their `orgId`. */
export async function deleteItem(id: string): Promise<void> {
  const db = await getDb();
  await db.write("DELETE FROM items WHERE id = ?", [id]);
}

export async function deleteItemsBatch(ids: readonly string[] | null | undefined): Promise<void> {
  const list = idList(ids);
  if (list.length === 0) return;
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (const part of chunked(list)) await tx.write(`DELETE FROM items WHERE id IN (${placeholders(part.length)})`, part);
  });
}

/** Moves the items into a category (none for an empty value); answers the number of ids given. */
export async function updateItemsCategoryBatch(
  ids: readonly string[] | null | undefined,
  categoryId: string | null | undefined,
): Promise<number> {
  const given = ids ?? [];
  if (given.length === 0) return 0;
  const list = idList(given);
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (const part of chunked(list)) {
      await tx.write(`UPDATE items SET categoryId = ? WHERE id IN (${placeholders(part.length)})`, [
        categoryId ? categoryId : null,
        ...part,
      ]);
    }
  });
  return given.length;
}

/** One new sale price for an item of a batch. */
export interface ItemPriceChange {
  id: string;
  price: number;
}

/**
 * Sets the sale prices of many items in one transaction: every change is written, or none is
 * (a retry after a failure cannot raise some items twice). A price that is not a finite number
 * of 0 or more refuses the whole batch before anything is written. Answers the number of rows
 * changed; ids that name no item are skipped.
 */
export async function updateItemPricesBatch(changes: readonly ItemPriceChange[] | null | undefined): Promise<number> {
  const list = (changes ?? []).filter((change) => typeof change?.id === "string" && change.id !== "");
  if (list.length === 0) return 0;
  for (const change of list) {
    if (typeof change.price !== "number" || !Number.isFinite(change.price) || change.price < 0) {
      throw new RangeError(`invalid price for item ${change.id}`);
    }
  }
  const db = await getDb();
  return db.transaction(async (tx) => {
    const ids = idList(list.map((change) => change.id));
    let known = 0;
    for (const part of chunked(ids)) {
      const [row] = await tx.select<{ n: number }>(`SELECT COUNT(*) AS n FROM items WHERE id IN (${placeholders(part.length)})`, part);
      known += Number(row?.n) || 0;
    }
    // Stored as the single-item write stores it: a price of 0 is kept as NULL.
    for (const change of list)
      await tx.write("UPDATE items SET price = ? WHERE id = ?", [change.price === 0 ? null : change.price, change.id]);
    return known;
  });
}

async function addToWholeColumn(column: "quantity" | "totalSold", id: string, delta: unknown): Promise<Item | null> {
  const db = await getDb();
  const step = itemWhole(typeof delta === "string" ? Number(delta) : delta);
  return db.transaction(async (tx) => {
    // Read first, so that the change goes out as the operation's one write; the answer is the
    // item as the statement leaves it.
    const item = await getItemByIdWith(tx, id);
    if (!item) return null;
    await tx.write(`UPDATE items SET ${column} = MAX(0, COALESCE(${column}, 0) + ?) WHERE id = ?`, [step, id]);
    return { ...item, [column]: Math.max(0, (Number(item[column]) || 0) + step) };
  });
}

/** Adds the whole part of the delta to the stock, never below 0; the item re-read, or null. */
export async function updateItemQuantity(id: string, delta: unknown): Promise<Item | null> {
  return addToWholeColumn("quantity", id, delta);
}

export async function updateItemTotalSold(id: string, delta: unknown): Promise<Item | null> {
  return addToWholeColumn("totalSold", id, delta);
}

// The whole-table writer: replaces the catalogue with a list, giving every item without a
// code (or with a code an earlier item holds) the next automatic code and clearing a barcode
// that an earlier item holds. All of it in one transaction, so a failure keeps the old table.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { chunked, placeholders } from "../db/chunks";
import { nextItemCodeAfter } from "./itemCodes";
import { ITEM_COLUMNS, itemRowValues, normalizeItemBarcode, normalizeItemCode } from "./itemRecord";
import type { ItemInput } from "./types";

// Ten values per row: 40 rows stay within the bound-value limit of every SQLite build.
const ROWS_PER_INSERT = 40;

/** The list with unique codes and barcodes, first come first kept. */
export function withUniqueCodes(list: readonly ItemInput[]): (ItemInput & { code: string; barcode: string })[] {
  let next = BigInt(nextItemCodeAfter(list.map((item) => item.code)));
  const codes = new Set<string>();
  const barcodes = new Set<string>();
  return list.map((item) => {
    let code = normalizeItemCode(item.code);
    if (code === "" || codes.has(code)) {
      code = String(next);
      next += 1n;
    }
    codes.add(code);
    let barcode = normalizeItemBarcode(item.barcode);
    if (barcode !== "" && barcodes.has(barcode)) barcode = "";
    if (barcode !== "") barcodes.add(barcode);
    return { ...item, code, barcode };
  });
}

export async function saveAllItemsWith(db: Db, list: readonly ItemInput[]): Promise<void> {
  const rows = withUniqueCodes(list).map(itemRowValues);
  await db.transaction(async (tx) => {
    await tx.write("DELETE FROM items");
    const columns = ITEM_COLUMNS.join(", ");
    const oneRow = `(${placeholders(ITEM_COLUMNS.length)})`;
    for (const part of chunked(rows, ROWS_PER_INSERT)) {
      await tx.write(`INSERT INTO items (${columns}) VALUES ${part.map(() => oneRow).join(", ")}`, part.flat());
    }
  });
}

export async function saveAllItems(list: readonly ItemInput[]): Promise<void> {
  return saveAllItemsWith(await getDb(), list);
}

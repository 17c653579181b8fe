// Reading and writing one stored purchase inside an operation.
import type { Db } from "../db/connection";
import type { WrittenDocument } from "../db/documentHooks";
import { text } from "../invoices/invoiceDocument";
import { DEFAULT_PURCHASE_CURRENCY, SELECT_PURCHASE_ROW } from "./purchaseDocument";
import type { PurchaseRef } from "./purchaseLedger";
import type { PurchaseRow, RecomputedPurchase } from "./types";

export async function readPurchaseRow(db: Db, id: string): Promise<PurchaseRow | null> {
  const [row] = await db.select<PurchaseRow>(`${SELECT_PURCHASE_ROW} WHERE id = ?`, [id]);
  return row ?? null;
}

export function purchaseRef(row: PurchaseRow): PurchaseRef {
  return {
    id: row.id,
    purchaseNumber: text(row.purchaseNumber),
    supplierId: text(row.supplierId),
    issueDate: text(row.issueDate),
    currency: text(row.currency) || DEFAULT_PURCHASE_CURRENCY,
  };
}

/** Writes the recomputed purchase of `row`; answers it as written, for the cheque re-sync. */
export async function writeRecomputedPurchase(db: Db, row: PurchaseRow, recomputed: RecomputedPurchase): Promise<WrittenDocument> {
  const { isPaid, debt: _debt, ...doc } = recomputed;
  const data = JSON.stringify(doc);
  await db.write("UPDATE purchases SET isPaid = ?, data = ? WHERE id = ?", [isPaid ? 1 : 0, data, row.id]);
  return { currency: row.currency ?? null, partyId: row.supplierId ?? null, data };
}

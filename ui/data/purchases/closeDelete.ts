// Closing a paid purchase for good, and deleting purchases with their ledger rows and their
// own derived cheques. The stock a purchase added stays.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { idList, placeholders } from "../db/chunks";
import { atomically } from "../db/atomic";
import { documentHooks } from "../db/configuration";
import { parsePurchaseDocument } from "./purchaseDocument";
import { readPurchaseRow } from "./purchaseRows";
import type { PurchaseDocument, TransferredChequeRefusal } from "./types";

export type ClosePurchaseResult = { data: PurchaseDocument } | { error: "purchase_is_unpaid" } | null;

export async function closePurchaseWith(db: Db, id: string): Promise<ClosePurchaseResult> {
  return atomically(db, async (tx) => {
    const row = await readPurchaseRow(tx, id);
    if (!row) return null;
    if (Number(row.isPaid) !== 1) return { error: "purchase_is_unpaid" };
    const doc = { ...parsePurchaseDocument(row.data), isClose: true };
    await tx.write("UPDATE purchases SET data = ? WHERE id = ?", [JSON.stringify(doc), id]);
    return { data: doc };
  });
}

export async function closePurchase(id: string): Promise<ClosePurchaseResult> {
  return closePurchaseWith(await getDb(), id);
}

/** Deletes purchases (already known not to stand under a transferred cheque). */
export async function deletePurchaseRowsWith(tx: Db, ids: readonly string[]): Promise<void> {
  for (let i = 0; i < ids.length; i += 400) {
    const part = ids.slice(i, i + 400);
    const marks = placeholders(part.length);
    await tx.write(`DELETE FROM supplier_ledger WHERE reference_id IN (${marks})`, part);
    await tx.write(`DELETE FROM purchases WHERE id IN (${marks})`, part);
    await tx.write(`DELETE FROM cheques WHERE purchaseId IN (${marks}) AND sourceType = 'purchase'`, part);
  }
}

export type DeletePurchaseResult = true | TransferredChequeRefusal;

export async function deletePurchasesBatchWith(db: Db, ids: readonly string[] | null | undefined): Promise<DeletePurchaseResult> {
  const list = idList(ids);
  if (list.length === 0) return true;
  return atomically(db, async (tx) => {
    // A cheque passed on to the purchase would be left pointing at nothing.
    const blocked = await documentHooks().purchaseTransferredChequeBlock(tx, list);
    if (blocked) return { error: blocked };
    await deletePurchaseRowsWith(tx, list);
    return true as const;
  });
}

/** Deletes a purchase with its ledger rows and its own cheques; refused while a transferred
 * cheque was passed on to it (revert the transfer first). */
export async function deletePurchase(id: string): Promise<DeletePurchaseResult> {
  return deletePurchasesBatchWith(await getDb(), [id]);
}

export async function deletePurchaseWith(db: Db, id: string): Promise<DeletePurchaseResult> {
  return deletePurchasesBatchWith(db, [id]);
}

/** The same for several purchases; refused as a whole when one of them is held by a
 * transferred cheque. An empty list does nothing. */
export async function deletePurchasesBatch(ids: readonly string[] | null | undefined): Promise<DeletePurchaseResult> {
  if (!ids || ids.length === 0) return true;
  return deletePurchasesBatchWith(await getDb(), ids);
}

// Deleting suppliers with what hangs on them, in one transaction: ledger rows first (they
// point to the supplier), then the cheques derived from its purchases, the purchases, the
// supplier. Cheques entered by hand and the stock the purchases added stay.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { idList, placeholders } from "../db/chunks";
import { atomically } from "../db/atomic";
import { documentHooks } from "../db/configuration";

export type DeleteSupplierResult = true | { error: "cheque_transferred" };

export async function deleteSuppliersBatchWith(db: Db, ids: readonly string[] | null | undefined): Promise<DeleteSupplierResult> {
  const list = idList(ids);
  if (list.length === 0) return true;
  return atomically(db, async (tx) => {
    // A cheque passed on to the supplier or to one of its purchases would lose its other side.
    const blocked = await documentHooks().supplierTransferredChequeBlock(tx, list);
    if (blocked) return { error: blocked };
    for (let i = 0; i < list.length; i += 400) {
      const part = list.slice(i, i + 400);
      const marks = placeholders(part.length);
      await tx.write(`DELETE FROM supplier_ledger WHERE supplierId IN (${marks})`, part);
      await tx.write(
        `DELETE FROM cheques WHERE purchaseId IN (SELECT id FROM purchases WHERE supplierId IN (${marks})) AND sourceType != 'manual'`,
        part,
      );
      await tx.write(`DELETE FROM purchases WHERE supplierId IN (${marks})`, part);
      await tx.write(`DELETE FROM suppliers WHERE id IN (${marks})`, part);
    }
    return true as const;
  });
}

/** Deletes a supplier with its ledger rows, its purchases and their cheques; refused while a
 * transferred cheque was passed on to it or to one of its purchases. */
export async function deleteSupplier(id: string): Promise<DeleteSupplierResult> {
  return deleteSuppliersBatchWith(await getDb(), [id]);
}

export async function deleteSupplierWith(db: Db, id: string): Promise<DeleteSupplierResult> {
  return deleteSuppliersBatchWith(db, [id]);
}

/** The same for several suppliers, each statement once for the whole list; an empty list
 * does nothing. */
export async function deleteSuppliersBatch(ids: readonly string[] | null | undefined): Promise<DeleteSupplierResult> {
  if (!ids || ids.length === 0) return true;
  return deleteSuppliersBatchWith(await getDb(), ids);
}

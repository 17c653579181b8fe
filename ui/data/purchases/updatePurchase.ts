// Editing a purchase: columns and document, the stock change of its lines, and its ledger
// rows moved with it to its supplier and currency, in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { applyPurchaseEditStockWith, type StockLine } from "../catalogue/stock";
import type { LineItem } from "../format/lineItems";
import { placeholders } from "../db/chunks";
import { atomically } from "../db/atomic";
import { documentHooks } from "../db/configuration";
import { readAmount, round2 } from "../format/amounts";
import { nonEmpty, text } from "../invoices/invoiceDocument";
import { hasCheque, type PaymentRecord } from "../invoices/paymentRecords";
import { lastCountedPaymentDate, purchasePaidState } from "./purchaseAmounts";
import { DEFAULT_PURCHASE_CURRENCY, parsePurchaseDocument, purchaseDocumentFields, supplierIdOf } from "./purchaseDocument";
import { insertMissingPaymentRows, insertPurchaseRow, purchaseRowText, type PurchaseRef } from "./purchaseLedger";
import { readPurchaseRow } from "./purchaseRows";
import type { PurchaseDocument, PurchaseInput, StoredPurchase } from "./types";

interface LedgerRowKind {
  type: string | null;
  paymentId: string | null;
}

/** The kinds of the purchase's ledger rows, read before anything of the edit is written. */
async function ledgerRowKinds(db: Db, purchaseId: string): Promise<LedgerRowKind[]> {
  return db.select<LedgerRowKind>("SELECT type, paymentId FROM supplier_ledger WHERE reference_id = ?", [purchaseId]);
}

/** `rows`: the purchase's ledger rows as they stand once the dropped credit rows are gone. */
async function moveLedgerRows(
  db: Db,
  ref: PurchaseRef,
  total: number,
  payments: readonly PaymentRecord[],
  rows: readonly LedgerRowKind[],
): Promise<void> {
  const now = Date.now();
  if (rows.some((r) => r.type === "purchase")) {
    await db.write(
      "UPDATE supplier_ledger SET amount = ?, currency = ?, date = ?, description = ?, supplierId = ? WHERE reference_id = ? AND type = 'purchase'",
      [total, ref.currency, ref.issueDate, purchaseRowText(ref.purchaseNumber), ref.supplierId, ref.id],
    );
  } else {
    // A purchase that gets its first supplier (or lost its row) gets the row it would have had.
    await insertPurchaseRow(db, ref, total, now);
  }
  await db.write("UPDATE supplier_ledger SET supplierId = ?, currency = ? WHERE reference_id = ? AND type IS NOT 'purchase'", [
    ref.supplierId,
    ref.currency,
    ref.id,
  ]);
  const present = new Set(rows.map((r) => r.paymentId).filter((id): id is string => !!id));
  await insertMissingPaymentRows(db, ref, payments, present, now);
}

export async function updatePurchaseWith(db: Db, id: string, changes: PurchaseInput): Promise<StoredPurchase | null> {
  return atomically(db, async (tx) => {
    const row = await readPurchaseRow(tx, id);
    if (!row) return null;
    const storedDoc = parsePurchaseDocument(row.data);
    const merged: PurchaseInput = { ...storedDoc, ...changes };
    const doc = purchaseDocumentFields(merged);
    const storedSupplierId = text(row.supplierId);
    const ref: PurchaseRef = {
      id,
      purchaseNumber: nonEmpty(merged.purchaseNumber) ?? text(row.purchaseNumber),
      supplierId: text(changes.supplier?.id) || storedSupplierId || supplierIdOf(changes),
      issueDate: nonEmpty(merged.issueDate) ?? text(row.issueDate),
      currency: nonEmpty(merged.currency) ?? (text(row.currency) || DEFAULT_PURCHASE_CURRENCY),
    };

    let payments: PaymentRecord[] = Array.isArray(doc.paymentData) ? [...doc.paymentData] : [];
    // Credit taken from the old supplier's balance, or from a balance in the old currency, is
    // not a payment of the purchase as it now stands: it goes back to where it came from.
    const supplierChanged = storedSupplierId !== "" && ref.supplierId !== storedSupplierId;
    const currencyChanged = ref.currency !== (text(row.currency) || DEFAULT_PURCHASE_CURRENCY);
    const droppedCredit = supplierChanged || currencyChanged ? payments.filter((p) => p.method === "credit") : [];
    if (droppedCredit.length > 0) payments = payments.filter((p) => p.method !== "credit");

    // The given total stands; the paid state follows the counted payments against it.
    const total = round2(readAmount(doc.calculations?.total));
    const state = purchasePaidState(total, payments);
    const ledgerRows = ref.supplierId !== "" ? await ledgerRowKinds(tx, id) : [];
    const items = Array.isArray(changes.items)
      ? ((await applyPurchaseEditStockWith(tx, storedDoc.items, (doc.items ?? []) as unknown as StockLine[])) as unknown as
          | LineItem[]
          | null)
      : doc.items;
    const stored: PurchaseDocument = {
      ...doc,
      ...(items !== undefined ? { items: items ?? [] } : {}),
      paymentData: payments,
      withCheque: hasCheque(payments),
      calculations: { ...(doc.calculations ?? {}), actualPaid: state.actualPaid, debt: state.debt },
      paidDate: state.isPaid ? (nonEmpty(doc.paidDate) ?? (lastCountedPaymentDate(payments) || null)) : null,
    };

    const storedData = JSON.stringify(stored);
    await tx.write(
      "UPDATE purchases SET purchaseNumber = ?, supplierId = ?, issueDate = ?, currency = ?, isPaid = ?, data = ? WHERE id = ?",
      [ref.purchaseNumber, ref.supplierId, ref.issueDate, ref.currency, state.isPaid ? 1 : 0, storedData, id],
    );
    if (ref.supplierId !== "") {
      const droppedIds = droppedCredit.map((p) => p.id).filter((pid): pid is string => !!pid);
      if (droppedIds.length > 0) {
        await tx.write(`DELETE FROM supplier_ledger WHERE reference_id = ? AND paymentId IN (${placeholders(droppedIds.length)})`, [
          id,
          ...droppedIds,
        ]);
      }
      const dropped = new Set(droppedIds);
      await moveLedgerRows(
        tx,
        ref,
        total,
        payments,
        ledgerRows.filter((r) => !(r.paymentId && dropped.has(r.paymentId))),
      );
    }
    await documentHooks().syncPurchaseCheques(tx, id, { currency: ref.currency, partyId: ref.supplierId, data: storedData });
    return {
      ...merged,
      ...stored,
      id,
      purchaseNumber: ref.purchaseNumber,
      supplierId: ref.supplierId,
      issueDate: ref.issueDate,
      currency: ref.currency,
      isPaid: state.isPaid,
    };
  });
}

/** Writes the edited purchase: columns, document, the stock change of its lines and its
 * ledger rows; null when there is no such purchase. */
export async function updatePurchase(id: string, changes: PurchaseInput): Promise<StoredPurchase | null> {
  return updatePurchaseWith(await getDb(), id, changes);
}

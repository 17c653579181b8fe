// Adding, changing and removing one payment of a purchase: each recomputes the purchase, keeps
// the payment's ledger row in step and re-synchronises the purchase's cheques, in one
// transaction. A cheque passed on to the purchase (an endorsement) is one of its payments.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { atomically } from "../db/atomic";
import { documentHooks } from "../db/configuration";
import { INVALID_AMOUNT, nonNegativeAmount, type InvalidAmountRefusal } from "../format/amountInput";
import { text } from "../invoices/invoiceDocument";
import { isPaymentCounted, type PaymentRecord } from "../invoices/paymentRecords";
import { recomputePurchaseDocument } from "./purchaseAmounts";
import { parsePurchaseDocument } from "./purchaseDocument";
import { insertSupplierLedgerRow, paymentLedgerRow } from "./purchaseLedger";
import { purchaseRef, readPurchaseRow, writeRecomputedPurchase } from "./purchaseRows";
import type { RecomputedPurchase, TransferredChequeRefusal } from "./types";

/** Appends a payment that already has its id (an endorsed cheque's applied payment keeps the
 * id the cheque row records); the recomputed purchase, or null when there is none. */
export async function appendPurchasePaymentWith(db: Db, purchaseId: string, payment: PaymentRecord): Promise<RecomputedPurchase | null> {
  return atomically(db, async (tx) => {
    const row = await readPurchaseRow(tx, purchaseId);
    if (!row) return null;
    const doc = parsePurchaseDocument(row.data);
    const payments = [...(Array.isArray(doc.paymentData) ? doc.paymentData : []), payment];
    const recomputed = recomputePurchaseDocument(doc, payments);
    const written = await writeRecomputedPurchase(tx, row, recomputed);
    const ref = purchaseRef(row);
    if (ref.supplierId !== "" && isPaymentCounted(payment)) await insertSupplierLedgerRow(tx, paymentLedgerRow(ref, payment, Date.now()));
    await documentHooks().syncPurchaseCheques(tx, purchaseId, written);
    return recomputed;
  });
}

export async function addPaymentToPurchaseWith(
  db: Db,
  purchaseId: string,
  payment: PaymentRecord,
): Promise<RecomputedPurchase | InvalidAmountRefusal | null> {
  const amount = nonNegativeAmount(payment?.amount);
  if (amount === null) return { error: INVALID_AMOUNT };
  // The purchase gives the payment its id; one given by the caller is replaced.
  return appendPurchasePaymentWith(db, purchaseId, { ...payment, amount, id: crypto.randomUUID() });
}

/** Adds a payment; the recomputed purchase, null when there is no such purchase, or the
 * refusal of an amount that is not a number of 0 or more. */
export async function addPaymentToPurchase(
  purchaseId: string,
  payment: PaymentRecord,
): Promise<RecomputedPurchase | InvalidAmountRefusal | null> {
  return addPaymentToPurchaseWith(await getDb(), purchaseId, payment);
}

export interface DeletePurchasePaymentOptions {
  /** The transfer's own revert removes the payment a cheque passed on to the purchase. */
  revertingTransfer?: boolean;
}

export async function deletePaymentFromPurchaseWith(
  db: Db,
  purchaseId: string,
  paymentId: string,
  options: DeletePurchasePaymentOptions = {},
): Promise<RecomputedPurchase | TransferredChequeRefusal | null> {
  return atomically(db, async (tx) => {
    const row = await readPurchaseRow(tx, purchaseId);
    if (!row) return null;
    if (!options.revertingTransfer) {
      const blocked = await documentHooks().purchaseTransferredChequeBlock(tx, [purchaseId], paymentId);
      if (blocked) return { error: blocked };
    }
    const doc = parsePurchaseDocument(row.data);
    const payments = Array.isArray(doc.paymentData) ? doc.paymentData : [];
    const kept = payments.filter((p) => p.id !== paymentId);
    const recomputed = recomputePurchaseDocument(doc, kept);
    const written = await writeRecomputedPurchase(tx, row, recomputed);
    const supplierId = text(row.supplierId);
    if (supplierId !== "" && kept.length !== payments.length) {
      await tx.write("DELETE FROM supplier_ledger WHERE supplierId = ? AND paymentId = ?", [supplierId, paymentId]);
    }
    await documentHooks().syncPurchaseCheques(tx, purchaseId, written);
    return recomputed;
  });
}

/** Removes a payment; the recomputed purchase, or null when there is no such purchase. The
 * payment a transferred cheque became is removed by reverting that transfer. */
export async function deletePaymentFromPurchase(
  purchaseId: string,
  paymentId: string,
): Promise<RecomputedPurchase | TransferredChequeRefusal | null> {
  return deletePaymentFromPurchaseWith(await getDb(), purchaseId, paymentId);
}

export interface UpdatePurchasePaymentOptions {
  /** The change comes from the sale whose cheque was passed on to this purchase. */
  fromLinkedInvoice?: boolean;
}

export async function updatePaymentFromPurchaseWith(
  db: Db,
  purchaseId: string,
  paymentId: string,
  changes: Partial<PaymentRecord>,
  options: UpdatePurchasePaymentOptions = {},
): Promise<RecomputedPurchase | InvalidAmountRefusal | null> {
  const amount = Object.hasOwn(changes ?? {}, "amount") ? nonNegativeAmount(changes.amount) : undefined;
  if (amount === null) return { error: INVALID_AMOUNT };
  return atomically(db, async (tx) => {
    const row = await readPurchaseRow(tx, purchaseId);
    if (!row) return null;
    const doc = parsePurchaseDocument(row.data);
    const payments = Array.isArray(doc.paymentData) ? [...doc.paymentData] : [];
    const index = payments.findIndex((p) => p.id === paymentId);
    if (index < 0) return null;
    const changed: PaymentRecord = {
      ...payments[index]!,
      ...changes,
      ...(amount !== undefined ? { amount } : {}),
      id: payments[index]!.id,
    };
    payments[index] = changed;
    const recomputed = recomputePurchaseDocument(doc, payments);
    const written = await writeRecomputedPurchase(tx, row, recomputed);

    const ref = purchaseRef(row);
    if (ref.supplierId !== "") {
      const [ledgerRow] = await tx.select<{ id: string }>("SELECT id FROM supplier_ledger WHERE supplierId = ? AND paymentId = ? LIMIT 1", [
        ref.supplierId,
        paymentId,
      ]);
      if (isPaymentCounted(changed)) {
        // An edited payment sorts in the ledger at the time of the edit.
        const values = paymentLedgerRow(ref, changed, Date.now());
        if (ledgerRow) {
          await tx.write(
            "UPDATE supplier_ledger SET amount = ?, date = ?, tdate = ?, currency = ?, type = ?, description = ? WHERE id = ?",
            [values.amount, values.date, String(values.tdate), values.currency, values.type, values.description, ledgerRow.id],
          );
        } else {
          await insertSupplierLedgerRow(tx, values);
        }
      } else if (ledgerRow) {
        await tx.write("DELETE FROM supplier_ledger WHERE supplierId = ? AND paymentId = ?", [ref.supplierId, paymentId]);
      }
    }
    if (!options.fromLinkedInvoice && Object.hasOwn(changes, "isSubmitted")) {
      await documentHooks().settleEndorsedCheques(tx, purchaseId, paymentId, changes.isSubmitted === true);
    }
    await documentHooks().syncPurchaseCheques(tx, purchaseId, written);
    return recomputed;
  });
}

/** Changes a payment (collecting or un-collecting a cheque included); the recomputed purchase,
 * or null when there is no such purchase or payment. */
export async function updatePaymentFromPurchase(
  purchaseId: string,
  paymentId: string,
  changes: Partial<PaymentRecord>,
  options: UpdatePurchasePaymentOptions = {},
): Promise<RecomputedPurchase | InvalidAmountRefusal | null> {
  return updatePaymentFromPurchaseWith(await getDb(), purchaseId, paymentId, changes, options);
}

// Collecting or un-collecting a cheque from the register. The document is the master: its
// payment (or instalment cheque) is settled first, then the row's status written. A cheque
// passed on to a supplier also gains or loses the supplier's credit row.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { setExpensePaymentSubmittedWith } from "../expenses/store";
import { updatePaymentToInvoiceWith } from "../invoices/invoicePayments";
import { toggleInstallmentChequeCollectedWith } from "../instalments/installmentCheques";
import { updatePaymentFromPurchaseWith } from "../purchases/purchasePayments";
import { insertSupplierLedgerRow } from "../purchases/purchaseLedger";
import { atomically } from "../db/atomic";
import { businessToday } from "./businessToday";
import { isTransferred, readCheque, SELECT_CHEQUE } from "./chequeRecord";
import { getChequeByIdWith } from "./chequeQueries";
import { updateChequeWith } from "./manualCheques";
import { parseSourceKey } from "./sourceKeys";
import type { Cheque } from "./types";

/** The instalment of a sale that carries a group cheque (the first of the group). */
async function firstInstallmentOfGroup(tx: Db, invoiceId: string, chequeGroupId: string): Promise<string | null> {
  const [row] = await tx.select<{ id: string | null }>(
    "SELECT json_extract(j.value, '$.id') AS id FROM invoices i, " +
      "json_each(CASE WHEN json_valid(i.data) THEN i.data ELSE '{}' END, '$.installmentData.installments') j " +
      "WHERE i.id = ? AND json_extract(j.value, '$.chequeGroupId') = ? ORDER BY CAST(j.key AS INTEGER) LIMIT 1",
    [invoiceId, chequeGroupId],
  );
  return row?.id ? String(row.id) : null;
}

/** Settles (or un-settles) the source a transferred cheque had before its transfer; failures
 * propagate (the calling operation rolls back whole). */
export async function settleOriginalSourceWith(tx: Db, row: Cheque, collected: boolean, date?: string | null): Promise<void> {
  // The transfer already settled it.
  if (collected && row.transferSettledSource === 1) return;
  let invoiceId = row.originalInvoiceId;
  let purchaseId = row.originalPurchaseId;
  let paymentId = row.originalPaymentId;
  let installmentId = row.originalInstallmentId;
  let groupId: string | null = null;
  if (!invoiceId && !purchaseId) {
    const parsed = parseSourceKey(row.originalSourceKey);
    if (parsed?.document === "invoice") {
      invoiceId = parsed.invoiceId;
      if ("paymentId" in parsed) paymentId = parsed.paymentId;
      if ("installmentId" in parsed) installmentId = parsed.installmentId;
      if ("chequeGroupId" in parsed) groupId = parsed.chequeGroupId;
    } else if (parsed?.document === "purchase") {
      purchaseId = parsed.purchaseId;
      paymentId = parsed.paymentId;
    }
  }
  if (invoiceId && installmentId) {
    await toggleInstallmentChequeCollectedWith(tx, invoiceId, installmentId, collected, date);
  } else if (invoiceId && groupId) {
    const first = await firstInstallmentOfGroup(tx, invoiceId, groupId);
    if (first) await toggleInstallmentChequeCollectedWith(tx, invoiceId, first, collected, date);
  } else if (invoiceId && paymentId && (row.originalSourceType === "invoice" || !row.originalSourceType)) {
    await updatePaymentToInvoiceWith(tx, invoiceId, paymentId, { isSubmitted: collected }, { transferTimeSettled: true });
  } else if (purchaseId && paymentId) {
    await updatePaymentFromPurchaseWith(tx, purchaseId, paymentId, { isSubmitted: collected }, { fromLinkedInvoice: true });
  }
}

/** The same, logging and swallowing a failure (the register's own operations use the
 * propagating form). */
export async function settleOriginalSource(row: Cheque, collected: boolean, date?: string | null): Promise<void> {
  const db = await getDb();
  try {
    await atomically(db, (tx) => settleOriginalSourceWith(tx, row, collected, date));
  } catch (err) {
    console.error("toggleChequeCollected: settling original source failed:", err);
  }
}

export const creditRowText = (number: string): string => `پرداختی بابت چک شماره ${number || "—"}`;

/** The supplier's credit row of a cheque passed on to it: what the supplier received. */
export async function insertCreditRow(tx: Db, row: Cheque, supplierId: string, date: string): Promise<string> {
  return insertSupplierLedgerRow(tx, {
    supplierId,
    date,
    tdate: Date.now(),
    type: "credit",
    amount: -row.amount,
    currency: row.currency || "IRT",
    referenceId: null,
    paymentId: null,
    description: creditRowText(row.number),
  });
}

async function settle(tx: Db, row: Cheque, collected: boolean, date: string | null | undefined): Promise<void> {
  const toSupplier = isTransferred(row) && row.partyType === "supplier" && row.partyId !== null;
  // Passed on to a purchase (with a supplier or without one): its payment there follows.
  if (isTransferred(row) && row.appliedPurchaseId && row.appliedPaymentId) {
    await updatePaymentFromPurchaseWith(
      tx,
      row.appliedPurchaseId,
      row.appliedPaymentId,
      { isSubmitted: collected },
      { fromLinkedInvoice: true },
    );
    await settleOriginalSourceWith(tx, row, collected, date);
    return;
  }
  if (toSupplier) {
    if (collected && !row.appliedCreditId) {
      const creditId = await insertCreditRow(tx, row, row.partyId!, date || (await businessToday()));
      await tx.write("UPDATE cheques SET appliedCreditId = ? WHERE id = ?", [creditId, row.id]);
    } else if (!collected && row.appliedCreditId) {
      await tx.write("DELETE FROM supplier_ledger WHERE id = ?", [row.appliedCreditId]);
      await tx.write("UPDATE cheques SET appliedCreditId = NULL WHERE id = ?", [row.id]);
    }
    await settleOriginalSourceWith(tx, row, collected, date);
    return;
  }
  if (row.installmentId && row.invoiceId) {
    await toggleInstallmentChequeCollectedWith(tx, row.invoiceId, row.installmentId, collected, date);
  } else if (row.sourceType === "purchase" && row.purchaseId && row.paymentId) {
    await updatePaymentFromPurchaseWith(tx, row.purchaseId, row.paymentId, { isSubmitted: collected });
  } else if (row.sourceType === "expense" && row.expenseId && row.paymentId) {
    await setExpensePaymentSubmittedWith(tx, row.paymentId, collected);
  } else if (row.invoiceId && row.paymentId) {
    await updatePaymentToInvoiceWith(tx, row.invoiceId, row.paymentId, { isSubmitted: collected });
  }
}

/** The row that stands for the cheque now. Collecting a group cheque replaces its one row by
 * one row per instalment (and un-collecting brings one group row back under a new id), so a
 * row gone after the settle is answered by the first row now carrying its group. */
async function standingRow(tx: Db, before: Cheque): Promise<Cheque | null> {
  const same = await getChequeByIdWith(tx, before.id);
  if (same || !before.chequeGroupId || !before.invoiceId) return same;
  const rows = await tx.select<Record<string, unknown>>(
    `${SELECT_CHEQUE} WHERE invoiceId = ? AND chequeGroupId = ? ORDER BY rowid LIMIT 1`,
    [before.invoiceId, before.chequeGroupId],
  );
  return rows[0] ? readCheque(rows[0]) : null;
}

export async function toggleChequeCollectedWith(
  db: Db,
  id: string,
  collected: boolean,
  date?: string | null,
): Promise<Cheque | { error: "not_found" | "settle_failed" }> {
  const run = async (): Promise<Cheque | { error: "not_found" }> =>
    atomically(db, async (tx) => {
      const row = await getChequeByIdWith(tx, id);
      if (!row) return { error: "not_found" as const };
      const status = collected ? "collected" : "pending";
      const hasLink = row.sourceType !== "manual" || row.invoiceId !== null || isTransferred(row);
      if (hasLink) await settle(tx, row, collected, date);
      // Un-collected, the source no longer counts as settled by the transfer (a manual cheque
      // has no source: its flag records that it was pending when transferred).
      if (!collected && isTransferred(row) && row.transferSettledSource === 1 && row.sourceType !== "manual") {
        await tx.write("UPDATE cheques SET transferSettledSource = 0 WHERE id = ?", [id]);
      }
      const standing = await standingRow(tx, row);
      if (!standing) return { error: "not_found" as const };
      return (await updateChequeWith(tx, standing.id, { status })) ?? standing;
    });
  try {
    return await run();
  } catch (err) {
    console.error("toggleChequeCollected failed:", err);
    return { error: "settle_failed" };
  }
}

/** Collects (or un-collects) a cheque: its document's payment or instalment cheque first, then
 * the row; the row now standing for the cheque, or an error. */
export async function toggleChequeCollected(
  id: string,
  collected: boolean,
  date?: string | null,
): Promise<Cheque | { error: "not_found" | "settle_failed" }> {
  return toggleChequeCollectedWith(await getDb(), id, collected === true, date);
}

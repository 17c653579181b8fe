// Passing a received cheque on (endorsing it) to a supplier, a person or a purchase, and taking
// the transfer back. Each is one transaction: a failure anywhere undoes the whole operation
// and is answered as a failure.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { readAmount, round2 } from "../format/amounts";
import { updatePaymentToInvoiceWith } from "../invoices/invoicePayments";
import { toggleInstallmentChequeCollectedWith } from "../instalments/installmentCheques";
import { appendPurchasePaymentWith, deletePaymentFromPurchaseWith } from "../purchases/purchasePayments";
import { getPurchaseByIdWith } from "../purchases/purchaseReads";
import type { PaymentRecord } from "../invoices/paymentRecords";
import { atomically } from "../db/atomic";
import { businessToday } from "./businessToday";
import { settleOriginalSourceWith, insertCreditRow } from "./chequeCollect";
import { isTransferred, text } from "./chequeRecord";
import { getChequeByIdWith } from "./chequeQueries";
import { syncInvoiceChequesWith, syncPurchaseChequesWith } from "./chequeSync";
import type { Cheque, TransferRefusal, TransferTarget } from "./types";

interface NewParty {
  partyType: "supplier" | null;
  partyId: string | null;
  partyName: string;
}

type Checked = { party: NewParty; purchase: { id: string; purchaseNumber: string } | null } | { error: TransferRefusal };

async function checkTarget(tx: Db, cheque: Cheque, target: TransferTarget): Promise<Checked> {
  const type = target?.targetPartyType;
  if (type !== "supplier" && type !== "person" && type !== "purchase") return { error: "invalid_target" };
  const name = text(target.targetPartyName).trim();
  const partyId = text(target.targetPartyId);
  if (type === "person")
    return name ? { party: { partyType: null, partyId: null, partyName: name }, purchase: null } : { error: "invalid_target" };
  if (type === "supplier") {
    if (!partyId || !name) return { error: "invalid_target" };
    const [supplier] = await tx.select<{ id: string }>("SELECT id FROM suppliers WHERE id = ?", [partyId]);
    if (!supplier) return { error: "invalid_target" };
    return { party: { partyType: "supplier", partyId, partyName: name }, purchase: null };
  }
  const purchaseId = text(target.applyPurchaseId);
  if (!purchaseId) return { error: "invalid_target" };
  const purchase = await getPurchaseByIdWith(tx, purchaseId);
  if (!purchase) return { error: "purchase_not_found" };
  const supplierId = text(purchase.supplierId);
  if (partyId && partyId !== supplierId) return { error: "purchase_mismatch" };
  if (text(purchase.currency) !== text(cheque.currency)) return { error: "currency_mismatch" };
  if (!(round2(readAmount(purchase.calculations?.debt)) > 0)) return { error: "no_debt" };
  const storedName = purchase.supplier && "name" in purchase.supplier ? text(purchase.supplier.name) : "";
  const party: NewParty = supplierId
    ? { partyType: "supplier", partyId: supplierId, partyName: (storedName !== "نامشخص" && storedName) || name }
    : { partyType: null, partyId: null, partyName: name };
  return { party, purchase: { id: purchase.id, purchaseNumber: text(purchase.purchaseNumber) } };
}

/** Marks the cheque's source collected: its sale payment or its instalment cheque. */
async function settleSource(tx: Db, cheque: Cheque): Promise<void> {
  if (cheque.invoiceId && cheque.installmentId) {
    await toggleInstallmentChequeCollectedWith(tx, cheque.invoiceId, cheque.installmentId, true);
  } else if (cheque.invoiceId && cheque.paymentId) {
    // The transfer flag keeps the sale from mirroring this back onto purchases.
    await updatePaymentToInvoiceWith(tx, cheque.invoiceId, cheque.paymentId, { isSubmitted: true }, { transferTimeSettled: true });
  }
}

export async function transferChequeWith(db: Db, id: string, target: TransferTarget): Promise<Cheque | { error: TransferRefusal } | null> {
  try {
    return await atomically(db, async (tx) => {
      const cheque = await getChequeByIdWith(tx, id);
      if (!cheque) return null;
      if (isTransferred(cheque)) return { error: "already_transferred" as const };
      if (cheque.status !== "pending" && cheque.status !== "bounced") return { error: "invalid_status" as const };
      // Only a cheque the business received can be passed on.
      if (cheque.direction !== "incoming") return { error: "not_incoming" as const };
      const checked = await checkTarget(tx, cheque, target);
      if ("error" in checked) return checked;
      const wasPending = cheque.status === "pending";
      const now = new Date().toISOString();
      const appliedPaymentId = checked.purchase ? crypto.randomUUID() : null;
      await tx.write(
        "UPDATE cheques SET status = ?, direction = 'outgoing', partyType = ?, partyId = ?, partyName = ?, " +
          "originalDirection = ?, originalPartyType = ?, originalPartyId = ?, originalPartyName = ?, originalSourceType = ?, " +
          "originalSourceKey = ?, originalPaymentId = ?, originalInstallmentId = ?, originalInvoiceId = ?, originalPurchaseId = ?, " +
          "transferredAt = ?, transferSettledSource = ?, appliedPurchaseId = ?, appliedPaymentId = ?, appliedCreditId = NULL, updatedAt = ? WHERE id = ?",
        [
          wasPending ? "collected" : "bounced",
          checked.party.partyType,
          checked.party.partyId,
          checked.party.partyName,
          cheque.direction,
          cheque.partyType,
          cheque.partyId,
          cheque.partyName,
          cheque.sourceType,
          cheque.sourceKey,
          cheque.paymentId,
          cheque.installmentId,
          cheque.invoiceId,
          cheque.purchaseId,
          now,
          wasPending ? 1 : 0,
          checked.purchase?.id ?? null,
          appliedPaymentId,
          now,
          id,
        ],
      );
      // A pending cheque passed on counts as collected at its source; a bounced one settles nothing.
      if (wasPending) await settleSource(tx, cheque);
      if (checked.purchase) {
        const payment: PaymentRecord = {
          id: appliedPaymentId!,
          method: "cheque",
          date: await businessToday(),
          amount: cheque.amount,
          description: `انتقال چک شماره ${cheque.number || "—"} بابت فاکتور خرید شماره ${checked.purchase.purchaseNumber || "—"}`,
          isCheque: true,
          isSubmitted: wasPending,
          cheque: {
            payerName: cheque.payerName,
            payeeName: cheque.payeeName,
            bankName: cheque.bankName,
            number: cheque.number,
            dueDate: cheque.dueDate,
            image: cheque.image,
          },
        };
        // The payment stands for this row there, so the purchase's sync adds no second row.
        if (!(await appendPurchasePaymentWith(tx, checked.purchase.id, payment)))
          throw new Error("the purchase disappeared during the transfer");
      } else if (checked.party.partyType === "supplier" && wasPending) {
        const creditId = await insertCreditRow(tx, cheque, checked.party.partyId!, await businessToday());
        await tx.write("UPDATE cheques SET appliedCreditId = ? WHERE id = ?", [creditId, id]);
      }
      return getChequeByIdWith(tx, id);
    });
  } catch (err) {
    console.error("Cheque transfer failed:", err);
    return { error: "transfer_failed" };
  }
}

/** Passes a received cheque on; the re-read row, null when there is no such cheque, or a
 * refusal. */
export async function transferCheque(id: string, target: TransferTarget): Promise<Cheque | { error: TransferRefusal } | null> {
  return transferChequeWith(await getDb(), id, target);
}

/** The status a manual cheque goes back to: pending when the transfer collected it, bounced
 * when it was passed on bounced and collected later; else as it is. */
function manualStatusAfterRevert(cheque: Cheque): string {
  if (cheque.status !== "collected") return cheque.status;
  return cheque.transferSettledSource === 1 ? "pending" : "bounced";
}

export async function revertChequeTransferWith(
  db: Db,
  id: string,
): Promise<Cheque | { error: "not_transferred" | "revert_failed" } | null> {
  try {
    return await atomically(db, async (tx) => {
      const cheque = await getChequeByIdWith(tx, id);
      if (!cheque) return null;
      if (!isTransferred(cheque)) return { error: "not_transferred" as const };
      if (cheque.appliedPurchaseId && cheque.appliedPaymentId) {
        await deletePaymentFromPurchaseWith(tx, cheque.appliedPurchaseId, cheque.appliedPaymentId, { revertingTransfer: true });
      }
      if (cheque.appliedCreditId) await tx.write("DELETE FROM supplier_ledger WHERE id = ?", [cheque.appliedCreditId]);
      await tx.write("UPDATE cheques SET appliedPurchaseId = NULL, appliedPaymentId = NULL WHERE id = ?", [id]);
      // What the transfer settled, or what was collected after it, is un-settled at the source.
      if (cheque.transferSettledSource === 1 || cheque.status === "collected") await settleOriginalSourceWith(tx, cheque, false);
      const current = (await getChequeByIdWith(tx, id)) ?? cheque;
      const manual = current.sourceType === "manual" && !current.originalSourceKey;
      await tx.write(
        "UPDATE cheques SET direction = ?, partyType = ?, partyId = ?, partyName = ?, sourceType = ?, sourceKey = ?, status = ?, " +
          "transferredAt = NULL, transferSettledSource = 0, appliedCreditId = NULL, updatedAt = ? WHERE id = ?",
        [
          current.originalDirection || "incoming",
          current.originalPartyType,
          current.originalPartyId,
          current.originalPartyName ?? "",
          current.originalSourceType || current.sourceType,
          current.originalSourceKey ?? current.sourceKey,
          manual ? manualStatusAfterRevert(current) : current.status,
          new Date().toISOString(),
          id,
        ],
      );
      // A derived row follows its source again at once.
      if (current.invoiceId) await syncInvoiceChequesWith(tx, current.invoiceId);
      if (current.purchaseId && current.sourceType === "purchase") await syncPurchaseChequesWith(tx, current.purchaseId);
      return getChequeByIdWith(tx, id);
    });
  } catch (err) {
    console.error("Cheque transfer revert failed:", err);
    return { error: "revert_failed" };
  }
}

/** Takes a transfer back: the cheque returns to its former owner and direction, and what the
 * transfer did (a purchase payment, a supplier credit, its source settled) is undone. */
export async function revertChequeTransfer(id: string): Promise<Cheque | { error: "not_transferred" | "revert_failed" } | null> {
  return revertChequeTransferWith(await getDb(), id);
}

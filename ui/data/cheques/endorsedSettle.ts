// A received cheque passed on to a purchase is one of the purchase's payments. When that
// payment's collected state changes on the purchase's side, the cheque's source (the sale's
// payment or instalment) and the cheque's own row follow it. The sale is told that the change
// comes from the purchase, so that it does not echo back. The purchase payments reach this
// through their document hook.
import type { Db } from "../db/connection";
import { withSavepoint } from "../db/savepoint";
import { toggleInstallmentChequeCollectedWith } from "../instalments/installmentCheques";
import { updatePaymentToInvoiceWith } from "../invoices/invoicePayments";
import { readCheque, SELECT_CHEQUE } from "./chequeRecord";

export async function settleEndorsedChequesWith(tx: Db, purchaseId: string, paymentId: string, collected: boolean): Promise<void> {
  const rows = await tx.select<Record<string, unknown>>(
    `${SELECT_CHEQUE} WHERE transferredAt IS NOT NULL AND appliedPurchaseId = ? AND appliedPaymentId = ?`,
    [purchaseId, paymentId],
  );
  for (const cheque of rows.map(readCheque)) {
    try {
      await withSavepoint(tx, async () => {
        if (cheque.invoiceId && cheque.installmentId) {
          await toggleInstallmentChequeCollectedWith(tx, cheque.invoiceId, cheque.installmentId, collected);
        } else if (cheque.invoiceId && cheque.paymentId) {
          await updatePaymentToInvoiceWith(
            tx,
            cheque.invoiceId,
            cheque.paymentId,
            { isSubmitted: collected },
            { fromLinkedPurchase: true },
          );
        }
      });
    } catch (err) {
      console.error(
        "updatePaymentFromPurchase: mirroring settle to invoice failed:",
        cheque.invoiceId,
        cheque.paymentId,
        purchaseId,
        paymentId,
        err,
      );
    }
    // Un-collected, a derived cheque's source no longer counts as settled by the transfer; a
    // manual cheque keeps the flag as the record of having been pending when transferred.
    const keepsFlag = collected || cheque.sourceType === "manual";
    await tx.write("UPDATE cheques SET status = ?, transferSettledSource = ?, updatedAt = ? WHERE id = ?", [
      collected ? "collected" : "pending",
      keepsFlag ? cheque.transferSettledSource : 0,
      new Date().toISOString(),
      cheque.id,
    ]);
  }
}

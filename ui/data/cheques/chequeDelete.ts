// Deleting a cheque from the register: a derived cheque takes its payment or instalment cheque
// out of its document first, then the row goes. A collected cheque is never deleted, nor a
// transferred one (its transfer is reverted first).
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { deleteExpensePaymentWith } from "../expenses/store";
import { deletePaymentFromInvoiceWith } from "../invoices/invoicePayments";
import { withSavepoint } from "../db/savepoint";
import { removeInstallmentChequeWith, removeInstallmentGroupChequeWith } from "../instalments/installmentCheques";
import { deletePaymentFromPurchaseWith } from "../purchases/purchasePayments";
import { atomically } from "../db/atomic";
import { isTransferred } from "./chequeRecord";
import { getChequeByIdWith } from "./chequeQueries";
import { CHEQUE_TRANSFERRED } from "./transferGuard";
import type { Cheque, DeleteChequeResult } from "./types";

/** Every link the source needs to be found in its document. */
function hasCompleteSource(c: Cheque): boolean {
  switch (c.sourceType) {
    case "invoice":
      return c.invoiceId !== null && c.paymentId !== null;
    case "installment":
      return c.invoiceId !== null && c.installmentId !== null;
    case "purchase":
      return c.purchaseId !== null && c.paymentId !== null;
    case "expense":
      return c.expenseId !== null && c.paymentId !== null;
    default:
      return false;
  }
}

class SourceRefused extends Error {
  constructor(readonly code: "collected" | "source_delete_failed") {
    super(code);
  }
}

async function removeSource(tx: Db, c: Cheque): Promise<void> {
  if (c.sourceType === "installment") {
    const result = c.chequeGroupId
      ? await removeInstallmentGroupChequeWith(tx, c.invoiceId!, c.installmentId!)
      : await removeInstallmentChequeWith(tx, c.invoiceId!, c.installmentId!);
    if (result && "error" in result) throw new SourceRefused("source_delete_failed");
  } else if (c.sourceType === "purchase") {
    const result = await deletePaymentFromPurchaseWith(tx, c.purchaseId!, c.paymentId!);
    if (result && "error" in result) throw new SourceRefused("source_delete_failed");
  } else if (c.sourceType === "invoice") {
    const result: unknown = await deletePaymentFromInvoiceWith(tx, c.invoiceId!, c.paymentId!);
    if (result && typeof result === "object" && "error" in result) throw new SourceRefused("source_delete_failed");
  } else if (c.sourceType === "expense") {
    const result = await deleteExpensePaymentWith(tx, c.paymentId!);
    if (result !== true) throw new SourceRefused(result.error === "collected" ? "collected" : "source_delete_failed");
  }
}

export async function deleteChequeWith(db: Db, id: string): Promise<DeleteChequeResult> {
  return atomically(db, async (tx) => {
    const cheque = await getChequeByIdWith(tx, id);
    if (!cheque) return { success: false, error: "not_found" } as const;
    if (cheque.status === "collected") return { success: false, error: "collected" } as const;
    if (isTransferred(cheque)) return { success: false, error: CHEQUE_TRANSFERRED } as const;
    if (hasCompleteSource(cheque)) {
      try {
        await withSavepoint(tx, () => removeSource(tx, cheque));
      } catch (err) {
        if (err instanceof SourceRefused) return { success: false, error: err.code } as const;
        console.error("deleteCheque: removing source payment failed:", err);
        return { success: false, error: "source_delete_failed" } as const;
      }
    }
    await tx.write("DELETE FROM cheques WHERE id = ?", [id]);
    return { success: true } as const;
  });
}

/** Deletes a cheque; a derived one takes its payment (or instalment cheque) out of its
 * document first. */
export async function deleteCheque(id: string): Promise<DeleteChequeResult> {
  return deleteChequeWith(await getDb(), id);
}

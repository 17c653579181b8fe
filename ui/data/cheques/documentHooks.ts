// The register's side of the seams the sales documents leave: their cheque sync, the purchase
// payment that follows a sale cheque passed on to a purchase, and the refusal to delete what a
// transferred cheque stands on. Installed when the
// register's modules load (the start-up migrations load them with the database).
import { setInvoiceChequeHooks } from "../invoices/chequeHooks";
import { updatePaymentFromPurchaseWith } from "../purchases/purchasePayments";
import { syncInvoiceChequesWith } from "./chequeSync";
import { CHEQUE_TRANSFERRED, salePaymentHoldsTransferredCheque, salesHoldTransferredCheque } from "./transferGuard";

setInvoiceChequeHooks({
  syncInvoiceCheques: async (db, invoiceId) => {
    await syncInvoiceChequesWith(db, invoiceId);
  },
  updateLinkedPurchasePayment: (db, purchaseId, paymentId, changes, options) =>
    updatePaymentFromPurchaseWith(db, purchaseId, paymentId, changes, options),
  transferredChequeBlock: async (db, invoiceIds, paymentId) => {
    const held =
      paymentId === undefined
        ? await salesHoldTransferredCheque(db, invoiceIds)
        : invoiceIds.length === 1 && (await salePaymentHoldsTransferredCheque(db, invoiceIds[0]!, paymentId));
    return held ? CHEQUE_TRANSFERRED : null;
  },
});

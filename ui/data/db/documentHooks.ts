// Where the document and party writes meet the cheque register. The register sits above them,
// so they call it through these hooks, which the data layer's start-up installs.
import type { Db } from "./connection";

/** A document as its caller has just written it (in the same transaction): the sync reads it
 * from these values instead of reading the row back, so the write need not be sent first. */
export interface WrittenDocument {
  currency: string | null;
  /** The customer's or supplier's id. */
  partyId: string | null;
  /** The `data` text as written. */
  data: string;
}

export interface DocumentHooks {
  /** Re-synchronises the derived cheque rows of one sales document (sale or instalment sale)
   * with its payments and instalments, on the handle given (inside the caller's transaction).
   * It logs and swallows its own failures. */
  syncInvoiceCheques(db: Db, invoiceId: string, written?: WrittenDocument): Promise<void>;
  /** Sets the collected state of the purchase payment that a received cheque, passed on to a
   * purchase, became; called with `fromLinkedInvoice` so that the change does not echo back. */
  updateLinkedPurchasePayment(
    db: Db,
    purchaseId: string,
    paymentId: string,
    changes: { isSubmitted: boolean },
    options: { fromLinkedInvoice: true },
  ): Promise<unknown>;
  /** "cheque_transferred" when deleting these sales (or, with a payment id, that payment of
   * the one sale) would take away the source of a cheque passed on to someone; null when
   * nothing stands in the way. */
  transferredChequeBlock(db: Db, invoiceIds: readonly string[], paymentId?: string): Promise<"cheque_transferred" | null>;
  /** Re-synchronises the derived cheque rows of one purchase with its payments, on the handle
   * given. It logs and swallows its own failures. */
  syncPurchaseCheques(db: Db, purchaseId: string, written?: WrittenDocument): Promise<void>;
  /** The purchase payment that a received cheque, passed on to the purchase, became changed its
   * collected state: the cheque's source (the sale's payment or instalment) and the cheque's
   * own row follow it. */
  settleEndorsedCheques(db: Db, purchaseId: string, paymentId: string, collected: boolean): Promise<void>;
  /** "cheque_transferred" when deleting these purchases (or, with a payment id, that payment
   * of the one purchase) would take away either side of a transferred cheque; null otherwise. */
  purchaseTransferredChequeBlock(db: Db, purchaseIds: readonly string[], paymentId?: string): Promise<"cheque_transferred" | null>;
  /** "cheque_transferred" while a cheque was passed on to one of these suppliers or concerns
   * one of their purchases; null otherwise. */
  supplierTransferredChequeBlock(db: Db, supplierIds: readonly string[]): Promise<"cheque_transferred" | null>;
}

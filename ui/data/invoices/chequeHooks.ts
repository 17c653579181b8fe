// Where the invoice writes meet the cheque register. The register's module installs its
// implementations with `setInvoiceChequeHooks` when it loads; until then the hooks do nothing,
// so invoices and payments work without the register.
import type { Db } from "../db/connection";

export interface InvoiceChequeHooks {
  /** Re-synchronises the derived cheque rows of one sales document (sale or instalment sale)
   * with its payments and instalments, on the handle given (inside the caller's transaction).
   * It logs and swallows its own failures. */
  syncInvoiceCheques(db: Db, invoiceId: string): Promise<void>;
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
}

const NO_HOOKS: InvoiceChequeHooks = Object.freeze({
  syncInvoiceCheques: async () => {},
  updateLinkedPurchasePayment: async () => null,
  transferredChequeBlock: async () => null,
});

let hooks: InvoiceChequeHooks = NO_HOOKS;

/** Installs the register's implementations (the hooks not given keep doing nothing). */
export function setInvoiceChequeHooks(implementations: Partial<InvoiceChequeHooks>): void {
  hooks = { ...hooks, ...implementations };
}

/** Back to hooks that do nothing (tests). */
export function resetInvoiceChequeHooks(): void {
  hooks = NO_HOOKS;
}

export function invoiceChequeHooks(): InvoiceChequeHooks {
  return hooks;
}

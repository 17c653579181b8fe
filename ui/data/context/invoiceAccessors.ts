// The sales accessors: the party step, numbering and storage of a new invoice in one
// transaction, the counter after it, the item refresh and the change announcement.
import { getDb } from "../db/sharedConnection";
import {
  addPaymentToInvoice,
  closeInvoice as closeStoredInvoice,
  deleteInvoicesReturningStockWith,
  deletePaymentFromInvoice,
  getCustomerInvoiceStats,
  getInvoicesByCustomerPaginated as readCustomerInvoicesPage,
  getInvoiceById as readInvoiceById,
  getInvoicesPaginated,
  getInvoicesTotal,
  getInvoiceStats,
  getNextInvoiceNumber as readNextInvoiceNumber,
  assignInvoiceNumberWith,
  issueNumberedInvoiceWith,
  editInvoiceWith,
  updatePaymentToInvoice,
  type CustomerInvoice,
  type Invoice,
  type InvoiceDocument,
  type InvoiceInput,
  type NumberingSettings,
  type PaymentRecord,
  type StoredInvoice,
} from "../invoices";
import type { Item } from "../catalogue";
import type { UserSettings } from "../settings";
import type { Page } from "../customers";
import { withEnsuredCustomer } from "./documentParties";
import { announceDataUpdated } from "./events";
import { emptyPage, guarded, isRefusal } from "./guard";

/** The number of invoices; 0 on a failure, which is logged. */
export const readInvoicesTotal = (): Promise<number> => guarded("Error fetching total invoices:", () => 0, getInvoicesTotal);

/** A delete refused while a cheque of the document is passed on to someone else. */
export type ChequeTransferredRefusal = { error: "cheque_transferred" };

export interface DocumentWriteDeps {
  /** The settings held at the moment of the write (null before the first-run setup). */
  heldSettings: () => UserSettings | null;
  updateSetting: (key: string, value: unknown) => Promise<boolean>;
  refreshItems: () => Promise<void>;
  /** Brings the held items up to date with a sale just stored, from its lines. */
  applySaleToHeldItems?: (lines: unknown) => void;
  /** Brings the held items up to date with a sale just edited: per item, the units its edit
   * put back in stock (negative: took out). */
  applySaleReturnsToHeldItems?: (returns: ReadonlyMap<string, number>) => void;
  /** Puts item rows just read in place of the held ones of the same ids; false, changing
   * nothing, when one of them is not held (a new item: the list is read again). */
  applyItemRowsToHeldItems?: (rows: readonly Item[]) => boolean;
}

export type CloseAnswer<D, NotFound extends string, Unpaid extends string> =
  { success: true; data: D } | { success: false; error: NotFound | Unpaid | "unknown" };

export function createInvoiceAccessors(deps: DocumentWriteDeps) {
  /** Deletes the invoices; the held items take back the stock their lines returned. */
  const deleteAndReturnStock = async (ids: readonly string[]): Promise<true | ChequeTransferredRefusal> => {
    const answer = await deleteInvoicesReturningStockWith(await getDb(), ids);
    if ("error" in answer) return answer;
    if (deps.applySaleReturnsToHeldItems) deps.applySaleReturnsToHeldItems(answer.stockReturns);
    else await deps.refreshItems();
    announceDataUpdated();
    return true;
  };

  return {
    /** The stored invoice, or null when anything on the way failed (then nothing is stored:
     * neither the invoice nor a customer made for it). */
    async addInvoice(document: InvoiceInput): Promise<StoredInvoice | null> {
      return guarded(
        "Error adding invoice:",
        () => null,
        async () => {
          const settings: NumberingSettings = deps.heldSettings() ?? {};
          const db = await getDb();
          const issued = await db.transaction(async (tx) => {
            // Side by side: the number reads no customer, so its read and the party step's go out as one call.
            const [withCustomer, assigned] = await Promise.all([
              withEnsuredCustomer(tx, document),
              assignInvoiceNumberWith(tx, document, settings),
            ]);
            return issueNumberedInvoiceWith(tx, withCustomer, assigned, settings);
          });
          // Only an automatic number taken by sequence moves the counter.
          if (issued.numberingCounter !== null) await deps.updateSetting("invoiceNumbering", issued.numberingCounter);
          if (deps.applySaleToHeldItems) deps.applySaleToHeldItems(issued.invoice.items);
          else await deps.refreshItems();
          announceDataUpdated();
          return issued.invoice;
        },
      );
    },

    async updateInvoice(id: string, document: InvoiceInput): Promise<boolean> {
      return guarded(
        "Error updating invoice:",
        () => false,
        async () => {
          const db = await getDb();
          const edit = await db.transaction(async (tx) => {
            const stored = await editInvoiceWith(tx, id, await withEnsuredCustomer(tx, document));
            // Undoes the party step too.
            if (!stored) throw new Error(`no invoice with id ${id}`);
            return stored;
          });
          // The held items follow the stock the edit moved, without reading every item again.
          if (deps.applySaleReturnsToHeldItems) deps.applySaleReturnsToHeldItems(edit.stockReturns);
          else await deps.refreshItems();
          announceDataUpdated();
          return true;
        },
      );
    },

    async closeInvoice(id: string): Promise<CloseAnswer<InvoiceDocument, "invoice_not_found", "invoice_is_unpaid">> {
      return guarded(
        "Error closing invoice:",
        () => ({ success: false as const, error: "unknown" as const }),
        async () => {
          const answer = await closeStoredInvoice(id);
          if (!answer) return { success: false as const, error: "invoice_not_found" as const };
          if ("error" in answer) return { success: false as const, error: answer.error };
          announceDataUpdated();
          return { success: true as const, data: answer.data };
        },
      );
    },

    /** True; the refusal while a cheque of the invoice is passed on (revert the transfer
     * first), with nothing deleted; false on a failure. */
    async deleteInvoice(id: string): Promise<true | ChequeTransferredRefusal | false> {
      return guarded(
        "Error deleting invoice:",
        () => false as const,
        async () => {
          return deleteAndReturnStock([id]);
        },
      );
    },

    async deleteInvoiceBatch(ids: readonly string[]): Promise<true | ChequeTransferredRefusal | false> {
      return guarded(
        "Error deleting invoice:",
        () => false as const,
        async () => {
          return deleteAndReturnStock(ids);
        },
      );
    },

    /** False, with nothing written, when the invoice is gone. */
    async addPayment(invoiceId: string, payment: PaymentRecord): Promise<boolean> {
      return guarded(
        "Error adding payment to invoice:",
        () => false,
        async () => {
          const answer = await addPaymentToInvoice(invoiceId, payment);
          // A missing document, or an amount refused before anything was written.
          if (!answer || isRefusal(answer)) return false;
          announceDataUpdated();
          return true;
        },
      );
    },

    async updatePayment(invoiceId: string, paymentId: string, payment: Partial<PaymentRecord>): Promise<boolean> {
      return guarded(
        "Error updating payment:",
        () => false,
        async () => {
          const answer = await updatePaymentToInvoice(invoiceId, paymentId, payment);
          // A missing document, or an amount refused before anything was written.
          if (!answer || isRefusal(answer)) return false;
          announceDataUpdated();
          return true;
        },
      );
    },

    /** True; the refusal for a payment whose cheque is passed on; false when the invoice or
     * payment is gone, or on a failure. */
    async deletePayment(invoiceId: string, paymentId: string): Promise<true | ChequeTransferredRefusal | false> {
      return guarded(
        "Error deleting payment:",
        () => false as const,
        async () => {
          const answer = await deletePaymentFromInvoice(invoiceId, paymentId);
          if (!answer) return false as const;
          if (isRefusal(answer)) return answer as ChequeTransferredRefusal;
          announceDataUpdated();
          return true as const;
        },
      );
    },

    /** The data-layer reads themselves: their failures reach the caller. */
    getInvoicesPaginated,
    getInvoiceStats,
    getCustomerInvoiceStats,

    /** The number the next automatic invoice takes; by default with the held settings, the
     * ones `addInvoice` numbers with. */
    async getNextInvoiceNumber(settings?: NumberingSettings | null): Promise<string> {
      return readNextInvoiceNumber(settings ?? deps.heldSettings() ?? {});
    },

    // The name is misspelt, and callers use it so.
    getInvoiecsTotal: readInvoicesTotal,

    async getInvoiceById(id: string): Promise<Invoice | null> {
      return guarded(
        "Error fetching invoice by ID:",
        () => null,
        () => readInvoiceById(id),
      );
    },

    /** One customer's invoices, a page at a time; the empty page on a failure, logging nothing. */
    async getInvoicesByCustomerPaginated(
      customerId: string,
      page?: number,
      pageSize?: number,
      search?: string,
      sortBy?: string,
      sortDirection?: string,
      onlyWithDebt?: boolean,
    ): Promise<Page<CustomerInvoice>> {
      return guarded(null, emptyPage<CustomerInvoice>, () =>
        readCustomerInvoicesPage(customerId, page, pageSize, search, sortBy, sortDirection, onlyWithDebt),
      );
    },
  };
}

export type InvoiceAccessors = ReturnType<typeof createInvoiceAccessors>;

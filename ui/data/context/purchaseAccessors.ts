// The purchase accessors: the supplier step, numbering and storage of a new purchase in one
// transaction (the purchase storage does both), the counter after it and the item refresh.
// Adding a purchase announces nothing; every other purchase write does.
import { getItemsByIdsWith, stockQuantities } from "../catalogue";
import { getDb } from "../db/sharedConnection";
import type { PaymentRecord } from "../invoices";
import {
  addPaymentToPurchase,
  closePurchase as closeStoredPurchase,
  deletePaymentFromPurchase,
  deletePurchase as deleteStoredPurchase,
  deletePurchasesBatch,
  editPurchaseWith,
  getPurchaseById as readPurchaseById,
  getPurchasesBySupplierPaginated as readSupplierPurchasesPage,
  getPurchasesPaginated,
  getPurchaseStats as readPurchaseStats,
  getSupplierPurchaseStats,
  issuePurchase,
  parsePurchaseDocument,
  updatePaymentFromPurchase,
  type DeletePurchaseResult,
  type Purchase,
  type PurchaseDocument,
  type PurchaseInput,
  type PurchasePage,
  type PurchaseStats,
  type PurchaseStatsFigures,
  type StoredPurchase,
  type TransferredChequeRefusal,
} from "../purchases";
import { announceDataUpdated } from "./events";
import { guarded, isRefusal } from "./guard";
import type { CloseAnswer, DocumentWriteDeps } from "./invoiceAccessors";

/** The statistics, or after a failure the empty ones (no figure at all). */
export type PurchaseStatsAnswer = PurchaseStats | { overall: Partial<PurchaseStatsFigures>; byCurrency: PurchaseStats["byCurrency"] };

const emptyStats = (): PurchaseStatsAnswer => ({ overall: {}, byCurrency: {} });

/** The held items after a purchase write that moved the stock of `lines` (the lines before
 * and after it): only the items those lines count are read again. */
async function followStock(deps: DocumentWriteDeps, ...lines: unknown[]): Promise<void> {
  const ids = new Set(lines.flatMap((list) => [...stockQuantities(list).keys()]));
  if (!deps.applyItemRowsToHeldItems) return deps.refreshItems();
  if (ids.size === 0) return;
  if (!deps.applyItemRowsToHeldItems(await getItemsByIdsWith(await getDb(), ids))) await deps.refreshItems();
}

export function createPurchaseAccessors(deps: DocumentWriteDeps) {
  return {
    async addPurchase(document: PurchaseInput): Promise<StoredPurchase | null> {
      return guarded(
        "Error adding purchase:",
        () => null,
        async () => {
          const issued = await issuePurchase(document, deps.heldSettings() ?? {});
          await deps.updateSetting("purchaseNumbering", issued.numberingCounter);
          await followStock(deps, issued.purchase.items);
          return issued.purchase;
        },
      );
    },

    async updatePurchase(id: string, document: PurchaseInput): Promise<boolean> {
      return guarded(
        "Error updating purchase:",
        () => false,
        async () => {
          const db = await getDb();
          const [before, stored] = await db.transaction(async (tx) => {
            // The lines as stored, read before the edit changes them.
            const [rows, edited] = await Promise.all([
              tx.select<{ data: string | null }>("SELECT data FROM purchases WHERE id = ?", [id]),
              editPurchaseWith(tx, id, document),
            ]);
            // Undoes the supplier step too.
            if (!edited) throw new Error(`no purchase with id ${id}`);
            return [parsePurchaseDocument(rows[0]?.data).items, edited] as const;
          });
          await followStock(deps, before, stored.items);
          announceDataUpdated();
          return true;
        },
      );
    },

    async closePurchase(id: string): Promise<CloseAnswer<PurchaseDocument, "purchase_not_found", "purchase_is_unpaid">> {
      return guarded(
        "Error closing purchase:",
        () => ({ success: false as const, error: "unknown" as const }),
        async () => {
          const answer = await closeStoredPurchase(id);
          if (!answer) return { success: false as const, error: "purchase_not_found" as const };
          if ("error" in answer) return { success: false as const, error: answer.error };
          announceDataUpdated();
          return { success: true as const, data: answer.data };
        },
      );
    },

    /** True; the data layer's refusal (a transferred cheque stands on the purchase) as it is,
     * with nothing deleted and no event; false on a failure. */
    async deletePurchase(id: string): Promise<DeletePurchaseResult | false> {
      return guarded(
        "Error deleting purchase:",
        () => false as const,
        async () => {
          const answer = await deleteStoredPurchase(id);
          if (answer !== true) return answer;
          // The stock a purchase added stays: the held items are as they were.
          announceDataUpdated();
          return true as const;
        },
      );
    },

    async deletePurchaseBatch(ids: readonly string[]): Promise<DeletePurchaseResult | false> {
      return guarded(
        "Error deleting purchases:",
        () => false as const,
        async () => {
          const answer = await deletePurchasesBatch(ids);
          if (answer === true) announceDataUpdated();
          return answer;
        },
      );
    },

    async addPurchasePayment(purchaseId: string, payment: PaymentRecord): Promise<boolean> {
      return guarded(
        "Error adding payment to purchase:",
        () => false,
        async () => {
          const answer = await addPaymentToPurchase(purchaseId, payment);
          // A missing document, or an amount refused before anything was written.
          if (!answer || isRefusal(answer)) return false;
          announceDataUpdated();
          return true;
        },
      );
    },

    async editPurchasePayment(purchaseId: string, paymentId: string, payment: Partial<PaymentRecord>): Promise<boolean> {
      return guarded(
        "Error updating payment:",
        () => false,
        async () => {
          const answer = await updatePaymentFromPurchase(purchaseId, paymentId, payment);
          // A missing document, or an amount refused before anything was written.
          if (!answer || isRefusal(answer)) return false;
          announceDataUpdated();
          return true;
        },
      );
    },

    /** True; the refusal for the payment a transferred cheque became (revert the transfer
     * instead); false when the purchase is gone or on a failure. */
    async deletePurchasePayment(purchaseId: string, paymentId: string): Promise<true | TransferredChequeRefusal | false> {
      return guarded(
        "Error deleting payment from purchase:",
        () => false as const,
        async () => {
          const answer = await deletePaymentFromPurchase(purchaseId, paymentId);
          if (!answer) return false as const;
          if (isRefusal(answer)) return answer as TransferredChequeRefusal;
          announceDataUpdated();
          return true as const;
        },
      );
    },

    async getPurchaseById(id: string): Promise<Purchase | null> {
      return guarded(
        "Error fetching purchase by ID:",
        () => null,
        () => readPurchaseById(id),
      );
    },

    async getPurchaseStats(): Promise<PurchaseStatsAnswer> {
      return guarded("Error fetching purchase stats:", emptyStats, readPurchaseStats);
    },

    async getPurchasesBySupplierPaginated(
      supplierId: string,
      page?: number,
      pageSize?: number,
      search?: string,
      sortBy?: string,
      sortDir?: string,
      unpaidOnly?: boolean,
    ): Promise<PurchasePage> {
      return guarded(
        null,
        (): PurchasePage => ({ data: [], totalCount: 0 }),
        () => readSupplierPurchasesPage(supplierId, page, pageSize, search, sortBy, sortDir, unpaidOnly),
      );
    },

    /** The data-layer reads themselves: their failures reach the caller. */
    getPurchasesPaginated,
    getSupplierPurchaseStats,
  };
}

export type PurchaseAccessors = ReturnType<typeof createPurchaseAccessors>;

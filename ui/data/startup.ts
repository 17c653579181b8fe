// The data layer's composition root: the one place that hands the database its start-up steps
// and the document writes their cheque-register hooks. Every entry that reaches the database
// (the app's pages, the public entry used by Node tests and benchmarks) starts here.
import { backfillCheques, chequesInStep, markChequesListed } from "./cheques/backfill";
import { syncInvoiceChequesWith, syncPurchaseChequesWith } from "./cheques/chequeSync";
import { settleEndorsedChequesWith } from "./cheques/endorsedSettle";
import {
  CHEQUE_TRANSFERRED,
  purchasePaymentHoldsTransferredCheque,
  purchasesHoldTransferredCheque,
  salePaymentHoldsTransferredCheque,
  salesHoldTransferredCheque,
  supplierHoldsTransferredCheque,
} from "./cheques/transferGuard";
import { configureDatabase, isDatabaseConfigured } from "./db/configuration";
import type { DocumentHooks } from "./db/documentHooks";
import { markedInStep, markFiguresInStep, rebuildDerivedFigures } from "./db/derivedRebuild";
import { STARTUP_MIGRATION_ORDER, type StartupMigration, type StartupMigrationName } from "./db/startupMigrations";
import { backfillItemCodes, itemCodesComplete, legacyFilesGone, migrateLegacyItemsNotes } from "./notes/legacyImport";
import { updatePaymentFromPurchaseWith } from "./purchases/purchasePayments";
import { backfillRentalLedger, rentalLedgerInStep } from "./rentals/store/rentalLedgerBackfill";

// Keyed by the chain's names, so a named step cannot be left out; each logs and swallows its
// own failures or names the text its failure is logged with. Each gives its first look as
// `upToDate`, the same read it starts with, so that an up-to-date book is seen in one call.
const STEPS: Record<StartupMigrationName, Omit<StartupMigration, "name">> = {
  // The legacy import runs before any screen reads the catalogue; the next step codes what it imported.
  migrateLegacyItemsNotes: {
    run: async (db) => {
      await migrateLegacyItemsNotes(db);
    },
    upToDate: () => legacyFilesGone(),
  },
  backfillItemCodes: {
    failureLog: "Could not backfill item codes:",
    run: (db) => backfillItemCodes(db),
    upToDate: (db) => itemCodesComplete(db),
  },
  // Compares first and writes only differences.
  backfillCheques: {
    failureLog: "Cheques backfill failed:",
    run: (db) => backfillCheques(db),
    upToDate: (db) => chequesInStep(db),
    newBook: (db) => markChequesListed(db),
  },
  backfillRentalLedger: {
    failureLog: "Rental ledger backfill skipped:",
    run: (db) => backfillRentalLedger(db),
    upToDate: (db) => rentalLedgerInStep(db),
  },
  // Counts first and rebuilds only what is out of step (an older file, a restored archive).
  rebuildDerivedFigures: {
    failureLog: "Derived figures rebuild failed:",
    run: async (db, progress) => {
      await rebuildDerivedFigures(db, progress);
    },
    upToDate: (db) => markedInStep(db),
    newBook: (db) => markFiguresInStep(db),
  },
};

/** The start-up chain as the database runs it, in the chain's order. */
export const STARTUP_MIGRATIONS: StartupMigration[] = STARTUP_MIGRATION_ORDER.map((name) => ({ name, ...STEPS[name] }));

/** The register's side of the seams the documents and parties leave: the cheque sync of sales
 * and purchases, the payment on the other side of a cheque passed on from a sale to a purchase
 * (each way), and the refusal to delete what a transferred cheque stands on. */
export const DOCUMENT_HOOKS: DocumentHooks = Object.freeze({
  syncInvoiceCheques: async (db, invoiceId, written) => {
    await syncInvoiceChequesWith(db, invoiceId, written);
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
  syncPurchaseCheques: async (db, purchaseId, written) => {
    await syncPurchaseChequesWith(db, purchaseId, written);
  },
  settleEndorsedCheques: (db, purchaseId, paymentId, collected) => settleEndorsedChequesWith(db, purchaseId, paymentId, collected),
  purchaseTransferredChequeBlock: async (db, purchaseIds, paymentId) => {
    const held =
      paymentId === undefined
        ? await purchasesHoldTransferredCheque(db, purchaseIds)
        : purchaseIds.length === 1 && (await purchasePaymentHoldsTransferredCheque(db, purchaseIds[0]!, paymentId));
    return held ? CHEQUE_TRANSFERRED : null;
  },
  supplierTransferredChequeBlock: async (db, supplierIds) =>
    (await supplierHoldsTransferredCheque(db, supplierIds)) ? CHEQUE_TRANSFERRED : null,
} satisfies DocumentHooks);

/** Wires the start-up steps and the document hooks into the database. Safe to call again: a
 * configuration already in place (tests may have replaced parts of it) is kept. */
export function startDataLayer(): void {
  if (isDatabaseConfigured()) return;
  configureDatabase({ migrations: STARTUP_MIGRATIONS, documentHooks: DOCUMENT_HOOKS });
}

// Purchase storage: the document, reads, writes, payments, statistics, and the purchase saved
// from its form (supplier and number).
export type {
  CurrencyPurchaseStats,
  Purchase,
  PurchaseBankDetails,
  PurchaseCalculations,
  PurchaseDocument,
  PurchaseInput,
  PurchaseListSupplier,
  PurchasePage,
  PurchaseRow,
  PurchaseSortKey,
  PurchaseStats,
  PurchaseStatsFigures,
  PurchaseSupplier,
  PurchaseSupplierInput,
  RecomputedPurchase,
  StoredPurchase,
  TransferredChequeRefusal,
} from "./types";
export { DEFAULT_PURCHASE_CURRENCY, parsePurchaseDocument, purchaseDocumentFields, readPurchase } from "./purchaseDocument";
export { purchasePaidState, recomputePurchaseDocument } from "./purchaseAmounts";
export { addPurchase, addPurchaseWith } from "./addPurchase";
export { updatePurchase, updatePurchaseWith } from "./updatePurchase";
export {
  closePurchase,
  closePurchaseWith,
  deletePurchase,
  deletePurchasesBatch,
  deletePurchasesBatchWith,
  deletePurchaseWith,
  type ClosePurchaseResult,
  type DeletePurchaseResult,
} from "./closeDelete";
export {
  addPaymentToPurchase,
  addPaymentToPurchaseWith,
  appendPurchasePaymentWith,
  deletePaymentFromPurchase,
  deletePaymentFromPurchaseWith,
  updatePaymentFromPurchase,
  updatePaymentFromPurchaseWith,
  type DeletePurchasePaymentOptions,
  type UpdatePurchasePaymentOptions,
} from "./purchasePayments";
export {
  getPurchaseById,
  getPurchaseByIdWith,
  getPurchasesBySupplierPaginated,
  getPurchasesBySupplierPaginatedWith,
  getPurchasesPaginated,
  getPurchasesPaginatedWith,
  type PurchasesPageQuery,
} from "./purchaseReads";
export { getPurchaseStats, getSupplierPurchaseStats } from "./purchaseStats";
export {
  editPurchase,
  editPurchaseWith,
  highestPurchaseNumberWith,
  issuePurchase,
  issuePurchaseWith,
  type IssuedPurchase,
  type PurchaseNumberingSettings,
} from "./issuePurchase";

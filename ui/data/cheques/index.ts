// The cheque register: manual and derived cheques, the syncs that keep derived rows in step
// with their documents, the register's queries and operations (collect, bounce, delete,
// transfer and its revert), and the receivable cheques read from the sales.

export type {
  Cheque,
  ChequeDirection,
  ChequeFields,
  ChequePartyType,
  ChequeQueryOptions,
  ChequeSourceType,
  ChequeStatus,
  ChequesSummary,
  ChequeTally,
  DeleteChequeResult,
  InvoiceChequeView,
  PagedResult,
  ReceivableChequeFilter,
  TransferRefusal,
  TransferTarget,
  TransferTargetType,
} from "./types";
export { CHEQUE_COLUMNS, readCheque } from "./chequeRecord";
export {
  invoiceGroupKey,
  invoiceInstallmentKey,
  invoicePaymentKey,
  parseSourceKey,
  purchasePaymentKey,
  type ParsedSourceKey,
} from "./sourceKeys";
export { syncInvoiceCheques, syncInvoiceChequesWith, syncPurchaseCheques, syncPurchaseChequesWith } from "./chequeSync";
export { backfillCheques } from "./backfill";
export {
  CHEQUE_DIRECTIONS,
  CHEQUE_STATUSES,
  chequePageStatements,
  CHEQUE_SUMMARY_SQL,
  countOverdueCheques,
  countOverdueChequesWith,
  overdueCountStatement,
  getChequeByIdWith,
  getCheques,
  getChequesSummary,
  getChequesSummaryWith,
  getChequesWith,
} from "./chequeQueries";
export { addCheque, addChequeWith, updateCheque, updateChequeWith } from "./manualCheques";
export { deleteCheque, deleteChequeWith } from "./chequeDelete";
export { settleOriginalSource, settleOriginalSourceWith, toggleChequeCollected, toggleChequeCollectedWith } from "./chequeCollect";
export { revertChequeTransfer, revertChequeTransferWith, transferCheque, transferChequeWith } from "./chequeTransfer";
export { getAllCheques, getAllChequesWith } from "./receivableCheques";
export {
  CHEQUE_TRANSFERRED,
  purchasesHoldTransferredCheque,
  salePaymentHoldsTransferredCheque,
  salesHoldTransferredCheque,
} from "./transferGuard";
export { businessToday } from "./businessToday";
export { getInvoiceChequeStates, getInvoiceChequeStatesWith, type InvoiceChequeState } from "./invoiceChequeStates";
export { getPurchaseChequeStates, getPurchaseChequeStatesWith, type PurchaseChequeState } from "./purchaseChequeStates";

// Instalment sales after issue: paying instalments, early settlement, cheques on instalments
// and the bookkeeping that turns collected ones into payments, and the instalment queries.
export type {
  Installment,
  InstallmentChequeInput,
  InstallmentData,
  InstallmentGroupChequeInput,
  InstallmentPaymentAnswer,
  InstallmentPaymentInput,
  InstallmentSaleAnswer,
  InstallmentSaleCustomer,
  InstallmentSaleDocument,
  InstallmentSaleRow,
  ManualInstallment,
  UnpaidInstallment,
} from "./types";
export { payInstallment, payInstallmentWith, settleInstallmentDebt, settleInstallmentDebtWith } from "./installmentPayments";
export {
  removeInstallmentCheque,
  removeInstallmentChequeWith,
  removeInstallmentGroupCheque,
  removeInstallmentGroupChequeWith,
  setInstallmentCheque,
  setInstallmentChequeWith,
  setInstallmentGroupCheque,
  setInstallmentGroupChequeWith,
  syncInstallmentCheques,
  syncInstallmentChequesWith,
  toggleInstallmentChequeCollected,
  toggleInstallmentChequeCollectedWith,
  type RemoveInstallmentChequeResult,
} from "./installmentCheques";
export {
  getAllUnpaidInstallments,
  getInstallmentSalesPaginated,
  getInstallmentSalesPaginatedWith,
  getUnpaidInstallments,
  getUnpaidInstallmentsWith,
  type InstallmentSalesQuery,
} from "./installmentQueries";

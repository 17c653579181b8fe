// Sales invoices and instalment sales: arithmetic, payment records, the document, numbering,
// issuing, editing, closing and deleting, payments, reads and the sales journal.
export * from "./arithmetic";
export * from "./paymentRecords";
export type {
  Invoice,
  InvoiceCalculations,
  InvoiceCustomer,
  InvoiceCustomerInput,
  InvoiceDocument,
  InvoiceInput,
  InvoiceListCustomer,
  InvoiceRow,
  InstallmentDataRef,
  RecomputedInvoice,
  StoredInvoice,
} from "./types";
export {
  DEFAULT_INVOICE_CURRENCY,
  documentFields,
  INVOICE_COLUMN_FIELDS,
  INVOICE_JOINED_FIELDS,
  invoiceTotal,
  parseInvoiceDocument,
  UNKNOWN_CUSTOMER_NAME,
} from "./invoiceDocument";
export {
  assignInvoiceNumber,
  assignInvoiceNumberWith,
  getMaxInvoiceNumber,
  getNextInvoiceNumber,
  getNextInvoiceNumberWith,
  nextInvoiceSequenceWith,
  readInvoiceSequence,
  readMaxInvoiceSequenceWith,
  type AssignedInvoiceNumber,
  type NumberingSettings,
} from "./numbering";
export {
  addInvoice,
  addInvoiceWith,
  issueInvoice,
  issueInvoiceWith,
  issueNumberedInvoiceWith,
  paidState,
  type IssuedInvoice,
} from "./issuing";
export {
  getInvoicesByCustomerPaginated,
  getInvoicesByCustomerPaginatedWith,
  type CustomerInvoice,
  type CustomerInvoiceSort,
  type CustomerInvoicesQuery,
} from "./customerInvoices";
export {
  closeInvoice,
  closeInvoiceWith,
  deleteInvoice,
  deleteInvoicesBatch,
  deleteInvoicesBatchWith,
  deleteInvoicesReturningStockWith,
  type DeleteInvoicesStockAnswer,
  deleteInvoiceWith,
  updateInvoice,
  updateInvoiceWith,
  editInvoiceWith,
  type InvoiceEdit,
  type CloseInvoiceResult,
  type DeleteInvoiceResult,
} from "./editing";
export {
  addPaymentToInvoice,
  addPaymentToInvoiceWith,
  deletePaymentFromInvoice,
  deletePaymentFromInvoiceWith,
  recomputeInvoiceDocument,
  updatePaymentToInvoice,
  updatePaymentToInvoiceWith,
  type UpdatePaymentOptions,
} from "./invoicePayments";
export {
  getInvoiceById,
  getInvoiceByIdWith,
  getInvoicesPaginated,
  getInvoicesPaginatedWith,
  getInvoicesTotal,
  type InvoicesPageQuery,
  type InvoiceSortKey,
} from "./invoiceReads";
export {
  getCustomerInvoiceStats,
  getCustomerInvoiceStatsWith,
  getInvoiceStats,
  getInvoiceStatsWith,
  type CurrencyInvoiceStats,
  type InvoiceStats,
  type InvoiceStatsFigures,
} from "./invoiceStats";
export { getGeneralLedger, getGeneralLedgerWith, type JournalBankDetails, type JournalLine } from "./generalLedger";
export { dateClassOf, datedRowsCte, uniformDateClass, type DateClass, type DatedTable } from "./issueDateOrder";

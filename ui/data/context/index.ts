// The application data context, its selector hooks, and the stand-alone payroll and rental sets.
export { AppDataProvider } from "./AppDataProvider";
export { AppDataContext, type AppDataContextValue, type AppDataFamily } from "./AppDataContext";
export type { SettingsFamily } from "./useSettingsState";
export type { ItemsFamily } from "./useCatalogueState";
export type { NotesFamily } from "./useNotesState";
export { announceDataUpdated, DATA_UPDATED_EVENT, SETTINGS_CHANGED_EVENT, type SettingsChangedDetail } from "./events";
export {
  useAppData,
  useCustomers,
  useInstallmentSales,
  useInvoices,
  useItems,
  useLedger,
  useNotes,
  usePurchases,
  useSettings,
  useSuppliers,
} from "./hooks";
export {
  currencyOf,
  FALLBACK_CURRENCY,
  FALLBACK_LOCALE,
  FALLBACK_UNIT,
  localeOf,
  useBankDetails,
  useCurrency,
  useDefaultUnit,
  useLocale,
} from "./settingsSelectors";
export { payrollAccessors, usePayroll, type PayrollAccessors } from "./payrollAccessors";
export { rentalAccessors, useRentals, type RentalAccessors } from "./rentalAccessors";
export { applySettingsChange, dispatchSettingsChanged } from "./settingsEvents";
export { ensureCustomerWith, type DocumentParty, type EnsuredParty } from "./ensureCustomer";
export {
  addCustomerUnlessDuplicateWith,
  updateCustomerUnlessDuplicateWith,
  type AddCustomerAnswer,
  type UpdateCustomerAnswer,
} from "./customerSave";
export { CUSTOMER_PARTY_WORD, partyExistsMessage, type PartyExists } from "./partyRefusal";
export { createCustomerAccessors, type CustomerAccessors } from "./customerAccessors";
export type { SupplierAccessors } from "./supplierAccessors";
export { readInvoicesTotal, type CloseAnswer, type InvoiceAccessors } from "./invoiceAccessors";
export type { PurchaseAccessors, PurchaseStatsAnswer } from "./purchaseAccessors";
export type { InstalmentAccessors } from "./instalmentAccessors";
export type { LedgerAccessors } from "./ledgerAccessors";

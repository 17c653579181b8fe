// Ledgers and balances: the ledger rows, the balance rule and the balance queries.
export type {
  BalanceFilter,
  Balances,
  BalancesSummary,
  LedgerEntry,
  LedgerEntryChanges,
  LedgerEntryType,
  LedgerResult,
  LedgerSide,
  PartyWithBalances,
  SupplierWithBalances,
} from "./types";
export {
  getBalancesSummaryWith,
  getCustomerBalances,
  getCustomersBalances,
  getCustomersBalancesSummary,
  getPartiesBalancesWith,
  getPartyBalancesWith,
  getSupplierBalances,
  getSuppliersBalancesSummary,
} from "./partyBalances";
export {
  getCustomerPeriodBalances,
  getPartyPeriodBalancesWith,
  getSupplierPeriodBalances,
  type PeriodBalance,
} from "./periodBalances";
export {
  getCustomersBalancesForReport,
  getCustomersWithBalancesPaginated,
  getPartiesBalancesForReportWith,
  getPartiesWithBalancesPaginatedWith,
  getSuppliersBalancesForReport,
  getSuppliersWithBalancesPaginated,
  type BalancesPageQuery,
} from "./partiesWithBalances";
export {
  adjustCustomerBalance,
  adjustPartyBalanceWith,
  adjustSupplierBalance,
  deleteLedgerEntry,
  deleteLedgerEntryWith,
  getCustomerLedger,
  getPartyLedgerWith,
  getSupplierLedger,
  updateLedgerEntry,
  updateLedgerEntryWith,
  type AdjustResult,
} from "./ledgerEntries";
export {
  getCustomerLedgerPage,
  getPartyLedgerPageWith,
  getSupplierLedgerPage,
  LEDGER_PAGE_SIZE,
  type LedgerPage,
  type LedgerPageQuery,
} from "./ledgerPage";
export { rowCurrencyOf, walkLedger, type LedgerBalanceRow } from "./ledgerWalk";

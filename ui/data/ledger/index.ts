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
  getCustomersBalancesSummary,
  getPartyBalancesWith,
  getSupplierBalances,
  getSuppliersBalancesSummary,
} from "./partyBalances";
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

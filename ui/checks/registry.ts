// The check pages of the test host, by the name a test passes in "?page=<name>". Each page is a
// lazy module whose default export is the page's component; add one line per page.
import type { ComponentType } from "react";

export type CheckPageModule = { default: ComponentType };

export const CHECK_PAGES: Record<string, () => Promise<CheckPageModule>> = {
  ping: () => import("./ping/PingCheck"),
  print: () => import("./print/PrintCheck"),
  pagination: () => import("./pagination/PaginationCheck"),
  table: () => import("./tableExport/TableExportCheck"),
  sheet: () => import("./sheet/SheetCheck"),
  templates: () => import("./templates/TemplatesCheck"),
  ledger: () => import("./ledger/LedgerCheck"),
  "invoice-print": () => import("./invoicePrint/InvoicePrintCheck"),
  "purchase-print": () => import("./purchasePrint/PurchasePrintCheck"),
  "customer-statement": () => import("./customerStatement/CustomerStatementCheck"),
  "lock-hash": () => import("./lockHash/LockHashCheck"),
  signature: () => import("./signature/SignatureCheck"),
  "instalment-plan": () => import("./instalmentPlan/InstalmentPlanCheck"),
  "payroll-sheets": () => import("./payrollSheets/PayrollSheetsCheck"),
  "rental-sheets": () => import("./rentalSheets/RentalSheetsCheck"),
  "dispatch-label": () => import("./dispatchLabel/DispatchLabelCheck"),
  "price-list": () => import("./priceList/PriceListCheck"),
  letterhead: () => import("./letterhead/LetterheadCheck"),
  backup: () => import("./backup/BackupCheck"),
  "wizard-backup": () => import("./backup/WizardBackupCheck"),
  notices: () => import("./notices/NoticesCheck"),
  "transaction-reads": () => import("./transactionReads/TransactionReadsCheck"),
  "two-writers": () => import("./twoWriters/TwoWritersCheck"),
};

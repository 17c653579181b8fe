// Every page's help section, in the order the how-to page lists them.
import type { HelpSection } from "../shell/help/helpTypes";
import { section as createInvoice } from "./sections/create-invoice";
import { section as invoiceList } from "./sections/invoice-list";
import { section as invoicePreview } from "./sections/invoice-preview";
import { section as invoiceEdit } from "./sections/invoice-edit";
import { section as installmentSale } from "./sections/installment-sale";
import { section as expenses } from "./sections/expenses";
import { section as items } from "./sections/items";
import { section as notes } from "./sections/notes";
import { section as customersList } from "./sections/customers-list";
import { section as customerDetails } from "./sections/customer-details";
import { section as customersBalances } from "./sections/customers-balances";
import { section as cheques } from "./sections/cheques";
import { section as suppliersList } from "./sections/suppliers-list";
import { section as supplierDetails } from "./sections/supplier-details";
import { section as supplierStatement } from "./sections/supplier-statement";
import { section as customerStatement } from "./sections/customer-statement";
import { section as suppliersBalances } from "./sections/suppliers-balances";
import { section as createPurchase } from "./sections/create-purchase";
import { section as purchaseList } from "./sections/purchase-list";
import { section as purchasePreview } from "./sections/purchase-preview";
import { section as purchaseEdit } from "./sections/purchase-edit";
import { section as generalLedger } from "./sections/general-ledger";
import { section as partiesBalances } from "./sections/parties-balances";
import { section as analytics } from "./sections/analytics";
import { section as profitLoss } from "./sections/profit-loss";
import { section as notebook } from "./sections/notebook";
import { section as installmentCalculator } from "./sections/installment-calculator";
import { section as settings } from "./sections/settings";
import { section as backup } from "./sections/backup";
import { section as templatesPage } from "./sections/templates-page";
import { section as invoicePrint } from "./sections/invoice-print";
import { section as letterhead } from "./sections/letterhead";
import { section as priceList } from "./sections/price-list";
import { section as dispatchLabel } from "./sections/dispatch-label";
import { section as smsPanel } from "./sections/sms-panel";
import { section as payroll } from "./sections/payroll";
import { section as rentals } from "./sections/rentals";

/** The page keys that have a section, in order. */
export const HELP_KEYS = [
  "create-invoice",
  "invoice-list",
  "invoice-preview",
  "invoice-edit",
  "installment-sale",
  "expenses",
  "items",
  "notes",
  "customers-list",
  "customer-details",
  "customers-balances",
  "cheques",
  "suppliers-list",
  "supplier-details",
  "supplier-statement",
  "customer-statement",
  "suppliers-balances",
  "create-purchase",
  "purchase-list",
  "purchase-preview",
  "purchase-edit",
  "general-ledger",
  "parties-balances",
  "analytics",
  "profit-loss",
  "notebook",
  "installment-calculator",
  "settings",
  "backup",
  "templates-page",
  "invoice-print",
  "letterhead",
  "price-list",
  "dispatch-label",
  "sms-panel",
  "payroll",
  "rentals",
] as const;

export type HelpKey = (typeof HELP_KEYS)[number];

export const MASCOT_HELP: Readonly<Record<HelpKey, HelpSection>> = Object.freeze({
  "create-invoice": createInvoice,
  "invoice-list": invoiceList,
  "invoice-preview": invoicePreview,
  "invoice-edit": invoiceEdit,
  "installment-sale": installmentSale,
  expenses,
  items,
  notes,
  "customers-list": customersList,
  "customer-details": customerDetails,
  "customers-balances": customersBalances,
  cheques,
  "suppliers-list": suppliersList,
  "supplier-details": supplierDetails,
  "supplier-statement": supplierStatement,
  "customer-statement": customerStatement,
  "suppliers-balances": suppliersBalances,
  "create-purchase": createPurchase,
  "purchase-list": purchaseList,
  "purchase-preview": purchasePreview,
  "purchase-edit": purchaseEdit,
  "general-ledger": generalLedger,
  "parties-balances": partiesBalances,
  analytics,
  "profit-loss": profitLoss,
  notebook,
  "installment-calculator": installmentCalculator,
  settings,
  backup,
  "templates-page": templatesPage,
  "invoice-print": invoicePrint,
  letterhead,
  "price-list": priceList,
  "dispatch-label": dispatchLabel,
  "sms-panel": smsPanel,
  payroll,
  rentals,
});

export function isHelpKey(key: string): key is HelpKey {
  return Object.hasOwn(MASCOT_HELP, key);
}

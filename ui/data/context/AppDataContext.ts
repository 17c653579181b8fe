// The shape of the application-wide data context: one entry per family, so that no accessor
// or held value of one family can shadow a name of another.
import { createContext } from "react";
import type { CustomerAccessors } from "./customerAccessors";
import type { InstalmentAccessors } from "./instalmentAccessors";
import type { InvoiceAccessors } from "./invoiceAccessors";
import type { LedgerAccessors } from "./ledgerAccessors";
import type { PurchaseAccessors } from "./purchaseAccessors";
import type { SupplierAccessors } from "./supplierAccessors";
import type { ItemsFamily } from "./useCatalogueState";
import type { NotesFamily } from "./useNotesState";
import type { SettingsFamily } from "./useSettingsState";

export interface AppDataContextValue {
  /** The held settings, their loading state and the settings writes. */
  readonly settings: SettingsFamily;
  /** The held catalogue items and the catalogue accessors. */
  readonly items: ItemsFamily;
  /** The held ready-made texts and their accessors. */
  readonly notes: NotesFamily;
  readonly customers: CustomerAccessors;
  readonly suppliers: SupplierAccessors;
  readonly invoices: InvoiceAccessors;
  readonly purchases: PurchaseAccessors;
  readonly instalments: InstalmentAccessors;
  readonly ledger: LedgerAccessors;
}

/** The names of the families, in the order the value lists them. */
export type AppDataFamily = keyof AppDataContextValue;

export const AppDataContext = createContext<AppDataContextValue | null>(null);

export { DATA_UPDATED_EVENT, SETTINGS_CHANGED_EVENT, type SettingsChangedDetail } from "./events";

// The shape of the application-wide data context: the held settings, items and texts, and
// the accessor families over the data layer.
import { createContext } from "react";
import type { CustomerAccessors } from "./customerAccessors";
import type { InstalmentAccessors } from "./instalmentAccessors";
import type { InvoiceAccessors } from "./invoiceAccessors";
import type { LedgerAccessors } from "./ledgerAccessors";
import type { PurchaseAccessors } from "./purchaseAccessors";
import type { SupplierAccessors } from "./supplierAccessors";
import type { CatalogueSlice } from "./useCatalogueState";
import type { NotesSlice } from "./useNotesState";
import type { SettingsSlice } from "./useSettingsState";

export type AppDataContextValue = SettingsSlice &
  CatalogueSlice &
  NotesSlice &
  CustomerAccessors &
  SupplierAccessors &
  InvoiceAccessors &
  PurchaseAccessors &
  InstalmentAccessors &
  LedgerAccessors;

export const AppDataContext = createContext<AppDataContextValue | null>(null);

export { DATA_UPDATED_EVENT, SETTINGS_CHANGED_EVENT, type SettingsChangedDetail } from "./events";

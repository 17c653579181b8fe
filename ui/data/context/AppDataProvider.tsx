// The one application-wide data context: at mount it reads the settings, the catalogue items
// and the ready-made texts side by side, and it hands out the accessors the screens use.
import { useMemo, type ReactNode } from "react";
import { AppDataContext, type AppDataContextValue } from "./AppDataContext";
import { createCustomerAccessors } from "./customerAccessors";
import { createInstalmentAccessors } from "./instalmentAccessors";
import { createInvoiceAccessors } from "./invoiceAccessors";
import { createLedgerAccessors } from "./ledgerAccessors";
import { createPurchaseAccessors } from "./purchaseAccessors";
import { createSupplierAccessors } from "./supplierAccessors";
import { useCatalogueState } from "./useCatalogueState";
import { useNotesState } from "./useNotesState";
import { useSettingsState } from "./useSettingsState";

// The families that hold no state are the same for every provider.
const customers = createCustomerAccessors();
const suppliers = createSupplierAccessors();
const instalments = createInstalmentAccessors();
const ledger = createLedgerAccessors();

export function AppDataProvider({ children }: { children: ReactNode }) {
  const { family: settings, heldSettings } = useSettingsState();
  const { family: items, applySaleToHeldItems, applySaleReturnsToHeldItems, applyItemRowsToHeldItems } = useCatalogueState();
  const notes = useNotesState();
  const { updateSetting } = settings;
  const { refreshItems } = items;

  const documentDeps = useMemo(
    () => ({ heldSettings, updateSetting, refreshItems, applySaleToHeldItems, applySaleReturnsToHeldItems, applyItemRowsToHeldItems }),
    [heldSettings, updateSetting, refreshItems, applySaleToHeldItems, applySaleReturnsToHeldItems, applyItemRowsToHeldItems],
  );
  const invoices = useMemo(() => createInvoiceAccessors(documentDeps), [documentDeps]);
  const purchases = useMemo(() => createPurchaseAccessors(documentDeps), [documentDeps]);

  const value = useMemo<AppDataContextValue>(
    () => ({ settings, items, notes, customers, suppliers, invoices, purchases, instalments, ledger }),
    [settings, items, notes, invoices, purchases],
  );

  return <AppDataContext.Provider value={value}>{children}</AppDataContext.Provider>;
}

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
  const { slice: settings, heldSettings } = useSettingsState();
  const catalogue = useCatalogueState();
  const notes = useNotesState();
  const { updateSetting } = settings;
  const { refreshItems } = catalogue;

  const documents = useMemo(() => {
    const deps = { heldSettings, updateSetting, refreshItems };
    return { ...createInvoiceAccessors(deps), ...createPurchaseAccessors(deps) };
  }, [heldSettings, updateSetting, refreshItems]);

  const value = useMemo<AppDataContextValue>(
    () => ({ ...settings, ...catalogue, ...notes, ...customers, ...suppliers, ...documents, ...instalments, ...ledger }),
    [settings, catalogue, notes, documents],
  );

  return <AppDataContext.Provider value={value}>{children}</AppDataContext.Provider>;
}

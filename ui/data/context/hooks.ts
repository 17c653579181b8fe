// The selectors screens use to pick their part of the data context. Each answers a fixed
// subset, so a screen names what it depends on.
import { useContext, useMemo } from "react";
import { AppDataContext, type AppDataContextValue } from "./AppDataContext";

export function useAppData(): AppDataContextValue {
  const value = useContext(AppDataContext);
  if (!value) throw new Error("useAppData must be used within an AppDataProvider");
  return value;
}

export function useSettings() {
  const { settings, isSettingsLoading, settingsError, updateSetting, updateSettings, refreshSettings } = useAppData();
  return useMemo(
    () => ({
      settings,
      isLoading: isSettingsLoading,
      /** The last read failed (the settings file could not be read): show it and offer a retry. */
      loadError: settingsError,
      updateSetting,
      updateSettings,
      refreshSettings,
    }),
    [settings, isSettingsLoading, settingsError, updateSetting, updateSettings, refreshSettings],
  );
}

export function useCustomers() {
  const c = useAppData();
  return useMemo(
    () => ({
      addCustomer: c.addCustomer,
      updateCustomer: c.updateCustomer,
      deleteCustomer: c.deleteCustomer,
      deleteCustomerBatch: c.deleteCustomerBatch,
      getCustomers: c.getCustomers,
      getCustomersPaginated: c.getCustomersPaginated,
      getCustomersTotal: c.getCustomersTotal,
      getCustomerById: c.getCustomerById,
      ensureCustomer: c.ensureCustomer,
    }),
    [c],
  );
}

export function useSuppliers() {
  const c = useAppData();
  return useMemo(
    () => ({
      addSupplier: c.addSupplier,
      updateSupplier: c.updateSupplier,
      deleteSupplier: c.deleteSupplier,
      deleteSupplierBatch: c.deleteSupplierBatch,
      getSuppliers: c.getSuppliers,
      getSuppliersPaginated: c.getSuppliersPaginated,
      getSuppliersTotal: c.getSuppliersTotal,
      getSupplierById: c.getSupplierById,
      ensureSupplier: c.ensureSupplier,
    }),
    [c],
  );
}

export function useInvoices() {
  const c = useAppData();
  return useMemo(
    () => ({
      addInvoice: c.addInvoice,
      updateInvoice: c.updateInvoice,
      closeInvoice: c.closeInvoice,
      deleteInvoice: c.deleteInvoice,
      deleteInvoiceBatch: c.deleteInvoiceBatch,
      addPayment: c.addPayment,
      updatePayment: c.updatePayment,
      deletePayment: c.deletePayment,
      getInvoicesPaginated: c.getInvoicesPaginated,
      getNextInvoiceNumber: c.getNextInvoiceNumber,
      getInvoiceStats: c.getInvoiceStats,
      getCustomerInvoiceStats: c.getCustomerInvoiceStats,
      getInvoiecsTotal: c.getInvoiecsTotal,
      getInvoicesByCustomerPaginated: c.getInvoicesByCustomerPaginated,
      getInvoiceById: c.getInvoiceById,
    }),
    [c],
  );
}

export function usePurchases() {
  const c = useAppData();
  return useMemo(
    () => ({
      addPurchase: c.addPurchase,
      updatePurchase: c.updatePurchase,
      closePurchase: c.closePurchase,
      deletePurchase: c.deletePurchase,
      deletePurchaseBatch: c.deletePurchaseBatch,
      addPurchasePayment: c.addPurchasePayment,
      editPurchasePayment: c.editPurchasePayment,
      deletePurchasePayment: c.deletePurchasePayment,
      getPurchaseById: c.getPurchaseById,
      getPurchaseStats: c.getPurchaseStats,
      getPurchasesBySupplierPaginated: c.getPurchasesBySupplierPaginated,
      getPurchasesPaginated: c.getPurchasesPaginated,
      getSupplierPurchaseStats: c.getSupplierPurchaseStats,
    }),
    [c],
  );
}

export function useInstallmentSales() {
  const c = useAppData();
  return useMemo(
    () => ({
      getInstallmentSalesPaginated: c.getInstallmentSalesPaginated,
      getAllUnpaidInstallments: c.getAllUnpaidInstallments,
      payInstallment: c.payInstallment,
      settleInstallmentDebt: c.settleInstallmentDebt,
      setInstallmentCheque: c.setInstallmentCheque,
      setInstallmentGroupCheque: c.setInstallmentGroupCheque,
      toggleInstallmentChequeCollected: c.toggleInstallmentChequeCollected,
      removeInstallmentGroupCheque: c.removeInstallmentGroupCheque,
      removeInstallmentCheque: c.removeInstallmentCheque,
      syncInstallmentCheques: c.syncInstallmentCheques,
    }),
    [c],
  );
}

export function useItems() {
  const c = useAppData();
  return useMemo(
    () => ({
      items: c.items,
      isLoading: c.isItemsLoading,
      addItem: c.addItem,
      updateItem: c.updateItem,
      deleteItem: c.deleteItem,
      deleteItemBatch: c.deleteItemBatch,
      updateItemCategoryBatch: c.updateItemCategoryBatch,
      updateItemQuantity: c.updateItemQuantity,
      updateItemTotalSold: c.updateItemTotalSold,
      refreshItems: c.refreshItems,
      getItemCategoriesList: c.getItemCategoriesList,
      addItemCategory: c.addItemCategory,
      renameItemCategory: c.renameItemCategory,
      deleteItemCategory: c.deleteItemCategory,
    }),
    [c],
  );
}

export function useNotes() {
  const c = useAppData();
  return useMemo(
    () => ({
      notes: c.notes,
      isLoading: c.isNotesLoading,
      addNote: c.addNote,
      updateNote: c.updateNote,
      deleteNote: c.deleteNote,
      deleteNoteBatch: c.deleteNoteBatch,
    }),
    [c],
  );
}

export function useLedger() {
  const c = useAppData();
  return useMemo(
    () => ({
      fetchCustomerBalances: c.fetchCustomerBalances,
      fetchSupplierBalances: c.fetchSupplierBalances,
      fetchCustomerLedger: c.fetchCustomerLedger,
      fetchSupplierLedger: c.fetchSupplierLedger,
      handleAdjustCustomerBalance: c.handleAdjustCustomerBalance,
      handleAdjustSupplierBalance: c.handleAdjustSupplierBalance,
      handleDeleteLedgerEntry: c.handleDeleteLedgerEntry,
      handleUpdateLedgerEntry: c.handleUpdateLedgerEntry,
    }),
    [c],
  );
}

// The selectors screens use to pick their part of the data context.
import { useContext } from "react";
import { AppDataContext, type AppDataContextValue } from "./AppDataContext";

export function useAppData(): AppDataContextValue {
  const value = useContext(AppDataContext);
  if (!value) throw new Error("useAppData must be used within an AppDataProvider");
  return value;
}

export function useSettings() {
  const { settings, isSettingsLoading, settingsError, updateSetting, updateSettings, refreshSettings } = useAppData();
  return {
    settings,
    isLoading: isSettingsLoading,
    /** The last read failed (the settings file could not be read): show it and offer a retry. */
    loadError: settingsError,
    updateSetting,
    updateSettings,
    refreshSettings,
  };
}

export function useCustomers() {
  const { getCustomersPaginated } = useAppData();
  return { getCustomersPaginated };
}

export function useSuppliers() {
  const { getSuppliersPaginated } = useAppData();
  return { getSuppliersPaginated };
}

// The selectors screens use to pick their part of the data context: each answers one family
// of the context as the provider holds it, so a screen names what it depends on and keeps the
// same object for as long as that family does not change.
import { useContext } from "react";
import { AppDataContext, type AppDataContextValue } from "./AppDataContext";

export function useAppData(): AppDataContextValue {
  const value = useContext(AppDataContext);
  if (!value) throw new Error("useAppData must be used within an AppDataProvider");
  return value;
}

export function useSettings(): AppDataContextValue["settings"] {
  return useAppData().settings;
}

export function useCustomers(): AppDataContextValue["customers"] {
  return useAppData().customers;
}

export function useSuppliers(): AppDataContextValue["suppliers"] {
  return useAppData().suppliers;
}

export function useInvoices(): AppDataContextValue["invoices"] {
  return useAppData().invoices;
}

export function usePurchases(): AppDataContextValue["purchases"] {
  return useAppData().purchases;
}

export function useInstallmentSales(): AppDataContextValue["instalments"] {
  return useAppData().instalments;
}

export function useItems(): AppDataContextValue["items"] {
  return useAppData().items;
}

export function useNotes(): AppDataContextValue["notes"] {
  return useAppData().notes;
}

export function useLedger(): AppDataContextValue["ledger"] {
  return useAppData().ledger;
}

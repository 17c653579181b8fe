// The application data context and its selector hooks.
export { AppDataProvider } from "./AppDataProvider";
export {
  AppDataContext,
  DATA_UPDATED_EVENT,
  SETTINGS_CHANGED_EVENT,
  type AppDataContextValue,
  type SettingsChangedDetail,
} from "./AppDataContext";
export { useAppData, useCustomers, useSettings, useSuppliers } from "./hooks";
export { applySettingsChange, dispatchSettingsChanged } from "./settingsEvents";

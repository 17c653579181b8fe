// The shape of the application-wide data context. The shell's first pieces are here:
// the settings with their loading and failure state, and the party searches; the rest of
// the accessors join this shape as their screens arrive.
import { createContext } from "react";
import type { Page, Party } from "../customers";
import type { UserSettings } from "../settings";

export interface AppDataContextValue {
  /** Null until a company name is stored (and while the first load runs or failed). */
  settings: UserSettings | null;
  isSettingsLoading: boolean;
  /** Set when the last settings read failed; kept apart from "no settings yet". */
  settingsError: string | null;
  updateSetting: (key: string, value: unknown) => Promise<boolean>;
  updateSettings: (batch: Record<string, unknown>) => Promise<boolean>;
  refreshSettings: () => Promise<void>;
  getCustomersPaginated: (page?: number, pageSize?: number, search?: string) => Promise<Page<Party>>;
  getSuppliersPaginated: (page?: number, pageSize?: number, search?: string) => Promise<Page<Party>>;
}

export const AppDataContext = createContext<AppDataContextValue | null>(null);

export const SETTINGS_CHANGED_EVENT = "settings-changed";
export const DATA_UPDATED_EVENT = "data-updated";

/** The detail of a "settings-changed" event: one key, or a batch of keys. */
export type SettingsChangedDetail = { key: string; value: unknown } | { batch: Record<string, unknown> };

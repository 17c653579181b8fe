// The one application-wide data context: loads the settings when it mounts, keeps them in
// step with "settings-changed", and hands out the accessors the screens use.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { getCustomersPaginated as readCustomersPage } from "../customers";
import {
  getUserSettings,
  updateUserSettings,
  updateUserSettingsBatch,
  type UserSettings,
} from "../settings";
import { AppDataContext, SETTINGS_CHANGED_EVENT, type AppDataContextValue } from "./AppDataContext";
import { applySettingsChange, dispatchSettingsChanged } from "./settingsEvents";
import { supplierStorage } from "./suppliersSource";

function errorText(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

const EMPTY_PAGE = Object.freeze({ data: [], totalCount: 0 });

export function AppDataProvider({ children }: { children: ReactNode }) {
  const [settings, setSettings] = useState<UserSettings | null>(null);
  const [isSettingsLoading, setIsSettingsLoading] = useState(true);
  const [settingsError, setSettingsError] = useState<string | null>(null);
  const settingsRef = useRef<UserSettings | null>(null);
  settingsRef.current = settings;
  // Only the newest read may set the state: a retry overtakes a slow first read.
  const readSeq = useRef(0);

  const loadSettings = useCallback(async () => {
    const seq = ++readSeq.current;
    setIsSettingsLoading(true);
    try {
      const loaded = await getUserSettings();
      if (seq !== readSeq.current) return;
      setSettings(loaded);
      setSettingsError(null);
    } catch (err) {
      console.error("Error loading settings:", err);
      if (seq !== readSeq.current) return;
      // The held settings stay as they were: a failed read is not "no business".
      setSettingsError(errorText(err));
    } finally {
      if (seq === readSeq.current) setIsSettingsLoading(false);
    }
  }, []);

  useEffect(() => {
    void loadSettings();
  }, [loadSettings]);

  useEffect(() => {
    const onChange = (event: Event) => {
      setSettings((held) => applySettingsChange(held, (event as CustomEvent).detail));
    };
    window.addEventListener(SETTINGS_CHANGED_EVENT, onChange);
    return () => window.removeEventListener(SETTINGS_CHANGED_EVENT, onChange);
  }, []);

  const updateSetting = useCallback(
    async (key: string, value: unknown) => {
      try {
        await updateUserSettings(key, value);
      } catch (err) {
        console.error("Error updating setting:", err);
        return false;
      }
      // Without held settings a lay-over would lack the defaults: read the whole object.
      if (settingsRef.current === null) await loadSettings();
      dispatchSettingsChanged({ key, value });
      return true;
    },
    [loadSettings],
  );

  const updateSettings = useCallback(
    async (batch: Record<string, unknown>) => {
      try {
        await updateUserSettingsBatch(batch);
      } catch (err) {
        console.error("Error updating settings:", err);
        return false;
      }
      if (settingsRef.current === null) await loadSettings();
      dispatchSettingsChanged({ batch });
      return true;
    },
    [loadSettings],
  );

  const getCustomersPaginated = useCallback(async (page = 1, pageSize = 15, search = "") => {
    try {
      return await readCustomersPage(page, pageSize, search);
    } catch (err) {
      console.error("Error fetching paginated customers:", err);
      return { ...EMPTY_PAGE, data: [] };
    }
  }, []);

  const getSuppliersPaginated = useCallback(async (page = 1, pageSize = 15, search = "") => {
    try {
      return await supplierStorage.getSuppliersPaginated(page, pageSize, search);
    } catch (err) {
      console.error("Error fetching paginated suppliers:", err);
      return { ...EMPTY_PAGE, data: [] };
    }
  }, []);

  const value = useMemo<AppDataContextValue>(
    () => ({
      settings,
      isSettingsLoading,
      settingsError,
      updateSetting,
      updateSettings,
      refreshSettings: loadSettings,
      getCustomersPaginated,
      getSuppliersPaginated,
    }),
    [settings, isSettingsLoading, settingsError, updateSetting, updateSettings, loadSettings, getCustomersPaginated, getSuppliersPaginated],
  );

  return <AppDataContext.Provider value={value}>{children}</AppDataContext.Provider>;
}

// The held settings: read at mount, kept in step with "settings-changed", written through the
// two settings accessors. A failed read is an error state of its own, never "no business".
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { getUserSettings, updateUserSettings, updateUserSettingsBatch, type UserSettings } from "../settings";
import { SETTINGS_CHANGED_EVENT } from "./events";
import { applySettingsChange, dispatchSettingsChanged } from "./settingsEvents";

/** The settings family of the context, as `useSettings` answers it. */
export interface SettingsFamily {
  /** Null until a company name is stored (and while the first load runs or failed). */
  settings: UserSettings | null;
  /** True while the settings are being read. */
  isLoading: boolean;
  /** Set when the last settings read failed (the file could not be read); kept apart from
   * "no settings yet", so a screen can show it and offer a retry. */
  loadError: string | null;
  updateSetting: (key: string, value: unknown) => Promise<boolean>;
  updateSettings: (batch: Record<string, unknown>) => Promise<boolean>;
  refreshSettings: () => Promise<void>;
}

function errorText(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

export interface SettingsState {
  family: SettingsFamily;
  /** The settings held at this moment (the writes read them, not a render's copy). */
  heldSettings: () => UserSettings | null;
}

export function useSettingsState(): SettingsState {
  const [settings, setSettings] = useState<UserSettings | null>(null);
  const [isLoading, setIsLoading] = useState(true);
  const [loadError, setLoadError] = useState<string | null>(null);
  // The writes read the settings of the moment, not those of the render that made them.
  const settingsRef = useRef<UserSettings | null>(null);
  // Only the newest read may set the state: a retry overtakes a slow first read.
  const readSeq = useRef(0);

  const hold = useCallback((next: UserSettings | null) => {
    settingsRef.current = next;
    setSettings(next);
  }, []);

  const refreshSettings = useCallback(async () => {
    const seq = ++readSeq.current;
    setIsLoading(true);
    try {
      const loaded = await getUserSettings();
      if (seq !== readSeq.current) return;
      hold(loaded);
      setLoadError(null);
    } catch (err) {
      console.error("Error loading settings:", err);
      if (seq !== readSeq.current) return;
      // The held settings stay as they were: a failed read is not "no business".
      setLoadError(errorText(err));
    } finally {
      if (seq === readSeq.current) setIsLoading(false);
    }
  }, [hold]);

  // Asked for as the provider is put in, not after the first drawing: the start waits on it.
  useLayoutEffect(() => {
    void refreshSettings();
  }, [refreshSettings]);

  useEffect(() => {
    const onChange = (event: Event) => {
      hold(applySettingsChange(settingsRef.current, (event as CustomEvent<unknown>).detail));
    };
    window.addEventListener(SETTINGS_CHANGED_EVENT, onChange);
    return () => window.removeEventListener(SETTINGS_CHANGED_EVENT, onChange);
  }, [hold]);

  const updateSetting = useCallback(
    async (key: string, value: unknown) => {
      try {
        await updateUserSettings(key, value);
      } catch (err) {
        console.error("Error updating setting:", err);
        return false;
      }
      // Without held settings a lay-over would lack the defaults: read the whole object.
      if (settingsRef.current === null) await refreshSettings();
      dispatchSettingsChanged({ key, value });
      return true;
    },
    [refreshSettings],
  );

  const updateSettings = useCallback(
    async (batch: Record<string, unknown>) => {
      try {
        await updateUserSettingsBatch(batch);
      } catch (err) {
        console.error("Error updating settings:", err);
        return false;
      }
      if (settingsRef.current === null) await refreshSettings();
      dispatchSettingsChanged({ batch });
      return true;
    },
    [refreshSettings],
  );

  const heldSettings = useCallback(() => settingsRef.current, []);

  const family = useMemo(
    () => ({ settings, isLoading, loadError, updateSetting, updateSettings, refreshSettings }),
    [settings, isLoading, loadError, updateSetting, updateSettings, refreshSettings],
  );
  return { family, heldSettings };
}

// The settings store: the settings object with its defaults, and the store handles.
export type { AutoBackupSettings, BankAccount, UserSettings, UserSettingsDefaults, UserSettingsOptional } from "./types";
export { DEFAULT_DISPLAY_OPTIONS, type DisplayOptions, type DisplayOptionSize } from "./displayOptionsDefaults";
export { DEFAULT_USER_SETTINGS, inMemoryStores, USER_SETTINGS_STORE } from "./defaults";
export { openSettingsStore, type SettingsStore } from "./settingsStore";
export { PROTECTED_SETTING_KEYS } from "./secretSettings";
export {
  changeUserSetting,
  forgetSettingsStore,
  getSettingsStore,
  getUserSettings,
  updateUserSettings,
  updateUserSettingsBatch,
} from "./userSettings";
export { damagedSettingsName, settingsFileSetAside } from "./damagedSettings";

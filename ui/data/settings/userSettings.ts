// Reading and writing the settings object through the one store handle of the run.
import { setUnreadableSettingsAside } from "./damagedSettings";
import { inMemoryStores, USER_SETTINGS_STORE } from "./defaults";
import { isProtectedSettingKey, openSetting, PROTECTED_SETTING_KEYS, sealSetting } from "./secretSettings";
import { openSettingsStore, type SettingsStore } from "./settingsStore";
import type { UserSettings } from "./types";

let storeHandle: Promise<SettingsStore> | null = null;

/** The handle of "user-settings.json", opened on first use and kept for the run. */
async function openUserSettingsStore(): Promise<SettingsStore> {
  const defaults = inMemoryStores[USER_SETTINGS_STORE]!;
  try {
    return await openSettingsStore(USER_SETTINGS_STORE, defaults);
  } catch (err) {
    // A file that cannot be read is kept aside, never written over, and the run starts as a
    // new installation (the first-run wizard offers the restore).
    if (!(await setUnreadableSettingsAside(`${USER_SETTINGS_STORE}.json`, err).catch(() => false))) throw err;
    return await openSettingsStore(USER_SETTINGS_STORE, defaults);
  }
}

export function getSettingsStore(): Promise<SettingsStore> {
  if (!storeHandle) {
    const opening = openUserSettingsStore();
    storeHandle = opening;
    // A failed open is not kept: the next call tries again.
    opening.catch(() => {
      if (storeHandle === opening) storeHandle = null;
    });
  }
  return storeHandle;
}

/** Drops the kept handle (factory reset, restore), so the next operation opens it again. */
export function forgetSettingsStore(): void {
  storeHandle = null;
}

async function storedForm(store: SettingsStore, key: string, value: unknown): Promise<unknown> {
  return store.persistent && isProtectedSettingKey(key) ? sealSetting(value) : value;
}

/** Unprotects the secrets of a read in place; a plain secret left by an earlier release is
 * written back protected at once. */
async function revealSecrets(store: SettingsStore, settings: Record<string, unknown>): Promise<void> {
  const rewritten: string[] = [];
  for (const key of PROTECTED_SETTING_KEYS) {
    if (!(key in settings)) continue;
    const opened = await openSetting(key, settings[key]);
    settings[key] = opened.value;
    if (!opened.plainInFile) continue;
    try {
      await store.set(key, await sealSetting(opened.value));
      rewritten.push(key);
    } catch (err) {
      console.error(`Could not protect the stored ${key}:`, err);
    }
  }
  if (rewritten.length === 0) return;
  try {
    await store.save();
  } catch (err) {
    console.error("Failed to persist user setting:", rewritten.join(", "), err);
  }
}

/** The whole settings object (each key's stored value or its default), or null while there
 * is no business yet (no keys, or an empty company name). */
export async function getUserSettings(): Promise<UserSettings | null> {
  const store = await getSettingsStore();
  const settings = await store.get();
  if (store.persistent) await revealSecrets(store, settings);
  if (Object.keys(settings).length === 0 || !settings.companyName) return null;
  return settings as UserSettings;
}

// The page's writes go one at a time, in the order they were asked for: a write asked for later
// never lands before an earlier one, and a change made from the stored value sees every earlier write.
let lastWrite: Promise<unknown> = Promise.resolve();

function inTurn<T>(write: () => Promise<T>): Promise<T> {
  const turn = lastWrite.then(write, write);
  lastWrite = turn.catch(() => undefined);
  return turn;
}

/** Sets one key and saves, in one call; a failed save is logged (the service's autosave
 * writes the file shortly after). */
export function updateUserSettings(key: string, value: unknown): Promise<void> {
  return inTurn(() => writeSetting(key, value));
}

/** Writes what `change` makes of the key's stored value, with no other write of the page between
 * the read and the write; answers the value written. */
export function changeUserSetting(key: string, change: (current: unknown) => unknown): Promise<unknown> {
  return inTurn(async () => {
    const value = change((await getUserSettings())?.[key as keyof UserSettings]);
    await writeSetting(key, value);
    return value;
  });
}

async function writeSetting(key: string, value: unknown): Promise<void> {
  const store = await getSettingsStore();
  const stored = await storedForm(store, key, value);
  try {
    await store.setAndSave(key, stored);
  } catch (err) {
    // Set alone: a key that cannot be set fails the caller; one set but not written is only logged.
    await store.set(key, stored);
    console.error("Failed to persist user setting:", key, err);
  }
}

/** Sets every key in the object's order, then saves once. */
export function updateUserSettingsBatch(changes: Readonly<Record<string, unknown>>): Promise<void> {
  return inTurn(() => writeBatch(changes));
}

async function writeBatch(changes: Readonly<Record<string, unknown>>): Promise<void> {
  const store = await getSettingsStore();
  // Protect first: a refused protection then leaves the store untouched.
  const entries: [string, unknown][] = [];
  for (const [key, value] of Object.entries(changes)) entries.push([key, await storedForm(store, key, value)]);
  for (const [key, value] of entries) await store.set(key, value);
  try {
    await store.save();
  } catch (err) {
    console.error("Failed to persist user settings batch:", err);
  }
}

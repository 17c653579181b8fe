// After a restore: the settings store reads its file again and the database opens anew.
import { hasBridge } from "../bridge/client";
import { closeDb } from "../db/sharedConnection";
import { forgetSettingsStore, getSettingsStore } from "../settings";

/** Forgets the settings handle and the database connection, then makes the store service
 * read "user-settings.json" again. Logs a failure; does nothing in web mode. */
export async function reloadAllStores(): Promise<void> {
  if (!hasBridge()) return;
  try {
    forgetSettingsStore();
    await closeDb();
    const store = await getSettingsStore();
    await store.reload();
  } catch (err) {
    console.error("Error reloading store", err);
  }
}

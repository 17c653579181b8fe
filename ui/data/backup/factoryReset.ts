// The factory reset of the backup page: every store emptied and the uploaded images removed.
import { hasBridge } from "../bridge/client";
import { resetAllStores } from "../reset/resetStores";
import { backupActivity } from "./activity";
import { appExists, removeAppEntry } from "./appFolder";
import { UPLOADS_FOLDER } from "./entryNames";

export type ResetAnswer = { ok: true } | { ok: false; reason: "busy" };

/** Resets the program's data. On success the program must restart; the activity flag stays
 * taken until then, so no automatic backup writes a settings file again. */
export async function factoryReset(): Promise<ResetAnswer> {
  if (!backupActivity.tryBegin("reset")) return { ok: false, reason: "busy" };
  await resetAllStores();
  if (hasBridge()) {
    try {
      if (await appExists(UPLOADS_FOLDER)) await removeAppEntry(UPLOADS_FOLDER, true);
    } catch (err) {
      console.error("Could not delete uploads folder:", err);
    }
  }
  return { ok: true };
}

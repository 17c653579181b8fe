// Making the database file self-contained before it is copied into a backup.
import { hasBridge } from "../bridge/client";
import { getDb } from "../db/sharedConnection";

/** Moves every committed change from "-wal" into the main file and empties the log. Logs a
 * failure and goes on; does nothing in web mode. */
export async function checkpointDatabase(): Promise<void> {
  if (!hasBridge()) return;
  try {
    const db = await getDb();
    const [result] = await db.select<{ busy: number }>("PRAGMA wal_checkpoint(TRUNCATE)");
    // A reader kept the log from being emptied; the backup then carries the "-wal" as well.
    if (result && Number(result.busy) !== 0) console.warn("Could not checkpoint database: the log is in use");
  } catch (err) {
    console.error("Could not checkpoint database:", err);
  }
}

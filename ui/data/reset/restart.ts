// Ending a reset or restore: the program starts again, so no screen keeps the old data, and
// the database hold ends with the old page.
import { hasBridge, invoke } from "../bridge/client";
import { holdOffDatabase } from "../db/sharedConnection";

/** Restarts the program (in web mode, reloads the page). */
export async function restartProgram(): Promise<void> {
  if (!hasBridge()) {
    window.location.reload();
    return;
  }
  await invoke("plugin:process|restart");
}

/** Ends the program with exit code 0 through the host's process service (the lock screen's
 * exit). Rejects when the host refuses, or when there is no host to end. */
export async function exitProgram(): Promise<void> {
  if (!hasBridge()) throw new Error("there is no program to end outside the host");
  await invoke("plugin:process|exit", { code: 0 });
}

/** Lets data-layer calls open the database again after a reset, for the restore's own steps
 * that need it when the archive brought no database (its legacy import). */
export function releaseDatabaseHold(): void {
  holdOffDatabase(null);
}

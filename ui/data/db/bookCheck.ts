// SQLite's own check of the whole book, on a connection of its own beside the shared one: a
// large book takes a while to read through, and the screens' statements go on meanwhile.
import { bridgeActivity, hasBridge, invoke } from "../bridge/client";
import { BOOK_CHECK_PATH, bookDamage, noteBookDamage } from "./bookDamage";
import { getDb, isDatabaseHeldOff } from "./sharedConnection";

let running: Promise<boolean> | null = null;

async function runCheck(): Promise<boolean> {
  const name = await invoke<string>("plugin:sql|load", { db: BOOK_CHECK_PATH });
  try {
    const rows = await invoke<Array<Record<string, unknown>>>("plugin:sql|select", { db: name, query: "PRAGMA quick_check", values: [] });
    const findings = rows.map((row) => String(Object.values(row)[0]));
    if (findings.length === 1 && findings[0] === "ok") return true;
    noteBookDamage(`quick_check: ${findings.slice(0, 5).join("; ")}`);
    return false;
  } finally {
    await invoke("plugin:sql|close", { db: name }).catch(() => {});
  }
}

/** Answers whether the book passed the check; a damaged one is recorded (`bookDamage`). A
 * check already on its way is shared. Always true in web mode, which keeps no file. */
export function checkBook(): Promise<boolean> {
  if (!hasBridge()) return Promise.resolve(true);
  if (bookDamage()) return Promise.resolve(false);
  running ??= runCheck()
    .catch((err: unknown) => {
      // A failure that is damage was recorded as the host answered; any other (the host busy,
      // closing) says nothing about the file.
      if (bookDamage()) return false;
      throw err;
    })
    .finally(() => {
      running = null;
    });
  return running;
}

/** How long the bridge must have been quiet before the check at start begins. */
const QUIET_MS = 750;
/** The check begins after this long at the latest, quiet or not. */
const LONGEST_WAIT_MS = 20_000;

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** The check of a start: once the book is open and the first screen's reads have ended (no
 * command on its way for a moment), so it is never in the way of the start. `mayRun` is asked
 * just before: a reset or restore under way skips it. Never rejects. */
export async function checkBookAfterStart(mayRun: () => boolean = () => true): Promise<void> {
  if (!hasBridge()) return;
  try {
    await getDb();
  } catch {
    // A damaged book was recorded by its opening; any other failure leaves the check to a backup.
    return;
  }
  const started = Date.now();
  for (;;) {
    const { inFlight, lastSettled } = bridgeActivity();
    const quietFor = Date.now() - lastSettled;
    if ((inFlight === 0 && quietFor >= QUIET_MS) || Date.now() - started >= LONGEST_WAIT_MS) break;
    await pause(inFlight === 0 ? QUIET_MS - quietFor : QUIET_MS);
  }
  if (isDatabaseHeldOff() || !mayRun()) return;
  try {
    await checkBook();
  } catch (err) {
    console.warn("Could not check the database file:", err);
  }
}

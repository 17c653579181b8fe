// Setting a damaged book aside: the file (with its log) takes a dated name of its own in the
// application folder, so a restore or a new book can take its place while nothing of it is
// deleted or written over.
import { invoke } from "../bridge/client";
import { BOOK_CHECK_PATH, clearBookDamage } from "../db/bookDamage";
import { holdOffDatabase } from "../db/sharedConnection";
import { appFileExists, renameAppFile } from "./appFiles";
import { closeDatabaseEverywhere, DATABASE_FILE, DATABASE_HELD_REASON, withCompanions } from "./databaseFiles";

const two = (n: number) => String(n).padStart(2, "0");

/** "vorna-invoice-damaged-YYYYMMDD-HHMMSS.db" of the UTC clock, "-2", "-3" ... after the time
 * when an earlier one of the same second is there. */
export function damagedBookName(now: Date, attempt = 0): string {
  const stamp =
    `${now.getUTCFullYear()}${two(now.getUTCMonth() + 1)}${two(now.getUTCDate())}-` +
    `${two(now.getUTCHours())}${two(now.getUTCMinutes())}${two(now.getUTCSeconds())}`;
  return `vorna-invoice-damaged-${stamp}${attempt > 0 ? `-${attempt + 1}` : ""}.db`;
}

async function anyThere(names: readonly string[]): Promise<boolean> {
  for (const name of names) if (await appFileExists(name)) return true;
  return false;
}

/** Closes every connection to the book and renames it, and its log beside it, to a dated name
 * no file has yet. Answers that name, or null when there was no book to set aside. The mark
 * of damage goes with it: the next opening starts a book of its own. */
export async function setDamagedBookAside(now: Date = new Date()): Promise<string | null> {
  holdOffDatabase(DATABASE_HELD_REASON);
  try {
    await closeDatabaseEverywhere();
    await invoke("plugin:sql|close", { db: BOOK_CHECK_PATH }).catch(() => {});
    if (!(await appFileExists(DATABASE_FILE))) {
      clearBookDamage();
      return null;
    }
    let attempt = 0;
    while (await anyThere(withCompanions(damagedBookName(now, attempt)))) attempt++;
    const aside = damagedBookName(now, attempt);
    const [, wal, shm] = withCompanions(DATABASE_FILE);
    await renameAppFile(DATABASE_FILE, aside);
    for (const [from, to] of [
      [wal, `${aside}-wal`],
      [shm, `${aside}-shm`],
    ] as const) {
      if (await appFileExists(from)) await renameAppFile(from, to);
    }
    clearBookDamage();
    console.warn(`The damaged database file was set aside as ${aside}`);
    return aside;
  } finally {
    holdOffDatabase(null);
  }
}

// The database file of the application folder and its write-ahead-log companions.
import { invoke } from "../bridge/client";
import { closeDb, DATABASE_PATH } from "../db/sharedConnection";

/** "vorna-invoice.db": the file that the shared connection's "sqlite:" name points at. */
export const DATABASE_FILE = DATABASE_PATH.slice(DATABASE_PATH.indexOf(":") + 1);

/** A database file with the companions SQLite keeps beside it in write-ahead-log mode. */
export const withCompanions = (file: string): [string, string, string] => [file, `${file}-wal`, `${file}-shm`];

/** Why `getDb` refuses between a reset's or restore's close and the restart. */
export const DATABASE_HELD_REASON = "The database is closed for a reset or restore; it opens again after the restart";

/** Closes the shared connection, and any other connection the host holds under its name, so
 * that nothing has the file open while it is deleted or replaced. */
export async function closeDatabaseEverywhere(): Promise<void> {
  await closeDb();
  try {
    await invoke("plugin:sql|close", { db: DATABASE_PATH });
  } catch {
    // Not loaded: the usual case once the shared connection is closed.
  }
}

/** The tables in the order a reset drops them: each ledger before the party table its rows
 * point to. */
export const RESET_DROP_ORDER: readonly string[] = Object.freeze([
  "expense_payments",
  "expenses",
  "customer_ledger",
  "supplier_ledger",
  "invoices",
  "customers",
  "personal_notes",
  "suppliers",
  "purchases",
  "items",
  "notes",
  "item_categories",
  "cheques",
  "sms_history",
  "personnel",
  "payroll_items",
  "rental_payments",
  "rentals",
  "rental_items",
]);

// The data migrations that run on every open, right after the schema, on the connection that
// is being opened. Each is written so that running it on an up-to-date database changes
// nothing; there is no record of which have run.
import { backfillRentalLedger } from "../rentals/store/rentalLedgerBackfill";
import { backfillItemCodes, migrateLegacyItemsNotes } from "../notes/legacyImport";
import { backfillCheques } from "../cheques/backfill";
import type { Db } from "./connection";

export interface StartupMigration {
  name: string;
  /** Runs inside the step's own transaction; `db` is that transaction's handle. Never call
   * `getDb()` from here: the opening that runs this step has not finished yet. */
  run(db: Db): Promise<void>;
  /** Console text logged with the error when the step fails; defaults to "<name> failed:". */
  failureLog?: string;
}

/**
 * The chain, in this order (the steps are added by their owners):
 *   1. migrateLegacyItemsNotes  (legacy "items.json" / "notes.json" import)
 *   2. backfillItemCodes        (automatic codes for items without one)
 *   3. backfillCheques          (re-sync the derived cheques of every document holding cheques)
 *   4. backfillRentalLedger     (ledger rows of rentals that lack them; "Rental ledger backfill skipped:")
 */
export const STARTUP_MIGRATIONS: StartupMigration[] = [
  // Steps 1 and 2 log and swallow their own failures; the legacy import runs before any
  // screen reads the catalogue, and the backfill codes what it imported.
  {
    name: "migrateLegacyItemsNotes",
    run: async (db) => {
      await migrateLegacyItemsNotes(db);
    },
  },
  { name: "backfillItemCodes", failureLog: "Could not backfill item codes:", run: (db) => backfillItemCodes(db) },
  // Compares first and writes only differences; it logs and swallows its own failures.
  { name: "backfillCheques", failureLog: "Cheques backfill failed:", run: (db) => backfillCheques(db) },
  // The last step: the backfill reaches the step's handle through a call, not at load time,
  // since the rental modules import the shared connection that imports this list.
  { name: "backfillRentalLedger", failureLog: "Rental ledger backfill skipped:", run: (db) => backfillRentalLedger(db) },
];

/** The chain's order by step name. Steps are listed by their owners wherever they add them;
 * steps of any other name run after these, in the order listed. */
export const STARTUP_MIGRATION_ORDER: readonly string[] = Object.freeze([
  "migrateLegacyItemsNotes",
  "backfillItemCodes",
  "backfillCheques",
  "backfillRentalLedger",
]);

/** The steps in the chain's order (a stable sort, so equal ranks keep their listed order). */
export function orderedStartupMigrations(steps: readonly StartupMigration[]): StartupMigration[] {
  const rank = (step: StartupMigration): number => {
    const index = STARTUP_MIGRATION_ORDER.indexOf(step.name);
    return index < 0 ? STARTUP_MIGRATION_ORDER.length : index;
  };
  return [...steps].sort((a, b) => rank(a) - rank(b));
}

let runs = 0;

/** How many times the chain has been started in this page load (tests count openings by it). */
export function startupMigrationRuns(): number {
  return runs;
}

/** Runs each step in the chain's order, each in its own transaction: a step that fails is
 * rolled back whole and logged with its own text, and the next one still runs, so the chain
 * never fails the open. */
export async function runStartupMigrations(
  db: Db,
  steps: readonly StartupMigration[] = STARTUP_MIGRATIONS,
): Promise<void> {
  runs += 1;
  for (const step of orderedStartupMigrations(steps)) {
    try {
      await db.transaction((tx) => step.run(tx));
    } catch (err) {
      console.error(step.failureLog ?? `${step.name} failed:`, err);
    }
  }
}

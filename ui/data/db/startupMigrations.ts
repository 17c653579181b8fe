// The data migrations that run on every open, right after the schema, on the connection that
// is being opened. Each is written so that running it on an up-to-date database changes
// nothing; there is no record of which have run. A step may say how it finds that it has
// nothing to do: those looks are asked for together, before any step runs.
import type { Db } from "./connection";
import { followStartupWork, type StepProgress } from "./startupWork";

export interface StartupMigration {
  name: string;
  /** Runs inside the step's own transaction; `db` is that transaction's handle. Never call
   * `getDb()` from here: the opening that runs this step has not finished yet. A long step
   * tells how far it is through `progress`, for the screen that waits. */
  run(db: Db, progress: StepProgress): Promise<void>;
  /** Console text logged with the error when the step fails; defaults to "<name> failed:". */
  failureLog?: string;
  /** The step's own first look, as a read alone: true when `run` would find nothing to do
   * and return. A failed look counts as false (the step runs). */
  upToDate?(db: Db): Promise<boolean>;
  /** Writes only: what `run` would leave in a new book, one whose every table was made by
   * this opening. They go in the batch that makes the book, so that its look finds nothing to
   * do at this first opening too. */
  newBook?(db: Db): Promise<void>;
}

/** The new-book writes of the steps, in the chain's order. */
export async function markNewBook(db: Db, steps: readonly StartupMigration[]): Promise<void> {
  for (const step of orderedStartupMigrations(steps)) await step.newBook?.(db);
}

/** The chain's step names, in the order they run; the one list of them. Steps of any other
 * name run after these, in the order given. */
export const STARTUP_MIGRATION_ORDER = Object.freeze([
  "migrateLegacyItemsNotes", // legacy "items.json" / "notes.json" import
  "backfillItemCodes", // automatic codes for items without one
  "backfillCheques", // re-sync the derived cheques of every document holding cheques
  "backfillRentalLedger", // ledger rows of rentals that lack them
  "rebuildDerivedFigures", // stored totals and balances out of step with their rows
] as const);

export type StartupMigrationName = (typeof STARTUP_MIGRATION_ORDER)[number];

/** The steps in the chain's order (a stable sort, so equal ranks keep their listed order). */
export function orderedStartupMigrations(steps: readonly StartupMigration[]): StartupMigration[] {
  const rank = (step: StartupMigration): number => {
    const index = (STARTUP_MIGRATION_ORDER as readonly string[]).indexOf(step.name);
    return index < 0 ? STARTUP_MIGRATION_ORDER.length : index;
  };
  return [...steps].sort((a, b) => rank(a) - rank(b));
}

let runs = 0;

/** How many times the chain has been started in this page load (tests count openings by it). */
export function startupMigrationRuns(): number {
  return runs;
}

/** The steps' looks in the chain's order; a failed look answers false. */
export function startupLooks(db: Db, steps: readonly StartupMigration[]): Promise<boolean[]> {
  return Promise.all(orderedStartupMigrations(steps).map((step) => (step.upToDate ? step.upToDate(db).catch(() => false) : false)));
}

/** Runs each step in the chain's order, each in its own transaction: a step that fails is
 * rolled back whole and logged with its own text, and the next one still runs, so the chain
 * never fails the open. The steps' looks are asked for at once; a step whose look found
 * nothing to do is passed over while no step before it has run, since then nothing has been
 * written since the look. From the first step that runs on, every step runs in full.
 * `looks`: the steps' looks already read on this connection, in the chain's order, with
 * nothing written since; without them they are read here. */
export async function runStartupMigrations(db: Db, steps: readonly StartupMigration[], looks?: readonly boolean[]): Promise<void> {
  runs += 1;
  const ordered = orderedStartupMigrations(steps);
  const upToDate = looks ?? (await startupLooks(db, steps));
  const first = ordered.findIndex((_, i) => !upToDate[i]);
  if (first < 0) return;
  const work = followStartupWork(ordered.length - first);
  try {
    for (const step of ordered.slice(first)) {
      const progress = work.begin(step.name);
      try {
        await db.transaction((tx) => step.run(tx, progress));
      } catch (err) {
        console.error(step.failureLog ?? `${step.name} failed:`, err);
      }
    }
  } finally {
    work.end();
  }
}

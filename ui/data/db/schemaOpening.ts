// The schema step of an opening: an up-to-date file is recognised by one read and left alone;
// any other file gets every schema statement, and is marked up to date when every step
// succeeded.
import { CHEQUE_SYNC_SCHEMA_STEPS } from "./chequeSyncSchema";
import type { Db, HostDb } from "./connection";
import { createSchemaAtOnce, createSchemaBatched } from "./createSchema";
import { DERIVED_SCHEMA_STEPS } from "./derivedSchema";
import { SALE_LINE_READ_INDEX_STEPS } from "./saleLineSchema";
import { SCHEMA_STEPS, type SchemaStep } from "./schema";
import { markSchemaCurrent, markSchemaSql, schemaIsCurrent } from "./schemaVersion";
import { TRIGGERS_SQL, type TriggerRow } from "./writeEffects";

/** Every schema step of an opening, in the order they run. */
export const OPENING_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  ...SCHEMA_STEPS,
  ...DERIVED_SCHEMA_STEPS,
  ...SALE_LINE_READ_INDEX_STEPS,
  ...CHEQUE_SYNC_SCHEMA_STEPS,
]);

/** Brings the schema up to date (a failing plain statement rejects); true when the file was
 * up to date already. What the triggers write is known from then on, read with the check or,
 * after a change, before the next transaction. `newBook` writes, in the batch
 * that makes a new book, what the start-up steps would write in it. */
export async function openSchema(
  db: HostDb,
  steps: readonly SchemaStep[] = OPENING_SCHEMA_STEPS,
  newBook?: (tx: Db) => Promise<void>,
): Promise<boolean> {
  // The check and the triggers in one call: on an up-to-date file, nearly every opening, the
  // triggers read there are the ones in force.
  const [current, triggers] = await db.readAtOnce((reads) =>
    Promise.all([schemaIsCurrent(reads, steps), reads.select<TriggerRow>(TRIGGERS_SQL)]),
  );
  if (current) {
    db.takeTriggers(triggers);
    return true;
  }
  // Everything with its mark in one call; when some statement fails, step by step. The
  // guarded item indexes may fail on older data; then the file is not marked, and the next
  // open tries them again.
  if (!(await createSchemaAtOnce(db, steps, markSchemaSql(steps), newBook)) && (await createSchemaBatched(db, steps)))
    await markSchemaCurrent(db, steps);
  db.forgetWriteEffects();
  return false;
}

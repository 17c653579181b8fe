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

/** Every schema step of an opening, in the order they run. */
export const OPENING_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  ...SCHEMA_STEPS,
  ...DERIVED_SCHEMA_STEPS,
  ...SALE_LINE_READ_INDEX_STEPS,
  ...CHEQUE_SYNC_SCHEMA_STEPS,
]);

/** Brings the schema up to date (a failing plain statement rejects), then learns what the
 * triggers write. `newBook` writes, in the batch that makes a new book, what the start-up
 * steps would write in it. */
export async function openSchema(
  db: HostDb,
  steps: readonly SchemaStep[] = OPENING_SCHEMA_STEPS,
  newBook?: (tx: Db) => Promise<void>,
): Promise<void> {
  if (!(await schemaIsCurrent(db, steps))) {
    // Everything with its mark in one call; when some statement fails, step by step. The
    // guarded item indexes may fail on older data; then the file is not marked, and the next
    // open tries them again.
    if (!(await createSchemaAtOnce(db, steps, markSchemaSql(steps), newBook)) && (await createSchemaBatched(db, steps)))
      await markSchemaCurrent(db, steps);
  }
  await db.learnWriteEffects();
}

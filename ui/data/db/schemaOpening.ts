// The schema step of an opening: an up-to-date file is recognised by one read and left alone;
// any other file gets every schema statement, and is marked up to date when every step
// succeeded.
import { CHEQUE_SYNC_SCHEMA_STEPS } from "./chequeSyncSchema";
import type { Db, HostDb } from "./connection";
import { columnsUnlessMarkedSql, createSchemaAtOnce, createSchemaBatched, tableColumns, type ColumnRow } from "./createSchema";
import { BALANCE_READ_INDEX_STEPS, DERIVED_SCHEMA_STEPS } from "./derivedSchema";
import { SALE_LINE_READ_INDEX_STEPS } from "./saleLineSchema";
import { SCHEMA_STEPS, type SchemaStep } from "./schema";
import { checkSchema, markSchemaCurrent, markSchemaSql, schemaFingerprint } from "./schemaVersion";
import { TRIGGERS_SQL, type TriggerRow } from "./writeEffects";
import { WRITE_RULES_SCHEMA_STEPS } from "./writeRulesSchema";

/** Every schema step of an opening, in the order they run. */
export const OPENING_SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  ...SCHEMA_STEPS,
  ...DERIVED_SCHEMA_STEPS,
  ...SALE_LINE_READ_INDEX_STEPS,
  ...BALANCE_READ_INDEX_STEPS,
  ...CHEQUE_SYNC_SCHEMA_STEPS,
  ...WRITE_RULES_SCHEMA_STEPS,
]);

export type SchemaOpening<T> =
  | { current: true }
  /** `after`: what `after` read once the schema was in place, when it could be read with it. */
  | { current: false; after: T | undefined };

/** Brings the schema up to date (a failing plain statement rejects). What the triggers write
 * is known from then on, read with the check or, after a change, with the schema itself (or
 * before the next transaction). `newBook` writes, in the batch that makes a new book, what the
 * start-up steps would write in it; `after` reads, at the end of the batch that brings the
 * file up to date, what the caller needs to know of it. */
export async function openSchema<T>(
  db: HostDb,
  steps: readonly SchemaStep[],
  newBook: ((tx: Db) => Promise<void>) | undefined,
  after: (reads: Db) => Promise<T>,
): Promise<SchemaOpening<T>> {
  // The check, the triggers and the columns in one call: on an up-to-date file, nearly every
  // opening, the triggers read there are the ones in force and the columns' read answers
  // nothing; on any other, the columns tell what the file lacks.
  const [check, triggers, columnRows] = await db.readAtOnce((reads) =>
    Promise.all([
      checkSchema(reads, steps),
      reads.select<TriggerRow>(TRIGGERS_SQL),
      reads.select<ColumnRow>(columnsUnlessMarkedSql(schemaFingerprint(steps))),
    ]),
  );
  if (check.current) {
    db.takeTriggers(triggers);
    return { current: true };
  }
  // Everything with its mark in one call, the triggers it made and `after` read at its end;
  // when some statement fails, step by step. The guarded item indexes may fail on older data;
  // then the file is not marked, and the next open tries them again. A marked file that lost
  // objects answered no columns: they are read again.
  const made = await createSchemaAtOnce(db, steps, markSchemaSql(steps), {
    newBook,
    columns: check.marked ? undefined : tableColumns(columnRows),
    after: (reads) => Promise.all([reads.select<TriggerRow>(TRIGGERS_SQL), after(reads)]),
  });
  if (made?.after) {
    const [madeTriggers, read] = made.after;
    db.takeTriggers(madeTriggers);
    return { current: false, after: read };
  }
  if (!made && (await createSchemaBatched(db, steps))) await markSchemaCurrent(db, steps);
  db.forgetWriteEffects();
  return { current: false, after: undefined };
}

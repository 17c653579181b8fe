// Brings an opened database up to the current shape: every missing table, index and column.
import type { Db } from "./connection";
import { SCHEMA_STEPS, type SchemaStep } from "./schema";

/** Sends every schema step in order. A failing plain statement rejects (the caller resets the
 * connection); column additions and the guarded item indexes never do. Answers false when a
 * guarded step failed (it is tried again at the next open). */
export async function createSchema(db: Db, steps: readonly SchemaStep[] = SCHEMA_STEPS): Promise<boolean> {
  let complete = true;
  for (const step of steps) {
    switch (step.kind) {
      case "statement":
        await db.execute(step.sql);
        break;
      case "column":
        try {
          await db.execute(step.sql);
        } catch {
          // The column is already there: the usual case on every open after the first.
        }
        break;
      case "guarded":
        try {
          for (const sql of step.statements) await db.execute(sql);
        } catch (err) {
          complete = false;
          console.warn(step.warning, err);
        }
        break;
    }
  }
  return complete;
}

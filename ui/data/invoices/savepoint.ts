// A part of a transaction that may fail on its own: on failure its statements are undone and
// the rest of the transaction goes on (SQLite savepoints inside the open transaction).
import type { Db } from "../db/connection";

let counter = 0;

/** Runs `fn` under a savepoint of the transaction `tx`; a failure rolls back only what `fn`
 * wrote and is rethrown. */
export async function withSavepoint<T>(tx: Db, fn: () => Promise<T>): Promise<T> {
  if (!tx.inTransaction) return fn();
  counter = (counter + 1) % 1_000_000;
  const name = `vorna_part_${counter}`;
  await tx.execute(`SAVEPOINT ${name}`);
  try {
    const result = await fn();
    await tx.execute(`RELEASE ${name}`);
    return result;
  } catch (err) {
    try {
      await tx.execute(`ROLLBACK TO ${name}`);
      await tx.execute(`RELEASE ${name}`);
    } catch (undoErr) {
      console.error("Could not undo a failed part of a transaction:", undoErr);
    }
    throw err;
  }
}

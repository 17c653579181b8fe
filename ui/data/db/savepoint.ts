// A part of a transaction that may fail on its own: on failure its statements are undone and
// the rest of the transaction goes on.
import type { Db } from "./connection";

/** Runs `fn` as a part of the transaction `tx`; a failure undoes only what `fn` wrote and is
 * rethrown. Outside a transaction it just runs `fn`. */
export async function withSavepoint<T>(tx: Db, fn: () => Promise<T>): Promise<T> {
  return tx.part(fn);
}

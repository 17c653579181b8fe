// One write that happens whole or not at all, also when it runs inside a caller's transaction
// (there under a savepoint, so that a failure undoes only this write).
import type { Db } from "./connection";
import { withSavepoint } from "./savepoint";

export async function atomically<T>(db: Db, fn: (tx: Db) => Promise<T>): Promise<T> {
  if (db.inTransaction) return withSavepoint(db, () => fn(db));
  return db.transaction(fn);
}

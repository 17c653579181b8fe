// The stand-in database of web mode (the pages opened in an ordinary browser, without the
// host): just enough for the screens to open. Reads find nothing and writes are only logged.
import type { Db, ExecuteResult, Row } from "./connection";

export class MemoryDb implements Db {
  readonly inTransaction = false;

  async execute(query: string, values: readonly unknown[] = []): Promise<ExecuteResult> {
    console.log("[Mock DB Execute]", query, values);
    return { rowsAffected: 0, lastInsertId: 0 };
  }

  async select<T = Row>(_query: string, _values: readonly unknown[] = []): Promise<T[]> {
    return [];
  }

  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    return fn(this);
  }
}

export function createMemoryDb(): Db {
  return new MemoryDb();
}

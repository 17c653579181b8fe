// The database of web mode (the pages opened in an ordinary browser, without the host): the
// memory tables of the page load behind the same execute and select as the real connection,
// imitating just enough of SQL for the screens to open. Nothing survives a reload.
import type { Db, ExecuteResult, Row } from "./connection";
import { executeInMemory } from "./memoryExecute";
import { selectFromMemory } from "./memorySelect";
import { pageMemoryTables, type MemoryTables } from "./memoryTables";

export class MemoryDb implements Db {
  // There is nothing to begin, commit or roll back: a transaction runs its function directly
  // on this handle.
  readonly inTransaction = false;

  constructor(readonly tables: MemoryTables) {}

  async execute(query: string, values: readonly unknown[] = []): Promise<ExecuteResult> {
    return executeInMemory(this.tables, query, values);
  }

  async select<T = Row>(query: string, values: readonly unknown[] = []): Promise<T[]> {
    return selectFromMemory(this.tables, query, values) as T[];
  }

  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    return fn(this);
  }
}

/** The memory database over this page load's tables. */
export function createMemoryDb(): Db {
  return new MemoryDb(pageMemoryTables());
}

// The database of web mode (the pages opened in an ordinary browser, without the host): the
// memory tables of the page load behind the same execute and select as the real connection,
// imitating just enough of SQL for the screens to open. Nothing survives a reload.
import type { Db, ExecuteResult, Row } from "./connection";
import { executeInMemory } from "./memoryExecute";
import { selectFromMemory } from "./memorySelect";
import { MEMORY_TABLE_NAMES, pageMemoryTables, type MemoryTables } from "./memoryTables";

type Snapshot = Record<string, Row[]>;

// Rows are copied too: some writes change a row in place.
function snapshot(tables: MemoryTables): Snapshot {
  return Object.fromEntries(MEMORY_TABLE_NAMES.map((name) => [name, tables[name].map((row) => ({ ...row }))]));
}

// In place, so that callers holding a table's array see the restored rows.
function restore(tables: MemoryTables, saved: Snapshot): void {
  for (const name of MEMORY_TABLE_NAMES) {
    const rows = tables[name];
    rows.length = 0;
    rows.push(...(saved[name] ?? []));
  }
}

export class MemoryDb implements Db {
  readonly inTransaction = false;

  constructor(readonly tables: MemoryTables) {}

  async execute(query: string, values: readonly unknown[] = []): Promise<ExecuteResult> {
    return executeInMemory(this.tables, query, values);
  }

  async write(query: string, values: readonly unknown[] = []): Promise<void> {
    executeInMemory(this.tables, query, values);
  }

  async select<T = Row>(query: string, values: readonly unknown[] = []): Promise<T[]> {
    return selectFromMemory(this.tables, query, values) as T[];
  }

  /** All or nothing, like the host's: statements apply at once on this same handle, and a
   * failure puts every table back as it was when the transaction began. */
  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    return this.part(() => fn(this));
  }

  /** A failure puts every table back as it was when the part began. */
  async part<T>(fn: () => Promise<T>): Promise<T> {
    const saved = snapshot(this.tables);
    try {
      return await fn();
    } catch (err) {
      restore(this.tables, saved);
      throw err;
    }
  }
}

/** The memory database over this page load's tables. */
export function createMemoryDb(): Db {
  return new MemoryDb(pageMemoryTables());
}

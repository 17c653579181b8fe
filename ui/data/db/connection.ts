// A database handle as the data layer uses it: one SQL statement per call with positional
// "?" values, and transactions that group several statements into one atomic write.
import { invoke } from "../bridge/client";

export type SqlValue = string | number | null | boolean | Uint8Array | number[];
export type Row = Record<string, unknown>;

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export interface Db {
  execute(query: string, values?: readonly unknown[]): Promise<ExecuteResult>;
  select<T = Row>(query: string, values?: readonly unknown[]): Promise<T[]>;
  /** Runs `fn` in one transaction: everything it writes is applied together or not at all.
   * A call on a handle that is already inside a transaction joins it. */
  transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T>;
  /** True on a handle bound to an open transaction. */
  readonly inTransaction: boolean;
}

function normalise(values: readonly unknown[] | undefined): unknown[] {
  // The host takes JSON values; undefined has no JSON form and means "no value".
  // The host binds an array of byte values as a blob.
  return (values ?? []).map((v) =>
    v === undefined ? null : typeof v === "boolean" ? (v ? 1 : 0) : v instanceof Uint8Array ? Array.from(v) : v,
  );
}

/** A database loaded in the host's SQL service, named by its "sqlite:" path. */
export class HostDb implements Db {
  readonly inTransaction: boolean = false;

  constructor(
    readonly path: string,
    private readonly tx?: number,
  ) {
    this.inTransaction = tx !== undefined;
  }

  static async load(path: string): Promise<HostDb> {
    const name = await invoke<string>("plugin:sql|load", { db: path });
    return new HostDb(name);
  }

  async execute(query: string, values?: readonly unknown[]): Promise<ExecuteResult> {
    const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
      db: this.path,
      query,
      values: normalise(values),
      ...(this.tx !== undefined ? { tx: this.tx } : {}),
    });
    return { rowsAffected, lastInsertId };
  }

  async select<T = Row>(query: string, values?: readonly unknown[]): Promise<T[]> {
    return invoke<T[]>("plugin:sql|select", {
      db: this.path,
      query,
      values: normalise(values),
      ...(this.tx !== undefined ? { tx: this.tx } : {}),
    });
  }

  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    if (this.tx !== undefined) return fn(this);
    const id = await invoke<number>("plugin:sql|begin", { db: this.path });
    const bound = new HostDb(this.path, id);
    let result: T;
    try {
      result = await fn(bound);
    } catch (err) {
      try {
        await invoke("plugin:sql|rollback", { tx: id });
      } catch (rollbackErr) {
        // The host may already have rolled it back (timeout or close); the first error is the one that matters.
        console.error("rollback failed", rollbackErr);
      }
      throw err;
    }
    await invoke("plugin:sql|commit", { tx: id });
    return result;
  }

  async close(): Promise<void> {
    await invoke("plugin:sql|close", { db: this.path });
  }
}

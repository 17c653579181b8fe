// The SQL baseline of an operation: a handle that records every statement the data layer
// sends (with its transaction boundaries), and a replay that sends the same statements
// straight to the host's SQL service, without any of the data layer's own work.
import { invoke } from "../ui/data/bridge/client";
import type { Db, ExecuteResult, Row } from "../ui/data/db/connection";

export type LoggedStatement = { kind: "select" | "execute"; sql: string; values: unknown[] } | { kind: "begin" } | { kind: "commit" };

export class RecordingDb implements Db {
  constructor(
    private readonly inner: Db,
    readonly log: LoggedStatement[] = [],
  ) {}

  get inTransaction(): boolean {
    return this.inner.inTransaction;
  }

  execute(query: string, values: readonly unknown[] = []): Promise<ExecuteResult> {
    this.log.push({ kind: "execute", sql: query, values: [...values] });
    return this.inner.execute(query, values);
  }

  write(query: string, values: readonly unknown[] = []): Promise<void> {
    this.log.push({ kind: "execute", sql: query, values: [...values] });
    return this.inner.write(query, values);
  }

  part<T>(fn: () => Promise<T>): Promise<T> {
    return this.inner.part(fn);
  }

  select<T = Row>(query: string, values: readonly unknown[] = []): Promise<T[]> {
    this.log.push({ kind: "select", sql: query, values: [...values] });
    return this.inner.select<T>(query, values);
  }

  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    if (this.inner.inTransaction) return fn(this);
    this.log.push({ kind: "begin" });
    const result = await this.inner.transaction((tx) => fn(new RecordingDb(tx, this.log)));
    this.log.push({ kind: "commit" });
    return result;
  }
}

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

/**
 * A replayable copy of a log: ids that the operation made (every UUID value not in `keep`)
 * are replaced by fresh ones on each replay, so that writes can be repeated.
 */
export function replayer(log: readonly LoggedStatement[], db: string, keep: ReadonlySet<string>): () => Promise<void> {
  return async () => {
    const fresh = new Map<string, string>();
    const value = (v: unknown) => {
      // The same value forms the data layer's handle sends.
      if (v === undefined) return null;
      if (typeof v === "boolean") return v ? 1 : 0;
      if (typeof v !== "string" || !UUID.test(v) || keep.has(v)) return v;
      let mapped = fresh.get(v);
      if (!mapped) {
        mapped = crypto.randomUUID();
        fresh.set(v, mapped);
      }
      return mapped;
    };
    let tx: number | undefined;
    for (const statement of log) {
      if (statement.kind === "begin") {
        tx = await invoke<number>("plugin:sql|begin", { db });
      } else if (statement.kind === "commit") {
        await invoke("plugin:sql|commit", { tx });
        tx = undefined;
      } else {
        await invoke(`plugin:sql|${statement.kind}`, {
          db,
          query: statement.sql,
          values: statement.values.map(value),
          ...(tx !== undefined ? { tx } : {}),
        });
      }
    }
  };
}

// A database handle as the data layer uses it: SQL statements with positional "?" values, and
// transactions that group several statements into one atomic write, sent as one batch.
import { invoke } from "../bridge/client";
import { CHANGED_MEANWHILE as CHANGED_MEANWHILE_TEXT, HostTransaction, isChangedMeanwhile } from "./hostTransaction";
import { OutsideReads } from "./outsideReads";
import { ReadsAtOnce } from "./readsAtOnce";
import { SerialQueue } from "./serialQueue";
import { TRIGGERS_SQL, WriteEffects, type TriggerRow } from "./writeEffects";

export type { Db, ExecuteResult, Row, SqlValue } from "./dbHandle";
import type { Db, ExecuteResult, Row } from "./dbHandle";

function normalise(values: readonly unknown[] | undefined): unknown[] {
  // The host takes JSON values; undefined has no JSON form and means "no value".
  // The host binds an array of byte values as a blob.
  return (values ?? []).map((v) =>
    v === undefined ? null : typeof v === "boolean" ? (v ? 1 : 0) : v instanceof Uint8Array ? Array.from(v) : v,
  );
}

/** A database loaded in the host's SQL service, named by its "sqlite:" path. */
export class HostDb implements Db {
  readonly inTransaction = false;
  // Write operations of this page, one at a time (a transaction reads before it writes).
  private readonly writes = new SerialQueue();
  // What the triggers write, once read; until then every read in a transaction waits for the
  // writes collected before it.
  private effects: WriteEffects | null = null;
  private effectsStale = false;
  // Reads outside the transactions, held back while one of them is open on the host.
  private readonly outside = new OutsideReads();

  constructor(readonly path: string) {}

  /** Reads the database's triggers, so that a transaction's reads wait only for the writes
   * that change what they read. Again after the schema changed. */
  async learnWriteEffects(): Promise<void> {
    this.effectsStale = false;
    this.effects = WriteEffects.fromTriggers(await this.select<TriggerRow>(TRIGGERS_SQL));
  }

  /** Takes the triggers as read beside other reads (`TRIGGERS_SQL`), instead of reading them again. */
  takeTriggers(rows: readonly TriggerRow[]): void {
    this.effectsStale = false;
    this.effects = WriteEffects.fromTriggers(rows);
  }

  /** The schema changed: what the triggers write is read again before the next transaction. */
  forgetWriteEffects(): void {
    this.effects = null;
    this.effectsStale = true;
  }

  /** Runs `fn` on a handle that only reads, whose reads started side by side go out as one
   * call and fail together. */
  readAtOnce<T>(fn: (reads: Db) => Promise<T>): Promise<T> {
    return fn(new ReadsAtOnce(this.path, normalise, this.outside));
  }

  static async load(path: string): Promise<HostDb> {
    const name = await invoke<string>("plugin:sql|load", { db: path });
    return new HostDb(name);
  }

  async execute(query: string, values?: readonly unknown[]): Promise<ExecuteResult> {
    // A trigger made or dropped changes what writes reach: read them again before the next
    // transaction.
    if (this.effects !== null && /\bTRIGGER\b/i.test(query)) {
      this.effects = null;
      this.effectsStale = true;
    }
    return this.writes.run(async () => {
      const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
        db: this.path,
        query,
        values: normalise(values),
      });
      return { rowsAffected, lastInsertId };
    });
  }

  async write(query: string, values?: readonly unknown[]): Promise<void> {
    await this.execute(query, values);
  }

  async select<T = Row>(query: string, values?: readonly unknown[]): Promise<T[]> {
    return this.outside.send(() => invoke<T[]>("plugin:sql|select", { db: this.path, query, values: normalise(values) }));
  }

  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    return this.runTransaction(fn);
  }

  /** Runs `fn` in one transaction, as `transaction` does, with `read`'s reads at the end of its
   * batch, after every write: the writes and a read of what they made in one call. Rejects,
   * having changed nothing, when the transaction fails. */
  async transactionThenRead<T>(fn: (tx: Db) => Promise<void>, read: (reads: Db) => Promise<T>): Promise<T> {
    const answers: Promise<T>[] = [];
    await this.runTransaction(async (tx) => {
      // A transaction run again after another page wrote answers from its last run.
      answers.length = 0;
      await fn(tx);
      const answer = tx.readAtEnd(read);
      // Met below once the commit is through; a failed commit fails the transaction itself.
      answer.catch(() => undefined);
      answers.push(answer);
    });
    return answers[0]!;
  }

  /** Runs `fn` in one transaction. Its reads go out as they come, and its writes only if no
   * other page wrote since its first read; when one did, `fn` runs again from the start, this
   * time inside a host transaction opened first, under the write lock, so that it reads and
   * writes with nothing in between. */
  private async runTransaction<T>(fn: (tx: HostTransaction) => Promise<T>): Promise<T> {
    return this.writes.run(async () => {
      if (this.effectsStale) await this.learnWriteEffects();
      try {
        return await this.attempt(fn, false);
      } catch (err) {
        if (!isChangedMeanwhile(err)) throw err;
      }
      return this.attempt(fn, true);
    });
  }

  private async attempt<T>(fn: (tx: HostTransaction) => Promise<T>, locked: boolean): Promise<T> {
    const tx = new HostTransaction(this.path, normalise, this.effects, this.outside);
    let result: T;
    try {
      if (locked) await tx.lock();
      result = await Promise.race([
        fn(tx),
        tx.conflict.then((): never => {
          throw new Error(CHANGED_MEANWHILE_TEXT);
        }),
      ]);
    } catch (err) {
      await tx.rollback();
      throw tx.conflicted ? new Error(CHANGED_MEANWHILE_TEXT) : err;
    }
    try {
      await tx.commit();
    } catch (err) {
      await tx.rollback();
      throw err;
    }
    return result;
  }

  async part<T>(fn: () => Promise<T>): Promise<T> {
    return fn();
  }

  async close(): Promise<void> {
    await invoke("plugin:sql|close", { db: this.path });
  }
}

// A transaction on a host database that costs one bridge call: reads go out as they come, and
// writes are collected and sent together as one batch when the transaction ends, which the
// host runs in one transaction of its own (all or nothing). The host's write lock is held for
// that one job only.
//
// A read that names none of the tables the collected writes change (their triggers' writes
// included) reads the stored state, which those writes do not touch. Code that needs a
// write's result (execute), or reads what it wrote, switches the transaction to the host's begin/commit form: the writes collected so far are sent inside it
// first, so every read sees them. Parts that may fail alone (part) are only marks in the
// collected list while nothing of them has reached the host; once something has, they become
// SQLite savepoints. Reads started together (a save's party step beside its numbering) wait
// a few microtasks and travel as one call.
import { invoke } from "../bridge/client";
import type { Db, ExecuteResult, Row } from "./dbHandle";
import type { OutsideReads } from "./outsideReads";
import { readTouches, type WriteEffects } from "./writeEffects";

export interface QueuedStatement {
  query: string;
  values: unknown[];
}

interface Part {
  /** Where the part begins in `queue`, while it has no savepoint. */
  mark: number;
  savepoint: string | null;
}

export type Normalise = (values: readonly unknown[] | undefined) => unknown[];

let savepointCounter = 0;

/** Microtasks a read waits for others to join it: enough for reads started side by side
 * through a few layers of async calls, far less than a round trip. */
const READ_WINDOW_TICKS = 24;

/** Waits out the read window, so that the reads started side by side meanwhile go together. */
export async function afterReadWindow(): Promise<void> {
  for (let i = 0; i < READ_WINDOW_TICKS; i += 1) await null;
}

export interface PendingRead {
  query: string;
  values: unknown[];
  resolve: (rows: Row[]) => void;
  reject: (err: unknown) => void;
}

interface BatchEntry {
  rows?: Row[];
}

/** What the database's guard answers when another page wrote since the transaction's first read. */
export const CHANGED_MEANWHILE = "changed by another page meanwhile";

/** Read beside a transaction's first read: where the database's writes stood, and whether the
 * file has the guard that checks it at the write. */
export const WRITE_STAMP_SQL =
  "SELECT total_changes() AS n, EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'write_guard_check') AS guarded";

/** Fails the statement's batch, or the host transaction it opens, when the database's writes no
 * longer stand where the stamp says. */
export const WRITE_GUARD_SQL = "INSERT INTO write_guard (stamp) VALUES (?)";

export function isChangedMeanwhile(err: unknown): boolean {
  return String(err instanceof Error ? err.message : err).includes(CHANGED_MEANWHILE);
}

export class HostTransaction implements Db {
  readonly inTransaction = true;
  // Where the database's writes stood at this transaction's first read: its writes go only
  // if no other page wrote since (undefined: not read yet; null: nothing to guard).
  private stamp: number | null | undefined = undefined;
  /** True once its writes were refused because another page wrote after its first read: what it
   * read is stale, so it must be run again. */
  conflicted = false;
  private seeConflict: () => void = () => undefined;
  /** Settles when the guard refused the host transaction opened in the middle of the work: the
   * work is then left where it waits, never answered (its catches would take the refusal for a
   * failure of their own), and runs again from the start. */
  readonly conflict: Promise<void> = new Promise((resolve) => {
    this.seeConflict = resolve;
  });
  private queue: QueuedStatement[] = [];
  private hostTx: number | null = null;
  private readonly parts: Part[] = [];
  // The tables the collected writes change; null once one of them is not a plain write.
  private changed: Set<string> | null = new Set();
  // Reads outside the host transaction waiting to go out together, and those on their way.
  private pendingReads: PendingRead[] = [];
  private readsScheduled = false;
  private readsInFlight: Promise<void>[] = [];
  private flushing: Promise<void> | null = null;
  // Reads that go at the end of the commit's batch, after every write (`readAtEnd`); null once
  // that batch has gone, so later reads go alone.
  private atEnd: PendingRead[] | null = [];
  private atEndAsked = false;

  constructor(
    private readonly path: string,
    private readonly normalise: Normalise,
    /** What the database's triggers write; null: every read waits for the collected writes. */
    private readonly effects: WriteEffects | null,
    /** The page's reads outside the transaction, told while it is open on the host. */
    private readonly outside: Pick<OutsideReads, "opening" | "ended"> | null = null,
  ) {}

  /** True once the transaction runs as an open host transaction (begin/commit). */
  get opened(): boolean {
    return this.hostTx !== null;
  }

  async write(query: string, values?: readonly unknown[]): Promise<void> {
    this.queue.push({ query, values: this.normalise(values) });
    const tables = this.effects?.tablesChangedBy(query) ?? null;
    if (tables === null) this.changed = null;
    else for (const table of tables) this.changed?.add(table);
  }

  async execute(query: string, values?: readonly unknown[]): Promise<ExecuteResult> {
    await this.flush(true);
    const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
      db: this.path,
      query,
      values: this.normalise(values),
      tx: this.hostTx,
    });
    return { rowsAffected, lastInsertId };
  }

  async select<T = Row>(query: string, values?: readonly unknown[]): Promise<T[]> {
    // A read started while the host transaction is being opened goes inside it: one sent
    // beside it would wait for that transaction's end, which waits for the read.
    while (this.flushing !== null) await this.flushing;
    if (this.queue.length > 0 && (this.changed === null || readTouches(query, this.changed))) await this.flush(false);
    if (this.hostTx !== null) {
      return invoke<T[]>("plugin:sql|select", { db: this.path, query, values: this.normalise(values), tx: this.hostTx });
    }
    return new Promise<Row[]>((resolve, reject) => {
      this.pendingReads.push({ query, values: this.normalise(values), resolve, reject });
      this.scheduleReads();
    }) as Promise<T[]>;
  }

  private scheduleReads(): void {
    if (this.readsScheduled) return;
    this.readsScheduled = true;
    void (async () => {
      await afterReadWindow();
      this.readsScheduled = false;
      await this.sendReads();
    })();
  }

  /** Sends the waiting reads (one alone as a plain read), and waits for every read on its way,
   * so nothing else of the transaction overtakes them. */
  private async sendReads(): Promise<void> {
    const reads = this.pendingReads;
    this.pendingReads = [];
    if (reads.length > 0) {
      const sending = this.readAll(reads);
      this.readsInFlight.push(sending);
      try {
        await sending;
      } finally {
        this.readsInFlight = this.readsInFlight.filter((p) => p !== sending);
      }
    }
    await Promise.all(this.readsInFlight);
  }

  private async readAll(reads: readonly PendingRead[]): Promise<void> {
    if (this.stamp === undefined) return this.readAllStamped(reads);
    const readOne = async (read: PendingRead) => {
      try {
        read.resolve(await invoke<Row[]>("plugin:sql|select", { db: this.path, query: read.query, values: read.values }));
      } catch (err) {
        read.reject(err);
      }
    };
    if (reads.length === 1) return readOne(reads[0]!);
    let entries: BatchEntry[];
    try {
      entries = await invoke<BatchEntry[]>("plugin:sql|batch", {
        db: this.path,
        statements: reads.map(({ query, values }) => ({ query, values })),
      });
    } catch {
      // One failing read fails the batch: each then goes alone for its own answer.
      await Promise.all(reads.map(readOne));
      return;
    }
    reads.forEach((read, i) => {
      read.resolve(entries[i]?.rows ?? []);
    });
  }

  /** The first reads, with the stamp of the database's writes in the same call. */
  private async readAllStamped(reads: readonly PendingRead[]): Promise<void> {
    let entries: BatchEntry[] | null = null;
    try {
      entries = await invoke<BatchEntry[]>("plugin:sql|batch", {
        db: this.path,
        statements: [{ query: WRITE_STAMP_SQL, values: [] }, ...reads.map(({ query, values }) => ({ query, values }))],
      });
    } catch {
      // One failing read fails the batch: the stamp is taken alone first, then each read.
    }
    if (entries === null) {
      try {
        this.takeStamp(await invoke<Row[]>("plugin:sql|select", { db: this.path, query: WRITE_STAMP_SQL, values: [] }));
      } catch (err) {
        for (const read of reads) read.reject(err);
        return;
      }
      return this.readAll(reads);
    }
    this.takeStamp(entries[0]?.rows ?? []);
    reads.forEach((read, i) => {
      read.resolve(entries[i + 1]?.rows ?? []);
    });
  }

  private takeStamp(rows: readonly Row[]): void {
    const row = rows[0];
    const stamp = row && Number(row.guarded) === 1 ? Number(row.n) : null;
    // Rounds of first reads may cross: the earliest stamp is the one every read is newer than.
    this.stamp = stamp === null || this.stamp === null ? null : typeof this.stamp === "number" ? Math.min(this.stamp, stamp) : stamp;
  }

  /** The guard's statement, first in what this transaction sends before it holds the lock;
   * none when it read nothing yet (or the file has no guard). */
  private guard(): QueuedStatement[] {
    return typeof this.stamp === "number" ? [{ query: WRITE_GUARD_SQL, values: [this.stamp] }] : [];
  }

  /** Opens the host transaction now, so that every read of this transaction runs under the
   * write lock: nothing another page writes can come between. */
  async lock(): Promise<void> {
    await this.flush(false);
  }

  /** Runs `fn` on a handle whose reads go at the end of the batch that ends the transaction,
   * after all its writes, and are answered with it: reads of what the transaction makes, at no
   * call of their own. Reads started side by side in `fn` join that batch; one started after it
   * went reads alone; when the transaction fails, they fail with it. */
  readAtEnd<T>(fn: (reads: Db) => Promise<T>): Promise<T> {
    this.atEndAsked = true;
    const reads: Db = {
      inTransaction: false,
      select: <R = Row>(query: string, values?: readonly unknown[]): Promise<R[]> => {
        const queued = this.atEnd;
        if (queued === null) return invoke<R[]>("plugin:sql|select", { db: this.path, query, values: this.normalise(values) });
        return new Promise<Row[]>((resolve, reject) => {
          queued.push({ query, values: this.normalise(values), resolve, reject });
        }) as Promise<R[]>;
      },
      execute: () => Promise.reject(new Error("these reads only read")),
      write: () => Promise.reject(new Error("these reads only read")),
      transaction: (inner) => inner(reads),
      part: (inner) => inner(),
    };
    return fn(reads);
  }

  /** The reads asked at the end, taken out of the queue for the last batch. */
  private async takeAtEnd(): Promise<PendingRead[]> {
    // The reads `readAtEnd` starts side by side may come a few microtasks late.
    if (this.atEndAsked) await afterReadWindow();
    const reads = this.atEnd ?? [];
    this.atEnd = null;
    return reads;
  }

  /** A nested transaction joins this one. */
  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    return fn(this);
  }

  async part<T>(fn: () => Promise<T>): Promise<T> {
    const part: Part = { mark: this.queue.length, savepoint: null };
    this.parts.push(part);
    let result: T;
    try {
      result = await fn();
    } catch (err) {
      this.endPart(part);
      if (part.savepoint === null) {
        this.queue.length = Math.min(this.queue.length, part.mark);
      } else {
        // Everything still collected was written after the savepoint, so it is the part's.
        this.queue = [];
        try {
          await this.send(`ROLLBACK TO ${part.savepoint}`);
          await this.send(`RELEASE ${part.savepoint}`);
        } catch (undoErr) {
          console.error("Could not undo a failed part of a transaction:", undoErr);
        }
      }
      throw err;
    }
    this.endPart(part);
    if (part.savepoint !== null) await this.send(`RELEASE ${part.savepoint}`);
    return result;
  }

  /** Sends what is still collected and ends the transaction. */
  async commit(): Promise<void> {
    // A refused guard left the work on stale reads, even where the operation caught the error.
    if (this.conflicted) throw new Error(CHANGED_MEANWHILE);
    await this.sendReads();
    const atEnd = await this.takeAtEnd();
    try {
      if (this.queue.length > 0 || atEnd.length > 0) {
        const guard = this.hostTx === null && this.queue.length > 0 ? this.guard() : [];
        const statements = [...guard, ...this.takeQueue(0, this.queue.length)];
        const entries = await this.guarded(() =>
          this.sendBatch([...statements, ...atEnd.map(({ query, values }) => ({ query, values }))], this.hostTx),
        );
        for (const [i, read] of atEnd.entries()) read.resolve(entries[statements.length + i]?.rows ?? []);
      }
      if (this.hostTx !== null) await invoke("plugin:sql|commit", { tx: this.hostTx });
    } catch (err) {
      for (const read of atEnd) read.reject(err);
      throw err;
    } finally {
      this.outside?.ended();
    }
  }

  /** Drops what is collected; an open host transaction is rolled back. */
  async rollback(): Promise<void> {
    this.queue = [];
    for (const read of this.atEnd ?? []) read.reject(new Error("the transaction was rolled back"));
    this.atEnd = null;
    try {
      await this.sendReads();
      if (this.hostTx === null) return;
      try {
        await invoke("plugin:sql|rollback", { tx: this.hostTx });
      } catch (rollbackErr) {
        // The host may already have rolled it back (timeout or close); the first error is the one that matters.
        console.error("rollback failed", rollbackErr);
      }
    } finally {
      this.outside?.ended();
    }
  }

  /** Runs a send that carries the guard, noting when the guard refused it. */
  private async guarded<T>(send: () => Promise<T>): Promise<T> {
    try {
      return await send();
    } catch (err) {
      if (isChangedMeanwhile(err)) this.conflicted = true;
      throw err;
    }
  }

  private endPart(part: Part): void {
    const at = this.parts.lastIndexOf(part);
    if (at >= 0) this.parts.splice(at, 1);
  }

  private takeQueue(from: number, to: number): QueuedStatement[] {
    return this.queue.slice(from, to);
  }

  private async send(query: string): Promise<void> {
    await invoke("plugin:sql|execute", { db: this.path, query, values: [], tx: this.hostTx });
  }

  private async sendBatch(statements: QueuedStatement[], tx: number | null): Promise<BatchEntry[]> {
    if (statements.length === 0) return [];
    return invoke<BatchEntry[]>("plugin:sql|batch", { db: this.path, statements, ...(tx !== null ? { tx } : {}) });
  }

  /** Opens the host transaction and sends the collected writes inside it. A part that has
   * writes among them (or every open part, before a statement whose result is needed) first
   * gets its savepoint at its mark, so that it can still be undone alone. */
  private async flush(beforeExecute: boolean): Promise<void> {
    while (this.flushing !== null) await this.flushing;
    const flushing = this.sendCollected(beforeExecute);
    this.flushing = flushing;
    try {
      await flushing;
    } finally {
      if (this.flushing === flushing) this.flushing = null;
    }
  }

  private async sendCollected(beforeExecute: boolean): Promise<void> {
    await this.sendReads();
    if (this.hostTx === null) {
      this.outside?.opening();
      this.hostTx = await invoke<number>("plugin:sql|begin", { db: this.path });
      const guard = this.guard();
      if (guard.length > 0) {
        try {
          await this.sendBatch(guard, this.hostTx);
        } catch (err) {
          if (!isChangedMeanwhile(err)) throw err;
          this.conflicted = true;
          this.seeConflict();
          await new Promise<never>(() => undefined);
        }
      }
    }
    const tx = this.hostTx;
    let sent = 0;
    for (const part of this.parts) {
      if (part.savepoint !== null) continue;
      if (!beforeExecute && part.mark >= this.queue.length) continue;
      await this.sendBatch(this.takeQueue(sent, part.mark), tx);
      sent = Math.max(sent, part.mark);
      savepointCounter = (savepointCounter + 1) % 1_000_000;
      part.savepoint = `vorna_part_${savepointCounter}`;
      await this.send(`SAVEPOINT ${part.savepoint}`);
    }
    await this.sendBatch(this.takeQueue(sent, this.queue.length), tx);
    this.queue = [];
    this.changed = new Set();
    for (const part of this.parts) if (part.savepoint === null) part.mark = 0;
  }
}

// The shape of a database handle, apart from its forms (the host's, the memory one), so that
// the parts of a handle can name it without importing each other.
export type SqlValue = string | number | null | boolean | Uint8Array | number[];
export type Row = Record<string, unknown>;

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export interface Db {
  /** Runs one statement now and answers what it changed. Inside a transaction this sends the
   * writes collected so far first; prefer `write` where the answer is not needed. */
  execute(query: string, values?: readonly unknown[]): Promise<ExecuteResult>;
  /** A write whose answer is not needed. Inside a transaction it joins the transaction's one
   * batch, sent when the transaction ends (its failure fails the transaction); elsewhere it
   * runs at once. */
  write(query: string, values?: readonly unknown[]): Promise<void>;
  select<T = Row>(query: string, values?: readonly unknown[]): Promise<T[]>;
  /** Runs `fn` in one transaction: everything it writes is applied together or not at all.
   * A call on a handle that is already inside a transaction joins it. Write operations of one
   * page run one at a time. */
  transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T>;
  /** Runs `fn` as a part of the transaction that may fail alone: on failure what `fn` wrote is
   * undone and the error rethrown, and the rest of the transaction goes on. Outside a
   * transaction it just runs `fn`. */
  part<T>(fn: () => Promise<T>): Promise<T>;
  /** True on a handle bound to an open transaction. */
  readonly inTransaction: boolean;
}

// Writing a generated book straight through the host's SQL service: multi-row INSERTs inside
// large transactions, without the data layer's own work.
import { invoke } from "../ui/data/bridge/client";

/** A database path and an open transaction on it. */
export interface Sql {
  db: string;
  tx: number;
}

export async function execute(sql: Sql, query: string, values: unknown[]): Promise<void> {
  await invoke("plugin:sql|execute", { db: sql.db, query, values, tx: sql.tx });
}

/** Sends the rows as INSERT statements of at most `perStatement` rows each. */
export async function insertRows(
  sql: Sql,
  table: string,
  columns: readonly string[],
  rows: unknown[][],
  perStatement: number,
): Promise<void> {
  const one = `(${columns.map(() => "?").join(", ")})`;
  for (let i = 0; i < rows.length; i += perStatement) {
    const part = rows.slice(i, i + perStatement);
    await execute(sql, `INSERT INTO ${table} (${columns.join(", ")}) VALUES ${part.map(() => one).join(", ")}`, part.flat());
  }
}

/** Runs `fn` in one transaction of the database, rolled back when it fails. */
export async function inTransaction(db: string, fn: (sql: Sql) => Promise<void>): Promise<void> {
  const tx = await invoke<number>("plugin:sql|begin", { db });
  try {
    await fn({ db, tx });
  } catch (err) {
    await invoke("plugin:sql|rollback", { tx }).catch(() => {});
    throw err;
  }
  await invoke("plugin:sql|commit", { tx });
}

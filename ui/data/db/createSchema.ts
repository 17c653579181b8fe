// Brings an opened database up to the current shape: every missing table, index and column.
import type { Db, HostDb } from "./connection";
import { SCHEMA_STEPS, type SchemaStep } from "./schema";
import { TABLES, type TableDescription } from "./tables";

/** Sends every schema step in order. A failing plain statement rejects (the caller resets the
 * connection); column additions and the guarded item indexes never do. Answers false when a
 * guarded step failed (it is tried again at the next open). */
export async function createSchema(db: Db, steps: readonly SchemaStep[] = SCHEMA_STEPS): Promise<boolean> {
  let complete = true;
  for (const step of steps) {
    switch (step.kind) {
      case "statement":
        await db.execute(step.sql);
        break;
      case "column":
        try {
          await db.execute(step.sql);
        } catch {
          // The column is already there: the usual case on every open after the first.
        }
        break;
      case "guarded":
        try {
          for (const sql of step.statements) await db.execute(sql);
        } catch (err) {
          complete = false;
          console.warn(step.warning, err);
        }
        break;
    }
  }
  return complete;
}

export interface ColumnRow {
  t: string;
  c: string;
}

const COLUMNS_SQL = "SELECT m.name AS t, p.name AS c FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table'";

/** The read of the file's columns, answering nothing when its schema mark is `mark`: sent
 * beside the schema's check, it costs an up-to-date file (nearly every opening) nothing. */
export function columnsUnlessMarkedSql(mark: number): string {
  return `${COLUMNS_SQL} AND (SELECT user_version FROM pragma_user_version) <> ${mark}`;
}

/** The columns of each table, from the rows of the columns' read. */
export function tableColumns(rows: readonly ColumnRow[]): Map<string, Set<string>> {
  const tables = new Map<string, Set<string>>();
  for (const row of rows) {
    let columns = tables.get(row.t);
    if (!columns) {
      columns = new Set();
      tables.set(row.t, columns);
    }
    columns.add(row.c);
  }
  return tables;
}

/** The columns of each table the file already has, read in one call. */
async function existingColumns(db: Db): Promise<Map<string, Set<string>>> {
  return tableColumns(await db.select<ColumnRow>(COLUMNS_SQL));
}

/** Whether the table's own CREATE statement makes the column. */
function createdWithTable(table: string, column: string): boolean {
  const described = (TABLES as Readonly<Record<string, TableDescription>>)[table];
  return described?.columns.some(([name, , added]) => name === column && added !== "only") ?? false;
}

/** The statements a file lacks, in the steps' order: every plain and guarded statement, and
 * the column additions of the columns it does not have. */
function missingStatements(steps: readonly SchemaStep[], columns: Map<string, Set<string>>): string[] {
  const statements: string[] = [];
  for (const step of steps) {
    if (step.kind === "statement") statements.push(step.sql);
    else if (step.kind === "guarded") statements.push(...step.statements);
    else {
      const has = columns.get(step.table);
      if (!(has ? has.has(step.column) : createdWithTable(step.table, step.column))) statements.push(step.sql);
    }
  }
  return statements;
}

/**
 * Every statement the file lacks and then `last` (the schema's mark), as one batch: all or
 * nothing. Answers null, having changed nothing, when any of them fails (old data that breaks
 * a guarded index, a column made meanwhile); `createSchemaBatched` then brings the file up to
 * date step by step. A new book (a file without a table) is made in this one call, with the
 * writes of `newBook`; `after`'s reads go at the end of that call and read what it made
 * (undefined when they fail).
 * `columns`: the file's columns as read beside the schema's check, if they were.
 */
export async function createSchemaAtOnce<T>(
  db: HostDb,
  steps: readonly SchemaStep[],
  last: string,
  {
    newBook,
    columns: known,
    after,
  }: {
    newBook?: (tx: Db) => Promise<void>;
    columns?: Map<string, Set<string>>;
    after: (reads: Db) => Promise<T>;
  },
): Promise<{ after: T | undefined } | null> {
  const columns = known ?? (await existingColumns(db));
  const statements = missingStatements(steps, columns);
  try {
    const read = await db.transactionThenRead(
      async (tx) => {
        for (const sql of statements) await tx.write(sql);
        if (columns.size === 0) await newBook?.(tx);
        await tx.write(last);
      },
      // A read that fails for itself leaves the schema made: the caller reads again.
      (reads) => after(reads).catch(() => undefined),
    );
    return { after: read };
  } catch {
    return null;
  }
}

interface PendingStatement {
  sql: string;
  /** A column addition, which may fail when another opening made the column meanwhile. */
  column: boolean;
}

/** One run as one batch. A run that fails with a column addition in it is sent again one
 * statement at a time, where only a plain statement's failure rejects, as `createSchema` does. */
async function sendRun(db: Db, run: readonly PendingStatement[]): Promise<void> {
  try {
    await db.transaction(async (tx) => {
      for (const { sql } of run) await tx.write(sql);
    });
  } catch (err) {
    if (!run.some((statement) => statement.column)) throw err;
    for (const { sql, column } of run) {
      if (!column) {
        await db.execute(sql);
        continue;
      }
      try {
        await db.execute(sql);
      } catch {
        // Made meanwhile by another opening: nothing is missing.
      }
    }
  }
}

/**
 * `createSchema` in few round trips: the runs of plain statements between the guarded groups
 * go as one batch each (all or nothing, so a failing one still rejects), and of the column
 * additions only those the file lacks are sent, in the run where they stand (a new book gains
 * every added column in the same batch as its tables). The caller learns the triggers again
 * afterwards.
 */
export async function createSchemaBatched(db: Db, steps: readonly SchemaStep[] = SCHEMA_STEPS): Promise<boolean> {
  const columns = await existingColumns(db);
  let pending: PendingStatement[] = [];
  const flush = async () => {
    if (pending.length === 0) return;
    const run = pending;
    pending = [];
    await sendRun(db, run);
  };
  let complete = true;
  for (const step of steps) {
    switch (step.kind) {
      case "statement":
        pending.push({ sql: step.sql, column: false });
        break;
      case "column": {
        const has = columns.get(step.table);
        if (has ? has.has(step.column) : createdWithTable(step.table, step.column)) break;
        pending.push({ sql: step.sql, column: true });
        break;
      }
      case "guarded":
        await flush();
        try {
          for (const sql of step.statements) await db.execute(sql);
        } catch (err) {
          complete = false;
          console.warn(step.warning, err);
        }
        break;
    }
  }
  await flush();
  return complete;
}

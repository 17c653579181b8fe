// Whether an opened database already has the current schema, so that opening an up-to-date
// file sends one read instead of every schema statement. The file's `user_version` holds a
// fingerprint of the schema statements, written after a run in which every step succeeded;
// the check also finds every table, index, trigger and added column in place, so a file whose
// objects were dropped since (a reset) is brought up to date again.
import type { Db } from "./connection";
import type { SchemaStep } from "./schema";

const stepTexts = (step: SchemaStep): readonly string[] => (step.kind === "guarded" ? step.statements : [step.sql]);

// The steps are fixed lists made once; hashing their hundreds of kilobytes of text again at
// every use would cost the start milliseconds.
const fingerprints = new WeakMap<readonly SchemaStep[], number>();

/** A positive 31-bit fingerprint of the statements (FNV-1a), never 0 (the value of a new file). */
export function schemaFingerprint(steps: readonly SchemaStep[]): number {
  const known = fingerprints.get(steps);
  if (known !== undefined) return known;
  let hash = 0x811c9dc5;
  for (const sql of steps.flatMap(stepTexts)) {
    for (let i = 0; i < sql.length; i += 1) {
      hash ^= sql.charCodeAt(i);
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    hash ^= 10;
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  const fingerprint = hash & 0x7fffffff || 1;
  fingerprints.set(steps, fingerprint);
  return fingerprint;
}

const MADE = /^\s*CREATE\s+(?:UNIQUE\s+)?(?:TABLE|INDEX|TRIGGER|VIEW)\s+IF\s+NOT\s+EXISTS\s+["`[]?(\w+)/i;

/** The objects the steps make (tables, indexes, triggers, views), by name. */
export function schemaObjects(steps: readonly SchemaStep[]): string[] {
  const names = new Set<string>();
  for (const sql of steps.flatMap(stepTexts)) {
    const made = MADE.exec(sql);
    if (made) names.add(made[1]!);
  }
  return [...names];
}

const quoted = (text: string): string => `'${text.replace(/'/g, "''")}'`;

/** One query answering the stored fingerprint and whether every object and added column of
 * the steps is there. */
export function schemaCheckSql(steps: readonly SchemaStep[]): string {
  const objects = schemaObjects(steps);
  const columns = steps.flatMap((step) => (step.kind === "column" ? [step] : []));
  const objectCount = objects.length === 0 ? "0" : `(SELECT COUNT(*) FROM sqlite_master WHERE name IN (${objects.map(quoted).join(", ")}))`;
  const tables = [...new Set(columns.map((c) => c.table))];
  const columnCount =
    columns.length === 0
      ? "0"
      : `(SELECT COUNT(*) FROM (${tables.map((t) => `SELECT ${quoted(t)} AS t, name FROM pragma_table_info(${quoted(t)})`).join(" UNION ALL ")}) ` +
        `WHERE t || '.' || name IN (${columns.map((c) => quoted(`${c.table}.${c.column}`)).join(", ")}))`;
  return (
    `SELECT user_version AS version, ${objectCount} = ${objects.length} AND ${columnCount} = ${columns.length} AS complete ` +
    "FROM pragma_user_version"
  );
}

export interface SchemaCheck {
  /** The file was last brought up to date with these very steps. */
  marked: boolean;
  /** And it still has it all. */
  current: boolean;
}

/** Whether the file carries the steps' mark, and whether it is up to date with them. */
export async function checkSchema(db: Db, steps: readonly SchemaStep[]): Promise<SchemaCheck> {
  const [row] = await db.select<{ version: number; complete: number }>(schemaCheckSql(steps));
  const marked = row !== undefined && Number(row.version) === schemaFingerprint(steps);
  return { marked, current: marked && Number(row?.complete) === 1 };
}

/** The statement that records that the file has the schema of these steps. */
export function markSchemaSql(steps: readonly SchemaStep[]): string {
  return `PRAGMA user_version = ${schemaFingerprint(steps)}`;
}

/** Records that the file has the schema of these steps. */
export async function markSchemaCurrent(db: Db, steps: readonly SchemaStep[]): Promise<void> {
  await db.execute(markSchemaSql(steps));
}

// Which tables a write changes, its triggers' writes included, so that a read in a transaction
// knows whether it must wait for the writes collected before it. Unknown statements count as
// changing everything.

export interface TriggerRow {
  tbl_name: string;
  sql: string | null;
}

/** The statements that list the database's triggers (its own and temporary ones). */
export const TRIGGERS_SQL =
  "SELECT tbl_name, sql FROM sqlite_master WHERE type = 'trigger' UNION ALL SELECT tbl_name, sql FROM sqlite_temp_master WHERE type = 'trigger'";

// An upsert's "DO UPDATE SET" names no table.
const TARGET =
  /\b(?:INSERT(?:\s+OR\s+\w+)?\s+INTO|REPLACE\s+INTO|UPDATE(?:\s+OR\s+\w+)?|DELETE\s+FROM)\s+(?!SET\b)["`[]?([A-Za-z_][\w$]*)/gi;
const WRITE_START =
  /^\s*(?:INSERT(?:\s+OR\s+\w+)?\s+INTO|REPLACE\s+INTO|UPDATE(?:\s+OR\s+\w+)?|DELETE\s+FROM)\s+["`[]?([A-Za-z_][\w$]*)["`\]]?[\s(]/i;

/** The table a plain INSERT, REPLACE, UPDATE or DELETE writes; null for anything else. */
export function writtenTable(query: string): string | null {
  // A schema-qualified name ("main.items") or a statement with a WITH clause does not match.
  const match = WRITE_START.exec(query);
  return match ? match[1]!.toLowerCase() : null;
}

function bodyTargets(sql: string): string[] {
  const begin = sql.search(/\bBEGIN\b/i);
  const body = begin < 0 ? sql : sql.slice(begin);
  return [...body.matchAll(TARGET)].map((m) => m[1]!.toLowerCase());
}

export class WriteEffects {
  private readonly closure = new Map<string, ReadonlySet<string>>();

  private constructor(private readonly triggers: ReadonlyMap<string, readonly string[]>) {}

  static fromTriggers(rows: readonly TriggerRow[]): WriteEffects {
    const triggers = new Map<string, string[]>();
    for (const row of rows) {
      const table = String(row.tbl_name).toLowerCase();
      const list = triggers.get(table) ?? [];
      list.push(...bodyTargets(row.sql ?? ""));
      triggers.set(table, list);
    }
    return new WriteEffects(triggers);
  }

  /** The tables a statement changes with its triggers, or null when it is not a plain write. */
  tablesChangedBy(query: string): ReadonlySet<string> | null {
    const table = writtenTable(query);
    if (table === null) return null;
    const known = this.closure.get(table);
    if (known) return known;
    const reached = new Set<string>([table]);
    const work = [table];
    while (work.length > 0) {
      for (const next of this.triggers.get(work.pop()!) ?? []) {
        if (reached.has(next)) continue;
        reached.add(next);
        work.push(next);
      }
    }
    this.closure.set(table, reached);
    return reached;
  }
}

/** True when a read's text names any of the tables (as any part of a word: cautious). */
export function readTouches(query: string, tables: ReadonlySet<string>): boolean {
  const text = query.toLowerCase();
  for (const table of tables) if (text.includes(table)) return true;
  return false;
}

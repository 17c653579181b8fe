// Reading just enough of a statement's text for web mode: the columns an INSERT names with
// the values they get, and the assignments of an UPDATE's SET clause. Anything this cannot
// read falls back to the plain positional reading.
import type { Row } from "./connection";

/** A value as SQLite would store it: no undefined, booleans as 1 or 0. */
export function storedValue(value: unknown): unknown {
  if (value === undefined) return null;
  if (typeof value === "boolean") return value ? 1 : 0;
  return value;
}

/** Splits at commas outside parentheses and quotes. */
function splitTopLevel(text: string): string[] {
  const parts: string[] = [];
  let depth = 0;
  let quote: string | null = null;
  let start = 0;
  for (let i = 0; i < text.length; i += 1) {
    const ch = text[i]!;
    if (quote) {
      if (ch === quote) quote = null;
    } else if (ch === "'" || ch === '"') {
      quote = ch;
    } else if (ch === "(") {
      depth += 1;
    } else if (ch === ")") {
      depth -= 1;
    } else if (ch === "," && depth === 0) {
      parts.push(text.slice(start, i).trim());
      start = i + 1;
    }
  }
  parts.push(text.slice(start).trim());
  return parts;
}

const placeholders = (expr: string): number => (expr.match(/\?/g) ?? []).length;

type Operand = { kind: "param" } | { kind: "value"; value: unknown } | { kind: "other"; params: number };

function operand(expr: string): Operand {
  const text = expr.trim();
  if (text === "?") return { kind: "param" };
  if (/^null$/i.test(text)) return { kind: "value", value: null };
  const quoted = /^'((?:[^']|'')*)'$/.exec(text);
  if (quoted) return { kind: "value", value: quoted[1]!.replace(/''/g, "'") };
  if (/^-?\d+(\.\d+)?$/.test(text)) return { kind: "value", value: Number(text) };
  return { kind: "other", params: placeholders(text) };
}

const bareColumn = (name: string): string => name.trim().replace(/^["`[]|["`\]]$/g, "");

const INSERT_SHAPE = /^\s*INSERT\s+(?:OR\s+\w+\s+)?INTO\s+\w+\s*\(([^)]*)\)\s*VALUES\s*\(([\s\S]*)\)\s*;?\s*$/i;

/**
 * The row an INSERT of one row writes: each named column with its value (a "?" takes the next
 * bound value, a literal its own value). A statement without a readable column list is read
 * positionally: the k-th bound value goes to the k-th of `fallbackColumns`.
 */
export function insertedRow(sql: string, values: readonly unknown[], fallbackColumns: readonly string[]): Row {
  const shape = INSERT_SHAPE.exec(sql);
  if (shape) {
    const columns = splitTopLevel(shape[1]!).map(bareColumn);
    const exprs = splitTopLevel(shape[2]!);
    if (columns.length === exprs.length) {
      const row: Row = {};
      let next = 0;
      columns.forEach((column, i) => {
        const op = operand(exprs[i]!);
        if (op.kind === "param") row[column] = storedValue(values[next++]);
        else if (op.kind === "value") row[column] = op.value;
        else {
          next += op.params;
          row[column] = null;
        }
      });
      return row;
    }
  }
  const row: Row = {};
  fallbackColumns.forEach((column, i) => {
    row[column] = storedValue(values[i]);
  });
  return row;
}

export interface SetAssignments {
  /** Column and new value, in the clause's order. */
  assignments: { column: string; value: unknown }[];
  /** How many bound values the clause used: the WHERE clause's values come after them. */
  used: number;
}

/** The assignments of an UPDATE's SET clause (each one's column is its text before "=").
 * An assignment whose value is neither "?" nor a literal is left out, its values skipped. */
export function setAssignments(sql: string, values: readonly unknown[]): SetAssignments {
  const clause = /\bSET\s+([\s\S]*?)(?:\s+WHERE\s+[\s\S]*)?$/i.exec(sql)?.[1] ?? "";
  const assignments: { column: string; value: unknown }[] = [];
  let used = 0;
  for (const part of clause.trim() === "" ? [] : splitTopLevel(clause)) {
    const eq = part.indexOf("=");
    if (eq < 0) continue;
    const column = bareColumn(part.slice(0, eq));
    const op = operand(part.slice(eq + 1));
    if (op.kind === "param") assignments.push({ column, value: storedValue(values[used++]) });
    else if (op.kind === "value") assignments.push({ column, value: op.value });
    else used += op.params;
  }
  return { assignments, used };
}

// Web mode runs the statements on the catalogue, the ready-made texts, the notebook and the
// text-message history itself, with the host's answers: the same code sends the same SQL in both modes,
// and the unique keys hold as on the host. Statements on other tables, or outside the
// language read here, are left to the plain text rules (the runner answers null).
import type { ExecuteResult, Row } from "./connection";
import type { MemoryTables } from "./memoryTables";
import {
  parseStatement,
  type Column,
  type Delete,
  type Expr,
  type Insert,
  type Join,
  type Select,
  type Source,
  type Update,
} from "./memorySqlParse";
import { JSON_EACH_SHAPE_NAMES, jsonEachRows } from "./memorySqlJson";
import { NotUnderstood } from "./memorySqlTokens";
import { arithmetic, callScalar, compareValues, isTrue, matches, toNumber, withAffinity, type Collation } from "./memorySqlValues";
import { columnsOf, declarationOf } from "./tables";

/** The tables whose statements web mode runs, with the unique keys the schema gives them
 * ("partial": the key covers only rows where the column is neither NULL nor empty). */
const KEPT_TABLES = {
  items: [{ column: "id" }, { column: "code", partial: true }, { column: "barcode", partial: true }],
  item_categories: [{ column: "id" }, { column: "name" }],
  notes: [{ column: "id" }],
  sms_history: [{ column: "id" }],
  personal_notes: [{ column: "id" }],
} as const satisfies Record<string, readonly { column: string; partial?: boolean }[]>;

type KeptTable = keyof typeof KEPT_TABLES;

const isKept = (table: string): table is KeptTable => Object.hasOwn(KEPT_TABLES, table);

/** A source's columns with their declared types ("" for none). */
interface Shape {
  names: readonly string[];
  declarations: ReadonlyMap<string, string>;
}

// Each kept table's columns and declared types, looked up once.
const SHAPES = new Map<KeptTable, Shape>();

function shapeOf(table: KeptTable): Shape {
  let shape = SHAPES.get(table);
  if (!shape) {
    const names = columnsOf(table) as readonly string[];
    shape = { names, declarations: new Map(names.map((name) => [name, declarationOf(table, name)])) };
    SHAPES.set(table, shape);
  }
  return shape;
}

// json_each's columns, which have no declared type.
const JSON_EACH_SHAPE: Shape = { names: JSON_EACH_SHAPE_NAMES, declarations: new Map(JSON_EACH_SHAPE_NAMES.map((name) => [name, ""])) };

// A value as text that tells 1 and "1" apart, for sets of values compared exactly.
const exactKey = (value: unknown): string => `${typeof value}:${String(value)}`;

const AGGREGATES = new Set(["COUNT", "SUM", "TOTAL"]);
const isAggregate = (expr: Extract<Expr, { k: "call" }>): boolean =>
  AGGREGATES.has(expr.name) || ((expr.name === "MAX" || expr.name === "MIN") && expr.args.length === 1);

/** Every aggregate call in an expression. */
function aggregatesIn(expr: Expr): Extract<Expr, { k: "call" }>[] {
  switch (expr.k) {
    case "call":
      return isAggregate(expr) ? [expr] : expr.args.flatMap(aggregatesIn);
    case "bin":
      return [...aggregatesIn(expr.left), ...aggregatesIn(expr.right)];
    case "not":
    case "neg":
    case "isNull":
    case "collate":
      return aggregatesIn(expr.expr);
    case "in":
      return [expr.expr, ...expr.list].flatMap(aggregatesIn);
    case "match":
      return [expr.expr, expr.pattern, ...(expr.escape ? [expr.escape] : [])].flatMap(aggregatesIn);
    case "case":
      return [expr.base, expr.otherwise, ...expr.whens.flatMap(({ when, result }) => [when, result])]
        .filter((part): part is Expr => part !== null)
        .flatMap(aggregatesIn);
    default:
      // A subquery's aggregates are its own.
      return [];
  }
}

const hasAggregate = (expr: Expr): boolean => aggregatesIn(expr).length > 0;

interface Bound {
  alias: string;
  shape: Shape;
  row: Row | null;
}

interface Scope {
  sources: readonly Bound[];
  /** The scope of the query around a subquery, whose columns the subquery may name. */
  outer?: Scope;
  /** The result row's named values, which ORDER BY may name. */
  output?: Row;
  /** The rows of the group an aggregate runs over. */
  group?: readonly Scope[];
}

class Evaluator {
  constructor(
    private readonly values: readonly unknown[],
    private readonly tables: MemoryTables,
  ) {}

  private column(expr: Extract<Expr, { k: "col" }>, scope: Scope): { value: unknown; declaration: string | null } {
    if (expr.table === null && scope.output && Object.hasOwn(scope.output, expr.name)) {
      return { value: scope.output[expr.name], declaration: null };
    }
    for (let at: Scope | undefined = scope; at; at = at.outer) {
      const bound = at.sources.find(
        (source) => (expr.table === null || source.alias === expr.table) && source.shape.declarations.has(expr.name),
      );
      if (bound) return { value: bound.row?.[expr.name] ?? null, declaration: bound.shape.declarations.get(expr.name)! };
    }
    throw new Error(`no such column: ${expr.table ? `${expr.table}.` : ""}${expr.name}`);
  }

  /** The collation a comparison uses: the first COLLATE on either side, else BINARY. */
  private collationOf(...exprs: Expr[]): Collation {
    for (const expr of exprs) {
      if (expr.k !== "collate") continue;
      if (expr.collation === "FA" || expr.collation === "NOCASE" || expr.collation === "BINARY") return expr.collation;
      throw new Error(`no such collation sequence: ${expr.collation}`);
    }
    return "BINARY";
  }

  // A column compared with a value converts the value to the column's type first, as SQLite does.
  private compared(left: Expr, right: Expr, scope: Scope): [unknown, unknown] {
    const declarationOfSide = (expr: Expr): string | null => {
      const bare = expr.k === "collate" ? expr.expr : expr;
      return bare.k === "col" ? this.column(bare, scope).declaration : null;
    };
    let a = this.eval(left, scope);
    let b = this.eval(right, scope);
    const da = declarationOfSide(left);
    const db = declarationOfSide(right);
    if (da !== null && db === null) b = withAffinity(b, da);
    else if (db !== null && da === null) a = withAffinity(a, db);
    return [a, b];
  }

  private aggregate(expr: Extract<Expr, { k: "call" }>, scope: Scope): unknown {
    const group = scope.group ?? [scope];
    if (expr.star) return group.length;
    const arg = expr.args[0];
    if (!arg || expr.args.length !== 1) throw new Error(`wrong number of arguments to function ${expr.name}()`);
    const present = group.map((member) => this.eval(arg, member)).filter((value) => value !== null && value !== undefined);
    switch (expr.name) {
      case "COUNT":
        return present.length;
      case "SUM":
      case "TOTAL": {
        if (present.length === 0) return expr.name === "SUM" ? null : 0;
        return present.reduce<number>((sum, value) => sum + (toNumber(value) ?? 0), 0);
      }
      default: {
        if (present.length === 0) return null;
        const sign = expr.name === "MAX" ? 1 : -1;
        return present.reduce((best, value) => (sign * compareValues(value, best) > 0 ? value : best));
      }
    }
  }

  // Whether an expression is a real number by its kind, whatever its value: a REAL column, a
  // literal written with a point, or arithmetic and functions over one.
  private isReal(expr: Expr, scope: Scope): boolean {
    switch (expr.k) {
      case "lit":
        return expr.real === true;
      case "col":
        return (this.column(expr, scope).declaration ?? "").toUpperCase().startsWith("REAL");
      case "neg":
      case "collate":
        return this.isReal(expr.expr, scope);
      case "bin":
        return ["+", "-", "*", "/"].includes(expr.op) && (this.isReal(expr.left, scope) || this.isReal(expr.right, scope));
      case "call":
        return (
          expr.name === "TOTAL" ||
          (["ABS", "MAX", "MIN", "SUM", "COALESCE", "IFNULL"].includes(expr.name) && expr.args.some((arg) => this.isReal(arg, scope)))
        );
      default:
        return false;
    }
  }

  private readonly fixedLists = new WeakMap<Expr, { keys: Set<string>; sawNull: boolean }>();

  // An IN list of bound and literal values, compared exactly, is read once per statement
  // (a chunk of ids is checked against every row).
  private fixedList(expr: Extract<Expr, { k: "in" }>, scope: Scope): { keys: Set<string>; sawNull: boolean } | null {
    const known = this.fixedLists.get(expr);
    if (known) return known;
    if (this.collationOf(expr.expr) !== "BINARY" || !expr.list.every((item) => item.k === "lit" || item.k === "param")) return null;
    const bare = expr.expr.k === "collate" ? expr.expr.expr : expr.expr;
    const declaration = bare.k === "col" ? this.column(bare, scope).declaration : null;
    const keys = new Set<string>();
    let sawNull = false;
    for (const item of expr.list) {
      const value = this.eval(item, scope);
      const stored = declaration === null ? value : withAffinity(value, declaration);
      if (stored === null) sawNull = true;
      else keys.add(exactKey(stored));
    }
    const list = { keys, sawNull };
    this.fixedLists.set(expr, list);
    return list;
  }

  eval(expr: Expr, scope: Scope): unknown {
    switch (expr.k) {
      case "lit":
        return expr.value;
      case "param": {
        const value = this.values[expr.index];
        return value === undefined ? null : typeof value === "boolean" ? (value ? 1 : 0) : value;
      }
      case "col":
        return this.column(expr, scope).value;
      case "collate":
        return this.eval(expr.expr, scope);
      case "case": {
        const base = expr.base === null ? null : this.eval(expr.base, scope);
        for (const { when, result } of expr.whens) {
          const holds =
            expr.base === null ? isTrue(this.eval(when, scope)) : base !== null && compareValues(base, this.eval(when, scope)) === 0;
          if (holds) return this.eval(result, scope);
        }
        return expr.otherwise === null ? null : this.eval(expr.otherwise, scope);
      }
      case "exists":
        return runSelect(this.tables, expr.select, this.values, scope).length > 0 ? 1 : 0;
      case "call":
        if (isAggregate(expr)) return this.aggregate(expr, scope);
        return callScalar(
          expr.name,
          expr.args.map((arg) => this.eval(arg, scope)),
        );
      case "not": {
        const value = this.eval(expr.expr, scope);
        return value === null ? null : isTrue(value) ? 0 : 1;
      }
      case "neg": {
        const value = toNumber(this.eval(expr.expr, scope));
        return value === null ? null : -value;
      }
      case "isNull": {
        const isNull = this.eval(expr.expr, scope) === null;
        return isNull !== expr.negated ? 1 : 0;
      }
      case "in": {
        const value = this.eval(expr.expr, scope);
        if (value === null) return null;
        const fixed = this.fixedList(expr, scope);
        if (fixed) {
          if (fixed.keys.has(exactKey(value))) return expr.negated ? 0 : 1;
          return fixed.sawNull ? null : expr.negated ? 1 : 0;
        }
        let sawNull = false;
        for (const item of expr.list) {
          const [a, b] = this.compared(expr.expr, item, scope);
          if (b === null) sawNull = true;
          else if (compareValues(a, b, this.collationOf(expr.expr)) === 0) return expr.negated ? 0 : 1;
        }
        return sawNull ? null : expr.negated ? 1 : 0;
      }
      case "match": {
        const escapeWith = expr.escape === null ? undefined : this.eval(expr.escape, scope);
        const result = matches(expr.op, this.eval(expr.expr, scope), this.eval(expr.pattern, scope), escapeWith);
        return result === null ? null : result !== expr.negated ? 1 : 0;
      }
      case "bin":
        return this.binary(expr, scope);
    }
  }

  private binary(expr: Extract<Expr, { k: "bin" }>, scope: Scope): unknown {
    if (expr.op === "AND" || expr.op === "OR") {
      const a = this.eval(expr.left, scope);
      const b = this.eval(expr.right, scope);
      const truth = (value: unknown): boolean | null => (value === null ? null : isTrue(value));
      const [x, y] = [truth(a), truth(b)];
      if (expr.op === "AND") return x === false || y === false ? 0 : x === null || y === null ? null : 1;
      return x === true || y === true ? 1 : x === null || y === null ? null : 0;
    }
    if (["=", "<>", "<", "<=", ">", ">="].includes(expr.op)) {
      const [a, b] = this.compared(expr.left, expr.right, scope);
      if (a === null || b === null) return null;
      const order = compareValues(a, b, this.collationOf(expr.left, expr.right));
      const holds =
        expr.op === "="
          ? order === 0
          : expr.op === "<>"
            ? order !== 0
            : expr.op === "<"
              ? order < 0
              : expr.op === "<="
                ? order <= 0
                : expr.op === ">"
                  ? order > 0
                  : order >= 0;
      return holds ? 1 : 0;
    }
    return arithmetic(expr.op, this.eval(expr.left, scope), this.eval(expr.right, scope), this.isReal(expr, scope));
  }
}

function tableRows(tables: MemoryTables, table: string): { table: KeptTable; rows: Row[] } {
  if (!isKept(table)) throw new NotUnderstood(table);
  return { table, rows: tables[table] };
}

function shapeOfSource(source: Source): Shape {
  if (source.args) return JSON_EACH_SHAPE;
  if (!isKept(source.table)) throw new NotUnderstood(source.table);
  return shapeOf(source.table);
}

// A source's rows: a table's, or those json_each makes of its argument in the scope so far.
function sourceRows(tables: MemoryTables, source: Source, scope: Scope, evaluator: Evaluator): readonly Row[] {
  if (!source.args) return tableRows(tables, source.table).rows;
  if (source.args.length !== 1) throw new NotUnderstood("json_each with a path");
  return jsonEachRows(evaluator.eval(source.args[0]!, scope));
}

// Every combination of the FROM source's rows with the joined sources' rows.
function joinedScopes(tables: MemoryTables, statement: Select, evaluator: Evaluator, outer: Scope | undefined): Scope[] {
  let scopes: Scope[] = [{ sources: [], outer }];
  for (const join of [{ ...statement.from, left: false, on: null } as Join, ...statement.joins]) {
    const shape = shapeOfSource(join);
    const next: Scope[] = [];
    for (const scope of scopes) {
      let matched = false;
      for (const row of sourceRows(tables, join, scope, evaluator)) {
        const candidate: Scope = { sources: [...scope.sources, { alias: join.alias, shape, row }], outer };
        if (join.on === null || isTrue(evaluator.eval(join.on, candidate))) {
          next.push(candidate);
          matched = true;
        }
      }
      if (!matched && join.left) next.push({ sources: [...scope.sources, { alias: join.alias, shape, row: null }], outer });
    }
    scopes = next;
  }
  return scopes;
}

// The one row of an aggregate over no rows: every column NULL.
function emptyScope(statement: Select, outer: Scope | undefined): Scope {
  const sources = [statement.from, ...statement.joins].map((source) => ({ alias: source.alias, shape: shapeOfSource(source), row: null }));
  return { sources, outer };
}

function outputRow(columns: readonly Column[], scope: Scope, evaluator: Evaluator): Row {
  const row: Row = {};
  for (const column of columns) {
    if (column.k === "expr") {
      row[column.name] = evaluator.eval(column.expr, scope);
      continue;
    }
    const sources = scope.sources.filter((source) => column.table === null || source.alias === column.table);
    if (sources.length === 0) throw new Error(`no such table: ${column.table}`);
    for (const source of sources) for (const name of source.shape.names) row[name] = source.row?.[name] ?? null;
  }
  return row;
}

// The row a group's bare columns are read from: with a single MIN or MAX in the result, the
// first row holding that extreme (as SQLite does); otherwise the group's last row.
function representative(statement: Select, members: readonly Scope[], evaluator: Evaluator): Scope | undefined {
  const calls = statement.columns
    .flatMap((column) => (column.k === "expr" ? aggregatesIn(column.expr) : []))
    .filter((call) => call.name === "MAX" || call.name === "MIN");
  const only = calls.length === 1 ? calls[0]! : null;
  if (!only) return members[members.length - 1];
  const sign = only.name === "MAX" ? 1 : -1;
  let best: { scope: Scope; value: unknown } | null = null;
  for (const scope of members) {
    const value = evaluator.eval(only.args[0]!, scope);
    if (value === null) continue;
    if (!best || sign * compareValues(value, best.value) > 0) best = { scope, value };
  }
  return best?.scope ?? members[members.length - 1];
}

// A group's key: the values with their kind, so 1 and "1" stay apart as they do in SQLite.
const groupKey = (values: readonly unknown[]): string => JSON.stringify(values.map((value) => [typeof value, value ?? null]));

function runSelect(tables: MemoryTables, statement: Select, values: readonly unknown[], outer?: Scope): Row[] {
  const evaluator = new Evaluator(values, tables);
  const scopes = joinedScopes(tables, statement, evaluator, outer).filter(
    (scope) => statement.where === null || isTrue(evaluator.eval(statement.where, scope)),
  );
  const grouped = statement.groupBy.length > 0 || statement.columns.some((column) => column.k === "expr" && hasAggregate(column.expr));
  let results: Scope[];
  if (!grouped) results = scopes;
  else if (statement.groupBy.length === 0) {
    results = [{ ...(representative(statement, scopes, evaluator) ?? emptyScope(statement, outer)), group: scopes }];
  } else {
    const groups = new Map<string, Scope[]>();
    for (const scope of scopes) {
      const key = groupKey(statement.groupBy.map((expr) => evaluator.eval(expr, scope)));
      const members = groups.get(key);
      if (members) members.push(scope);
      else groups.set(key, [scope]);
    }
    results = [...groups.values()].map((members) => ({ ...representative(statement, members, evaluator)!, group: members }));
  }
  let rows = results.map((scope) => ({ scope, row: outputRow(statement.columns, scope, evaluator) }));
  if (statement.distinct) {
    const seen = new Set<string>();
    rows = rows.filter(({ row }) => {
      const key = JSON.stringify(Object.values(row).map((value) => [typeof value, value ?? null]));
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    });
  }
  if (statement.orderBy.length > 0) {
    const keyed = rows.map((entry) => ({
      entry,
      keys: statement.orderBy.map((term) => evaluator.eval(term.expr, { ...entry.scope, output: entry.row })),
    }));
    const collations = statement.orderBy.map((term) => (term.expr.k === "collate" ? term.expr.collation : "BINARY"));
    for (const collation of collations) {
      if (collation !== "FA" && collation !== "NOCASE" && collation !== "BINARY")
        throw new Error(`no such collation sequence: ${collation}`);
    }
    keyed.sort((a, b) => {
      for (let i = 0; i < statement.orderBy.length; i += 1) {
        const order = compareValues(a.keys[i], b.keys[i], collations[i] as Collation);
        if (order !== 0) return statement.orderBy[i]!.descending ? -order : order;
      }
      return 0;
    });
    rows = keyed.map(({ entry }) => entry);
  }
  const noScope: Scope = { sources: [] };
  const offset = statement.offset ? Math.max(0, Math.trunc(toNumber(evaluator.eval(statement.offset, noScope)) ?? 0)) : 0;
  const limit = statement.limit ? Math.trunc(toNumber(evaluator.eval(statement.limit, noScope)) ?? -1) : -1;
  return rows.slice(offset, limit < 0 ? undefined : offset + limit).map(({ row }) => row);
}

type UniqueKey = (typeof KEPT_TABLES)[KeptTable][number];

// The value a unique key holds for a row, as text that tells 1 and "1" apart; null when the
// key does not cover the row.
function keyValue(key: UniqueKey, row: Row): string | null {
  const value = row[key.column] ?? null;
  if (value === null || ("partial" in key && key.partial && value === "")) return null;
  return exactKey(value);
}

/** How many rows hold each value of a table's unique keys (only the keys asked for). */
class KeyCounts {
  private readonly counts: Map<string, number>[];

  constructor(
    private readonly keys: readonly UniqueKey[],
    rows: readonly Row[],
  ) {
    this.counts = keys.map(() => new Map());
    for (const row of rows) this.add(row, 1);
  }

  add(row: Row, step: 1 | -1): void {
    this.keys.forEach((key, i) => {
      const value = keyValue(key, row);
      if (value !== null) this.counts[i]!.set(value, (this.counts[i]!.get(value) ?? 0) + step);
    });
  }

  /** The first key whose value for the row more than `allowed` rows hold, or null. */
  broken(row: Row, allowed: number): string | null {
    for (let i = 0; i < this.keys.length; i += 1) {
      const value = keyValue(this.keys[i]!, row);
      if (value !== null && (this.counts[i]!.get(value) ?? 0) > allowed) return this.keys[i]!.column;
    }
    return null;
  }
}

const uniqueFailure = (table: string, column: string): Error => new Error(`UNIQUE constraint failed: ${table}.${column}`);

function knownColumn(table: KeptTable, column: string): string {
  if (!(columnsOf(table) as readonly string[]).includes(column)) throw new Error(`table ${table} has no column named ${column}`);
  return column;
}

// SQLite's hidden row numbers: each new row gets one more than the largest in its table, and
// the connection remembers the last one given (what an execute answers as `lastInsertId`).
// Kept beside the rows, so the rows themselves hold only their columns.
const rowids = new WeakMap<Row, number>();
const lastInsertIds = new WeakMap<MemoryTables, number>();

const largestRowid = (rows: readonly Row[]): number => rows.reduce((max, row, index) => Math.max(max, rowids.get(row) ?? index + 1), 0);

const answer = (tables: MemoryTables, rowsAffected: number): ExecuteResult => ({
  rowsAffected,
  lastInsertId: lastInsertIds.get(tables) ?? 0,
});

function runInsert(tables: MemoryTables, statement: Insert, values: readonly unknown[]): ExecuteResult {
  const { table, rows } = tableRows(tables, statement.table);
  const columns = statement.columns.map((column) => knownColumn(table, column));
  const evaluator = new Evaluator(values, tables);
  // The whole statement or nothing: the rows go in once every one of them has passed.
  const result = [...rows];
  let inserted = 0;
  let top = largestRowid(result);
  const taken = new KeyCounts(KEPT_TABLES[table], result);
  for (const exprs of statement.rows) {
    const row: Row = Object.fromEntries(columnsOf(table).map((name) => [name, null]));
    exprs.forEach((expr, i) => {
      row[columns[i]!] = withAffinity(evaluator.eval(expr, { sources: [] }), declarationOf(table, columns[i]!));
    });
    let broken = taken.broken(row, 0);
    if (broken !== null && statement.conflict === "IGNORE") continue;
    while (broken !== null && statement.conflict === "REPLACE") {
      // The rows in the way go first; the new row takes their place.
      const column = broken;
      const at = result.findIndex((other) => compareValues(other[column] ?? null, row[column]) === 0);
      taken.add(result[at]!, -1);
      result.splice(at, 1);
      top = largestRowid(result);
      broken = taken.broken(row, 0);
    }
    if (broken !== null) throw uniqueFailure(table, broken);
    top += 1;
    rowids.set(row, top);
    result.push(row);
    taken.add(row, 1);
    inserted += 1;
  }
  rows.splice(0, rows.length, ...result);
  const last = result[result.length - 1];
  if (inserted > 0 && last) lastInsertIds.set(tables, rowids.get(last)!);
  return answer(tables, inserted);
}

const tableScope = (table: KeptTable, row: Row): Scope => ({ sources: [{ alias: table, shape: shapeOf(table), row }] });

function runUpdate(tables: MemoryTables, statement: Update, values: readonly unknown[]): ExecuteResult {
  const { table, rows } = tableRows(tables, statement.table);
  const evaluator = new Evaluator(values, tables);
  const assignments = statement.assignments.map(({ column, expr }) => ({ column: knownColumn(table, column), expr }));
  const changes = new Map<Row, Row>();
  for (const row of rows) {
    if (statement.where !== null && !isTrue(evaluator.eval(statement.where, tableScope(table, row)))) continue;
    const next = { ...row };
    // Every value is computed from the row as it was before the statement.
    for (const { column, expr } of assignments)
      next[column] = withAffinity(evaluator.eval(expr, tableScope(table, row)), declarationOf(table, column));
    changes.set(row, next);
  }
  // Only the keys whose columns the statement sets can break.
  const touched = KEPT_TABLES[table].filter((key) => assignments.some(({ column }) => column === key.column));
  if (touched.length > 0 && changes.size > 0) {
    const held = new KeyCounts(
      touched,
      rows.map((row) => changes.get(row) ?? row),
    );
    for (const row of changes.values()) {
      const broken = held.broken(row, 1);
      if (broken !== null) throw uniqueFailure(table, broken);
    }
  }
  for (const [row, next] of changes) Object.assign(row, next);
  return answer(tables, changes.size);
}

function runDelete(tables: MemoryTables, statement: Delete, values: readonly unknown[]): ExecuteResult {
  const { table, rows } = tableRows(tables, statement.table);
  const evaluator = new Evaluator(values, tables);
  const kept = rows.filter((row) => statement.where !== null && !isTrue(evaluator.eval(statement.where, tableScope(table, row))));
  const removed = rows.length - kept.length;
  rows.splice(0, rows.length, ...kept);
  return answer(tables, removed);
}

// The tables a query names, its subqueries' included (json_each names none).
function tablesOf(statement: Select): string[] {
  const named = [statement.from, ...statement.joins].filter((source) => !source.args).map((source) => source.table);
  const inner: Select[] = [];
  const visit = (expr: Expr | null): void => {
    if (!expr) return;
    switch (expr.k) {
      case "exists":
        inner.push(expr.select);
        return;
      case "bin":
        visit(expr.left);
        visit(expr.right);
        return;
      case "call":
        expr.args.forEach(visit);
        return;
      case "not":
      case "neg":
      case "isNull":
      case "collate":
        visit(expr.expr);
        return;
      case "in":
        [expr.expr, ...expr.list].forEach(visit);
        return;
      case "match":
        [expr.expr, expr.pattern, expr.escape].forEach(visit);
        return;
      case "case":
        [expr.base, expr.otherwise, ...expr.whens.flatMap(({ when, result }) => [when, result])].forEach(visit);
        return;
      default:
        return;
    }
  };
  for (const column of statement.columns) if (column.k === "expr") visit(column.expr);
  [statement.where, ...statement.joins.map((join) => join.on), ...statement.groupBy, ...statement.orderBy.map((term) => term.expr)].forEach(
    visit,
  );
  for (const source of [statement.from, ...statement.joins]) source.args?.forEach(visit);
  return [...named, ...inner.flatMap(tablesOf)];
}

/** The answer of a query on the kept tables, or null when the query is not one. */
export function selectKept(tables: MemoryTables, sql: string, values: readonly unknown[]): Row[] | null {
  const statement = parseStatement(sql);
  if (statement?.k !== "select" || !tablesOf(statement).every(isKept)) return null;
  return unlessNotUnderstood(() => runSelect(tables, statement, values));
}

// A statement that turns out to need more than this runner reads goes to the plain rules; a
// write changes its table only at its end, so nothing is half done.
function unlessNotUnderstood<T>(run: () => T): T | null {
  try {
    return run();
  } catch (err) {
    if (err instanceof NotUnderstood) return null;
    throw err;
  }
}

/** What a write on a kept table changed, or null when the write is not one. */
export function executeKept(tables: MemoryTables, sql: string, values: readonly unknown[]): ExecuteResult | null {
  const statement = parseStatement(sql);
  if (!statement || statement.k === "select" || !isKept(statement.table)) return null;
  return unlessNotUnderstood(() => {
    if (statement.k === "insert") return runInsert(tables, statement, values);
    if (statement.k === "update") return runUpdate(tables, statement, values);
    return runDelete(tables, statement, values);
  });
}

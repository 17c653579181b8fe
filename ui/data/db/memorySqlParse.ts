// Reading a statement of the small SQL language web mode runs itself: SELECT over one table
// with left or inner joins, grouping, ordering and limits; INSERT of value rows; UPDATE and
// DELETE with a WHERE clause. Whatever falls outside it throws `NotUnderstood`.
import { NotUnderstood, tokenize, type Token } from "./memorySqlTokens";

export type Expr =
  | { k: "lit"; value: unknown; real?: boolean }
  | { k: "param"; index: number }
  | { k: "col"; table: string | null; name: string }
  | { k: "call"; name: string; args: Expr[]; star: boolean }
  | { k: "bin"; op: string; left: Expr; right: Expr }
  | { k: "not"; expr: Expr }
  | { k: "neg"; expr: Expr }
  | { k: "isNull"; expr: Expr; negated: boolean }
  | { k: "in"; expr: Expr; list: Expr[]; negated: boolean }
  | { k: "match"; op: "LIKE" | "GLOB"; expr: Expr; pattern: Expr; escape: Expr | null; negated: boolean }
  | { k: "collate"; expr: Expr; collation: string }
  | { k: "case"; base: Expr | null; whens: { when: Expr; result: Expr }[]; otherwise: Expr | null }
  | { k: "exists"; select: Select };

/** A table, or a table-valued function (json_each) when `args` is given. */
export interface Source {
  table: string;
  alias: string;
  args?: Expr[];
}

export interface Join extends Source {
  left: boolean;
  /** Null for a comma join: every pair of rows. */
  on: Expr | null;
}

export type Column = { k: "star"; table: string | null } | { k: "expr"; expr: Expr; name: string };

export interface OrderTerm {
  expr: Expr;
  descending: boolean;
}

export interface Select {
  k: "select";
  distinct: boolean;
  columns: Column[];
  from: Source;
  joins: Join[];
  where: Expr | null;
  groupBy: Expr[];
  orderBy: OrderTerm[];
  limit: Expr | null;
  offset: Expr | null;
}

export interface Insert {
  k: "insert";
  conflict: "ABORT" | "IGNORE" | "REPLACE";
  table: string;
  columns: string[];
  rows: Expr[][];
}

export interface Update {
  k: "update";
  table: string;
  assignments: { column: string; expr: Expr }[];
  where: Expr | null;
}

export interface Delete {
  k: "delete";
  table: string;
  where: Expr | null;
}

export type Statement = Select | Insert | Update | Delete;

/** The functions the runner knows; a call of any other refuses the statement. */
export const KNOWN_FUNCTIONS = new Set([
  "COUNT",
  "SUM",
  "TOTAL",
  "MAX",
  "MIN",
  "COALESCE",
  "IFNULL",
  "NULLIF",
  "TRIM",
  "LTRIM",
  "RTRIM",
  "LENGTH",
  "LOWER",
  "UPPER",
  "ABS",
  "REPLACE",
  "CHAR",
  "SUBSTR",
  "INSTR",
  "JSON_VALID",
  "JSON_TYPE",
]);

/** The table-valued functions a FROM clause may name. */
export const TABLE_FUNCTIONS = new Set(["JSON_EACH"]);

// Words that end an expression or a table's alias.
const RESERVED = new Set([
  "SELECT",
  "FROM",
  "WHERE",
  "GROUP",
  "ORDER",
  "BY",
  "LIMIT",
  "OFFSET",
  "LEFT",
  "INNER",
  "JOIN",
  "ON",
  "AS",
  "AND",
  "OR",
  "NOT",
  "IS",
  "IN",
  "LIKE",
  "GLOB",
  "NULL",
  "ASC",
  "DESC",
  "COLLATE",
  "SET",
  "VALUES",
  "INTO",
  "HAVING",
  "UNION",
  "ESCAPE",
  "BETWEEN",
  "CASE",
  "WHEN",
  "THEN",
  "ELSE",
  "END",
  "EXISTS",
  "DISTINCT",
  "OUTER",
  "CROSS",
  "USING",
  "RETURNING",
]);

class Parser {
  private at = 0;
  private params = 0;

  constructor(
    private readonly sql: string,
    private readonly tokens: Token[],
  ) {}

  private peek(offset = 0): Token | undefined {
    return this.tokens[this.at + offset];
  }

  private isWord(word: string, offset = 0): boolean {
    const token = this.peek(offset);
    return token?.kind === "word" && token.upper === word;
  }

  private isOp(op: string): boolean {
    const token = this.peek();
    return token?.kind === "op" && token.text === op;
  }

  private acceptWord(word: string): boolean {
    if (!this.isWord(word)) return false;
    this.at += 1;
    return true;
  }

  private acceptOp(op: string): boolean {
    if (!this.isOp(op)) return false;
    this.at += 1;
    return true;
  }

  private expectWord(word: string): void {
    if (!this.acceptWord(word)) throw new NotUnderstood(`expected ${word}`);
  }

  private expectOp(op: string): void {
    if (!this.acceptOp(op)) throw new NotUnderstood(`expected ${op}`);
  }

  private identifier(): string {
    const token = this.peek();
    if (token?.kind === "name") {
      this.at += 1;
      return token.text;
    }
    if (token?.kind === "word" && !RESERVED.has(token.upper)) {
      this.at += 1;
      return token.text;
    }
    throw new NotUnderstood("expected a name");
  }

  statement(): Statement {
    let statement: Statement;
    if (this.isWord("SELECT")) statement = this.select();
    else if (this.isWord("INSERT")) statement = this.insert();
    else if (this.isWord("UPDATE")) statement = this.update();
    else if (this.isWord("DELETE")) statement = this.delete();
    else throw new NotUnderstood("statement");
    this.acceptOp(";");
    if (this.peek()) throw new NotUnderstood("text after the statement");
    return statement;
  }

  private source(): Source {
    const table = this.identifier();
    let args: Expr[] | undefined;
    if (this.acceptOp("(")) {
      if (!TABLE_FUNCTIONS.has(table.toUpperCase())) throw new NotUnderstood(`table function ${table}`);
      args = [];
      do args.push(this.expr());
      while (this.acceptOp(","));
      this.expectOp(")");
    }
    this.acceptWord("AS");
    const token = this.peek();
    const hasAlias = (token?.kind === "word" && !RESERVED.has(token.upper)) || token?.kind === "name";
    const alias = hasAlias ? this.identifier() : table;
    return args ? { table: table.toLowerCase(), alias, args } : { table, alias };
  }

  private select(): Select {
    this.expectWord("SELECT");
    const distinct = this.acceptWord("DISTINCT");
    const columns: Column[] = [];
    do columns.push(this.column());
    while (this.acceptOp(","));
    this.expectWord("FROM");
    const from = this.source();
    const joins: Join[] = [];
    for (;;) {
      if (this.acceptOp(",")) {
        joins.push({ ...this.source(), left: false, on: null });
        continue;
      }
      let left = false;
      let named = false;
      if (this.acceptWord("LEFT")) {
        this.acceptWord("OUTER");
        left = true;
      } else named = this.acceptWord("INNER");
      if (!this.acceptWord("JOIN")) {
        if (left || named) throw new NotUnderstood("expected JOIN");
        break;
      }
      const joined = this.source();
      this.expectWord("ON");
      joins.push({ ...joined, left, on: this.expr() });
    }
    const where = this.acceptWord("WHERE") ? this.expr() : null;
    const groupBy: Expr[] = [];
    if (this.acceptWord("GROUP")) {
      this.expectWord("BY");
      do groupBy.push(this.expr());
      while (this.acceptOp(","));
    }
    const orderBy: OrderTerm[] = [];
    if (this.acceptWord("ORDER")) {
      this.expectWord("BY");
      do {
        const expr = this.expr();
        const descending = this.acceptWord("DESC");
        if (!descending) this.acceptWord("ASC");
        orderBy.push({ expr, descending });
      } while (this.acceptOp(","));
    }
    let limit: Expr | null = null;
    let offset: Expr | null = null;
    if (this.acceptWord("LIMIT")) {
      limit = this.expr();
      if (this.acceptWord("OFFSET")) offset = this.expr();
    }
    return { k: "select", distinct, columns, from, joins, where, groupBy, orderBy, limit, offset };
  }

  private column(): Column {
    if (this.acceptOp("*")) return { k: "star", table: null };
    const first = this.peek();
    const next = this.peek(1);
    const afterDot = this.peek(2);
    if (
      (first?.kind === "word" || first?.kind === "name") &&
      next?.kind === "op" &&
      next.text === "." &&
      afterDot?.kind === "op" &&
      afterDot.text === "*"
    ) {
      const table = this.identifier();
      this.at += 2;
      return { k: "star", table };
    }
    const startToken = this.peek();
    const expr = this.expr();
    let name: string;
    if (this.acceptWord("AS")) name = this.identifier();
    else if (this.peek()?.kind === "name" || (this.peek()?.kind === "word" && !RESERVED.has((this.peek() as { upper: string }).upper))) {
      name = this.identifier();
    } else if (expr.k === "col") name = expr.name;
    else name = this.sql.slice(startToken!.at, this.tokens[this.at - 1]!.end);
    return { k: "expr", expr, name };
  }

  private insert(): Insert {
    this.expectWord("INSERT");
    let conflict: Insert["conflict"] = "ABORT";
    if (this.acceptWord("OR")) {
      const word = this.peek();
      if (word?.kind !== "word" || !["IGNORE", "REPLACE", "ABORT"].includes(word.upper)) throw new NotUnderstood("conflict clause");
      conflict = word.upper as Insert["conflict"];
      this.at += 1;
    }
    this.expectWord("INTO");
    const table = this.identifier();
    this.expectOp("(");
    const columns: string[] = [];
    do columns.push(this.identifier());
    while (this.acceptOp(","));
    this.expectOp(")");
    this.expectWord("VALUES");
    const rows: Expr[][] = [];
    do {
      this.expectOp("(");
      const row: Expr[] = [];
      do row.push(this.expr());
      while (this.acceptOp(","));
      this.expectOp(")");
      if (row.length !== columns.length) throw new NotUnderstood("values do not match the columns");
      rows.push(row);
    } while (this.acceptOp(","));
    return { k: "insert", conflict, table, columns, rows };
  }

  private update(): Update {
    this.expectWord("UPDATE");
    const table = this.identifier();
    this.expectWord("SET");
    const assignments: { column: string; expr: Expr }[] = [];
    do {
      const column = this.identifier();
      this.expectOp("=");
      assignments.push({ column, expr: this.expr() });
    } while (this.acceptOp(","));
    const where = this.acceptWord("WHERE") ? this.expr() : null;
    return { k: "update", table, assignments, where };
  }

  private delete(): Delete {
    this.expectWord("DELETE");
    this.expectWord("FROM");
    const table = this.identifier();
    const where = this.acceptWord("WHERE") ? this.expr() : null;
    return { k: "delete", table, where };
  }

  expr(): Expr {
    let left = this.and();
    while (this.acceptWord("OR")) left = { k: "bin", op: "OR", left, right: this.and() };
    return left;
  }

  private and(): Expr {
    let left = this.not();
    while (this.acceptWord("AND")) left = { k: "bin", op: "AND", left, right: this.not() };
    return left;
  }

  private not(): Expr {
    if (this.acceptWord("NOT")) return { k: "not", expr: this.not() };
    return this.equality();
  }

  private equality(): Expr {
    let left = this.comparison();
    for (;;) {
      const op = this.peek();
      if (op?.kind === "op" && ["=", "==", "!=", "<>"].includes(op.text)) {
        this.at += 1;
        left = { k: "bin", op: op.text === "==" ? "=" : op.text === "!=" ? "<>" : op.text, left, right: this.comparison() };
        continue;
      }
      if (this.acceptWord("IS")) {
        const negated = this.acceptWord("NOT");
        this.expectWord("NULL");
        left = { k: "isNull", expr: left, negated };
        continue;
      }
      const negated = this.isWord("NOT") && (this.isWord("IN", 1) || this.isWord("LIKE", 1) || this.isWord("GLOB", 1));
      if (negated) this.at += 1;
      if (this.acceptWord("IN")) {
        this.expectOp("(");
        const list: Expr[] = [];
        if (!this.isOp(")")) {
          do list.push(this.expr());
          while (this.acceptOp(","));
        }
        this.expectOp(")");
        left = { k: "in", expr: left, list, negated };
        continue;
      }
      if (this.isWord("LIKE") || this.isWord("GLOB")) {
        const matchOp = (this.peek() as { upper: "LIKE" | "GLOB" }).upper;
        this.at += 1;
        const pattern = this.comparison();
        const escapeWith = matchOp === "LIKE" && this.acceptWord("ESCAPE") ? this.comparison() : null;
        left = { k: "match", op: matchOp, expr: left, pattern, escape: escapeWith, negated };
        continue;
      }
      if (negated) throw new NotUnderstood("NOT");
      return left;
    }
  }

  private comparison(): Expr {
    let left = this.additive();
    for (;;) {
      const op = this.peek();
      if (op?.kind !== "op" || !["<", "<=", ">", ">="].includes(op.text)) return left;
      this.at += 1;
      left = { k: "bin", op: op.text, left, right: this.additive() };
    }
  }

  private additive(): Expr {
    let left = this.multiplicative();
    for (;;) {
      const op = this.peek();
      if (op?.kind !== "op" || (op.text !== "+" && op.text !== "-")) return left;
      this.at += 1;
      left = { k: "bin", op: op.text, left, right: this.multiplicative() };
    }
  }

  private multiplicative(): Expr {
    let left = this.concat();
    for (;;) {
      const op = this.peek();
      if (op?.kind !== "op" || !["*", "/", "%"].includes(op.text)) return left;
      this.at += 1;
      left = { k: "bin", op: op.text, left, right: this.concat() };
    }
  }

  private concat(): Expr {
    let left = this.unary();
    while (this.acceptOp("||")) left = { k: "bin", op: "||", left, right: this.unary() };
    return left;
  }

  private unary(): Expr {
    if (this.acceptOp("-")) return { k: "neg", expr: this.unary() };
    if (this.acceptOp("+")) return this.unary();
    let expr = this.primary();
    while (this.acceptWord("COLLATE")) expr = { k: "collate", expr, collation: this.identifier().toUpperCase() };
    return expr;
  }

  private caseExpr(): Expr {
    const base = this.isWord("WHEN") ? null : this.expr();
    const whens: { when: Expr; result: Expr }[] = [];
    while (this.acceptWord("WHEN")) {
      const when = this.expr();
      this.expectWord("THEN");
      whens.push({ when, result: this.expr() });
    }
    if (whens.length === 0) throw new NotUnderstood("CASE without WHEN");
    const otherwise = this.acceptWord("ELSE") ? this.expr() : null;
    this.expectWord("END");
    return { k: "case", base, whens, otherwise };
  }

  private primary(): Expr {
    const token = this.peek();
    if (!token) throw new NotUnderstood("expected a value");
    if (token.kind === "number") {
      this.at += 1;
      return token.real ? { k: "lit", value: token.value, real: true } : { k: "lit", value: token.value };
    }
    if (token.kind === "string") {
      this.at += 1;
      return { k: "lit", value: token.text };
    }
    if (token.kind === "param") {
      this.at += 1;
      return { k: "param", index: this.params++ };
    }
    if (token.kind === "op" && token.text === "(") {
      this.at += 1;
      const inner = this.expr();
      this.expectOp(")");
      return inner;
    }
    if (this.acceptWord("NULL")) return { k: "lit", value: null };
    if (this.acceptWord("CASE")) return this.caseExpr();
    if (this.acceptWord("EXISTS")) {
      this.expectOp("(");
      const select = this.select();
      this.expectOp(")");
      return { k: "exists", select };
    }
    const name = this.identifier();
    if (this.acceptOp("(")) {
      const upper = name.toUpperCase();
      if (!KNOWN_FUNCTIONS.has(upper)) throw new NotUnderstood(`function ${name}`);
      if (this.acceptOp("*")) {
        this.expectOp(")");
        return { k: "call", name: upper, args: [], star: true };
      }
      if (this.isWord("DISTINCT")) throw new NotUnderstood("DISTINCT");
      const args: Expr[] = [];
      if (!this.isOp(")")) {
        do args.push(this.expr());
        while (this.acceptOp(","));
      }
      this.expectOp(")");
      return { k: "call", name: upper, args, star: false };
    }
    if (this.acceptOp(".")) return { k: "col", table: name, name: this.identifier() };
    return { k: "col", table: null, name };
  }
}

const parsed = new Map<string, Statement | null>();

/** The statement, or null when it falls outside the language read here. Statements repeat,
 * so each text is read once. */
export function parseStatement(sql: string): Statement | null {
  if (parsed.has(sql)) return parsed.get(sql)!;
  let statement: Statement | null;
  try {
    statement = new Parser(sql, tokenize(sql)).statement();
  } catch (err) {
    if (!(err instanceof NotUnderstood)) throw err;
    statement = null;
  }
  if (parsed.size > 500) parsed.clear();
  parsed.set(sql, statement);
  return statement;
}

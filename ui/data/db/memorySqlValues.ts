// Values as SQLite treats them, for web mode's SQL runner: the order of values (NULL, then
// numbers, then text) under a collation, truth, the declared-type conversions of stored
// values, LIKE and GLOB patterns, and the scalar functions.
import { comparePersian } from "../format/persianCollation";
import { jsonType, jsonValid } from "./memorySqlJson";
import { NotUnderstood } from "./memorySqlTokens";

export type Collation = "BINARY" | "NOCASE" | "FA";

const isNumber = (value: unknown): value is number => typeof value === "number";

function compareCodePoints(a: string, b: string): number {
  // UTF-8 byte order is code point order; UTF-16 code units differ from it above U+FFFF.
  const x = [...a];
  const y = [...b];
  for (let i = 0; i < Math.min(x.length, y.length); i += 1) {
    const d = x[i]!.codePointAt(0)! - y[i]!.codePointAt(0)!;
    if (d !== 0) return d;
  }
  return x.length - y.length;
}

const asciiLower = (text: string): string => text.replace(/[A-Z]/g, (ch) => ch.toLowerCase());

function rank(value: unknown): number {
  if (value === null || value === undefined) return 0;
  if (isNumber(value)) return 1;
  if (typeof value === "string") return 2;
  return 3;
}

/** SQLite's order of two stored values (NULL first, then numbers, then text). */
export function compareValues(a: unknown, b: unknown, collation: Collation = "BINARY"): number {
  const ra = rank(a);
  const rb = rank(b);
  if (ra !== rb) return ra - rb;
  if (ra === 0) return 0;
  if (ra === 1) return (a as number) - (b as number);
  const x = String(a);
  const y = String(b);
  if (collation === "FA") return comparePersian(x, y);
  if (collation === "NOCASE") return compareCodePoints(asciiLower(x), asciiLower(y));
  return compareCodePoints(x, y);
}

/** A condition's truth: NULL and zero are false; text counts by its leading number. */
export function isTrue(value: unknown): boolean {
  if (value === null || value === undefined) return false;
  if (isNumber(value)) return value !== 0;
  return leadingNumber(String(value)) !== 0;
}

/** The number at the start of a text, as SQLite reads text in arithmetic (0 when none). */
export function leadingNumber(text: string): number {
  const match = /^\s*[-+]?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)?/.exec(text);
  return match ? Number(match[0]) : 0;
}

export function toNumber(value: unknown): number | null {
  if (value === null || value === undefined) return null;
  if (isNumber(value)) return value;
  return leadingNumber(String(value));
}

/** A value as text, the way SQLite prints it. */
export function toText(value: unknown): string | null {
  if (value === null || value === undefined) return null;
  return String(value);
}

const WELL_FORMED_NUMBER = /^\s*[-+]?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)?\s*$/;

/** The value a column of that declared type stores: numbers in text columns become text, text
 * that reads whole as a number becomes a number in numeric columns. */
export function withAffinity(value: unknown, declaration: string): unknown {
  if (value === undefined) return null;
  if (typeof value === "boolean") return value ? 1 : 0;
  const type = declaration.toUpperCase();
  if (type.startsWith("TEXT")) return isNumber(value) ? String(value) : value;
  if (/^(INTEGER|REAL|NUMERIC)/.test(type) && typeof value === "string" && WELL_FORMED_NUMBER.test(value)) {
    return Number(value);
  }
  return value;
}

function patternRegExp(pattern: string, like: boolean, escapeWith: string | null): RegExp {
  let source = "";
  const chars = [...pattern];
  const literal = (ch: string): string => ch.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&");
  for (let i = 0; i < chars.length; i += 1) {
    const ch = chars[i]!;
    if (like && escapeWith !== null && ch === escapeWith) {
      i += 1;
      if (i < chars.length) source += literal(chars[i]!);
    } else if (like && ch === "%") source += "[\\s\\S]*";
    else if (like && ch === "_") source += "[\\s\\S]";
    else if (!like && ch === "*") source += "[\\s\\S]*";
    else if (!like && ch === "?") source += "[\\s\\S]";
    else if (!like && ch === "[") {
      const end = chars.indexOf("]", i + 2);
      if (end < 0) throw new NotUnderstood("GLOB set");
      let set = chars.slice(i + 1, end);
      const negated = set[0] === "^";
      if (negated) set = set.slice(1);
      const inner = set.map((c, k) => (c === "-" && k > 0 && k < set.length - 1 ? "-" : c.replace(/[\\\]^-]/g, "\\$&"))).join("");
      source += `[${negated ? "^" : ""}${inner}]`;
      i = end;
    } else source += literal(ch);
  }
  // LIKE ignores the case of Latin letters only, as SQLite's does.
  return new RegExp(`^${source}$`, "u");
}

/** LIKE (with its optional escape character) or GLOB; NULL when a side is NULL. */
export function matches(op: "LIKE" | "GLOB", value: unknown, pattern: unknown, escapeWith: unknown = undefined): boolean | null {
  const text = toText(value);
  const wanted = toText(pattern);
  if (text === null || wanted === null) return null;
  if (op === "GLOB") return patternRegExp(wanted, false, null).test(text);
  let escapeChar: string | null = null;
  if (escapeWith !== undefined) {
    escapeChar = toText(escapeWith);
    if (escapeChar === null) return null;
    if ([...escapeChar].length !== 1) throw new Error("ESCAPE expression must be a single character");
  }
  return patternRegExp(asciiLower(wanted), true, escapeChar === null ? null : asciiLower(escapeChar)).test(asciiLower(text));
}

// SQLite's substr(): positions from 1, a negative start counts from the end, a negative
// length takes the characters before the start.
function substring(text: string, start: number, length: number | null): string {
  const chars = [...text];
  let p1 = Math.trunc(start);
  let p2 = length === null ? chars.length + 1 : Math.trunc(length);
  const before = p2 < 0;
  if (before) p2 = -p2;
  if (p1 < 0) {
    p1 += chars.length;
    if (p1 < 0) {
      p2 += p1;
      if (p2 < 0) p2 = 0;
      p1 = 0;
    }
  } else if (p1 > 0) p1 -= 1;
  else if (p2 > 0) p2 -= 1;
  if (before) {
    p1 -= p2;
    if (p1 < 0) {
      p2 += p1;
      p1 = 0;
    }
  }
  if (p1 + p2 > chars.length) p2 = Math.max(0, chars.length - p1);
  return chars.slice(p1, p1 + p2).join("");
}

function trimmed(text: string, chars: string, start: boolean, end: boolean): string {
  const set = new Set([...chars]);
  const points = [...text];
  let a = 0;
  let b = points.length;
  if (start) while (a < b && set.has(points[a]!)) a += 1;
  if (end) while (b > a && set.has(points[b - 1]!)) b -= 1;
  return points.slice(a, b).join("");
}

/** A scalar function of the known list (the aggregates are computed by the runner). */
export function callScalar(name: string, args: readonly unknown[]): unknown {
  switch (name) {
    case "COALESCE":
    case "IFNULL":
      return args.find((value) => value !== null && value !== undefined) ?? null;
    case "NULLIF":
      return compareValues(args[0], args[1]) === 0 ? null : (args[0] ?? null);
    case "MAX":
    case "MIN": {
      if (args.some((value) => value === null || value === undefined)) return null;
      const sign = name === "MAX" ? 1 : -1;
      return args.reduce((best, value) => (sign * compareValues(value, best) > 0 ? value : best));
    }
    case "TRIM":
    case "LTRIM":
    case "RTRIM": {
      const text = toText(args[0]);
      if (text === null) return null;
      const chars = args.length > 1 ? toText(args[1]) : " ";
      if (chars === null) return null;
      return trimmed(text, chars, name !== "RTRIM", name !== "LTRIM");
    }
    case "LENGTH": {
      const text = toText(args[0]);
      return text === null ? null : [...text].length;
    }
    case "LOWER":
    case "UPPER": {
      const text = toText(args[0]);
      if (text === null) return null;
      return name === "LOWER" ? asciiLower(text) : text.replace(/[a-z]/g, (ch) => ch.toUpperCase());
    }
    case "REPLACE": {
      const [text, from, to] = args.map(toText);
      if (text === null || text === undefined || from === null || from === undefined || to === null || to === undefined) return null;
      return from === "" ? text : text.split(from).join(to);
    }
    case "CHAR":
      return String.fromCodePoint(...args.map((value) => Math.trunc(toNumber(value) ?? 0)));
    case "SUBSTR": {
      const text = toText(args[0]);
      const start = toNumber(args[1]);
      const length = args.length > 2 ? toNumber(args[2]) : null;
      if (text === null || start === null || (args.length > 2 && length === null)) return null;
      return substring(text, start, length);
    }
    case "INSTR": {
      const text = toText(args[0]);
      const wanted = toText(args[1]);
      if (text === null || wanted === null) return null;
      const at = text.indexOf(wanted);
      return at < 0 ? 0 : [...text.slice(0, at)].length + 1;
    }
    case "JSON_VALID":
      return jsonValid(args[0]);
    case "JSON_TYPE":
      return jsonType(args[0]);
    case "ABS": {
      const n = toNumber(args[0]);
      return n === null ? null : Math.abs(n);
    }
    default:
      throw new NotUnderstood(`function ${name}`);
  }
}

/** Arithmetic and concatenation; NULL when either side is NULL. `real` says a side is a real
 * number even when its value is whole (a REAL column, a literal such as 7.0): then "/" does
 * not divide whole numbers. */
export function arithmetic(op: string, a: unknown, b: unknown, real = false): unknown {
  if (op === "||") {
    const x = toText(a);
    const y = toText(b);
    return x === null || y === null ? null : x + y;
  }
  const x = toNumber(a);
  const y = toNumber(b);
  if (x === null || y === null) return null;
  switch (op) {
    case "+":
      return x + y;
    case "-":
      return x - y;
    case "*":
      return x * y;
    case "/":
      if (y === 0) return null;
      return !real && Number.isInteger(x) && Number.isInteger(y) ? Math.trunc(x / y) : x / y;
    case "%":
      if (y === 0) return null;
      return Math.trunc(x) % Math.trunc(y);
    default:
      throw new NotUnderstood(op);
  }
}

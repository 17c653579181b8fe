// The JSON functions web mode's SQL runner offers, as SQLite's: json_valid, json_type and
// the rows of json_each (one per array element or object member; a plain value is one row).
import { NotUnderstood } from "./memorySqlTokens";

export const JSON_EACH_SHAPE_NAMES: readonly string[] = ["key", "value", "type", "atom", "id", "parent", "fullkey", "path"];

type Parsed = { ok: true; value: unknown } | { ok: false };

function parse(text: unknown): Parsed {
  if (typeof text !== "string" && typeof text !== "number") return { ok: false };
  try {
    return { ok: true, value: JSON.parse(String(text)) };
  } catch {
    return { ok: false };
  }
}

function typeOf(value: unknown): string {
  if (value === null) return "null";
  if (value === true) return "true";
  if (value === false) return "false";
  if (typeof value === "number") return Number.isInteger(value) ? "integer" : "real";
  if (typeof value === "string") return "text";
  return Array.isArray(value) ? "array" : "object";
}

// A JSON value as SQL sees it: text and numbers as themselves, true and false as 1 and 0,
// arrays and objects as their JSON text.
function sqlValue(value: unknown): unknown {
  if (value === true) return 1;
  if (value === false) return 0;
  if (value !== null && typeof value === "object") return JSON.stringify(value);
  return value;
}

const malformed = (): Error => new Error("malformed JSON");

export function jsonValid(text: unknown): number {
  // The host's SQLite answers 0 for NULL.
  if (text === null || text === undefined) return 0;
  return parse(text).ok ? 1 : 0;
}

export function jsonType(text: unknown): string | null {
  if (text === null || text === undefined) return null;
  const parsed = parse(text);
  if (!parsed.ok) throw malformed();
  return typeOf(parsed.value);
}

export function jsonEachRows(text: unknown): Record<string, unknown>[] {
  if (text === null || text === undefined) return [];
  const parsed = parse(text);
  if (!parsed.ok) throw malformed();
  const row = (key: unknown, value: unknown, fullkey: string, id: number): Record<string, unknown> => {
    const type = typeOf(value);
    const atom = type === "array" || type === "object" ? null : sqlValue(value);
    return { key, value: sqlValue(value), type, atom, id, parent: null, fullkey, path: "$" };
  };
  const value = parsed.value;
  if (Array.isArray(value)) return value.map((element, i) => row(i, element, `$[${i}]`, i + 1));
  if (value !== null && typeof value === "object") {
    return Object.entries(value).map(([key, member], i) => {
      if (!/^[A-Za-z_][A-Za-z0-9_]*$/.test(key)) throw new NotUnderstood("quoted JSON key");
      return row(key, member, `$.${key}`, i + 1);
    });
  }
  return [row(null, value, "$", 0)];
}

// Splitting a statement into tokens for web mode's SQL reader. Anything outside the small
// language it reads (blobs, comments, named parameters) is refused, so the caller can fall
// back to its plain text rules.

export type Token =
  | { kind: "word"; text: string; upper: string; at: number; end: number }
  | { kind: "name"; text: string; at: number; end: number }
  | { kind: "string"; text: string; at: number; end: number }
  | { kind: "number"; value: number; real: boolean; at: number; end: number }
  | { kind: "param"; at: number; end: number }
  | { kind: "op"; text: string; at: number; end: number };

export class NotUnderstood extends Error {}

const OPERATORS = ["<>", "!=", "<=", ">=", "==", "||", "=", "<", ">", "+", "-", "*", "/", "%", "(", ")", ",", ".", ";"];
const QUOTED_NAME: Readonly<Record<string, string>> = { '"': '"', "`": "`", "[": "]" };

export function tokenize(sql: string): Token[] {
  const tokens: Token[] = [];
  let i = 0;
  while (i < sql.length) {
    const ch = sql[i]!;
    if (/\s/.test(ch)) {
      i += 1;
      continue;
    }
    const start = i;
    if (/[A-Za-z_]/.test(ch)) {
      while (i < sql.length && /[A-Za-z0-9_]/.test(sql[i]!)) i += 1;
      const text = sql.slice(start, i);
      tokens.push({ kind: "word", text, upper: text.toUpperCase(), at: start, end: i });
      continue;
    }
    if (/[0-9]/.test(ch)) {
      while (i < sql.length && /[0-9.]/.test(sql[i]!)) i += 1;
      const value = Number(sql.slice(start, i));
      if (!Number.isFinite(value)) throw new NotUnderstood(sql.slice(start, i));
      // "7.0" is a real number to SQLite, though JavaScript holds it as 7.
      tokens.push({ kind: "number", value, real: sql.slice(start, i).includes("."), at: start, end: i });
      continue;
    }
    if (ch === "'") {
      let text = "";
      i += 1;
      for (;;) {
        if (i >= sql.length) throw new NotUnderstood("unterminated text");
        if (sql[i] === "'") {
          if (sql[i + 1] === "'") {
            text += "'";
            i += 2;
            continue;
          }
          i += 1;
          break;
        }
        text += sql[i];
        i += 1;
      }
      tokens.push({ kind: "string", text, at: start, end: i });
      continue;
    }
    const close = QUOTED_NAME[ch];
    if (close) {
      const end = sql.indexOf(close, i + 1);
      if (end < 0) throw new NotUnderstood("unterminated name");
      tokens.push({ kind: "name", text: sql.slice(i + 1, end), at: start, end: end + 1 });
      i = end + 1;
      continue;
    }
    if (ch === "?") {
      // "?NNN" numbers a parameter; only the plain form is read.
      if (/[0-9]/.test(sql[i + 1] ?? "")) throw new NotUnderstood("numbered parameter");
      tokens.push({ kind: "param", at: start, end: i + 1 });
      i += 1;
      continue;
    }
    const op = OPERATORS.find((candidate) => sql.startsWith(candidate, i));
    if (!op || sql.startsWith("--", i) || sql.startsWith("/*", i)) throw new NotUnderstood(`character ${ch}`);
    tokens.push({ kind: "op", text: op, at: start, end: i + op.length });
    i += op.length;
  }
  return tokens;
}

// Persian alphabetical order, the same rule as the host's SQL collation `fa`: names sort as a
// Persian reader expects, not by code point (where "ک" and "گ" come after "ن" and "ه").
//
// Each text is read as a run of tokens: a blank (a space, or a zero-width non-joiner, which
// sorts like a space), a run of digits in any script (compared by its value), a letter of the
// alphabet (by its place in it; Arabic kaf counts as keheh, Arabic yeh and alef maksura as
// Farsi yeh), or any other character (after all of these, by code point). Blanks come first,
// then numbers, then letters, then the rest; a text that is the start of another comes first.
// Texts still equal are ordered by code point, so the order never depends on input order.

const ALPHABET = "آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";

const LETTER_RANK: ReadonlyMap<number, number> = new Map([
  ...[...ALPHABET].map((ch, i) => [ch.codePointAt(0)!, i] as const),
  [0x0643, ALPHABET.indexOf("ک")], // Arabic kaf
  [0x064a, ALPHABET.indexOf("ی")], // Arabic yeh
  [0x0649, ALPHABET.indexOf("ی")], // alef maksura
]);

const BLANK = 0;
const NUMBER = 1;
const LETTER = 2;
const OTHER = 3;

interface Token {
  kind: number;
  /** The letter's place, the character's code point, or the number's digits without leading zeros. */
  key: number | string;
}

function digitValue(cp: number): number {
  if (cp >= 0x30 && cp <= 0x39) return cp - 0x30;
  if (cp >= 0x06f0 && cp <= 0x06f9) return cp - 0x06f0;
  if (cp >= 0x0660 && cp <= 0x0669) return cp - 0x0660;
  return -1;
}

function tokens(text: string): Token[] {
  const out: Token[] = [];
  const points = [...text].map((ch) => ch.codePointAt(0)!);
  for (let k = 0; k < points.length; ) {
    const cp = points[k]!;
    if (digitValue(cp) >= 0) {
      let digits = "";
      while (k < points.length && digitValue(points[k]!) >= 0) digits += String(digitValue(points[k++]!));
      out.push({ kind: NUMBER, key: digits.replace(/^0+(?=\d)/, "") });
      continue;
    }
    k += 1;
    if (cp === 0x20 || cp === 0x200c) out.push({ kind: BLANK, key: 0 });
    else if (LETTER_RANK.has(cp)) out.push({ kind: LETTER, key: LETTER_RANK.get(cp)! });
    else out.push({ kind: OTHER, key: cp });
  }
  return out;
}

function compareTokens(a: Token, b: Token): number {
  if (a.kind !== b.kind) return a.kind - b.kind;
  if (a.kind === NUMBER) {
    const x = a.key as string;
    const y = b.key as string;
    // Digit texts without leading zeros: the longer one is the larger number.
    if (x.length !== y.length) return x.length - y.length;
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return (a.key as number) - (b.key as number);
}

function compareCodePoints(a: string, b: string): number {
  const x = [...a];
  const y = [...b];
  for (let k = 0; k < Math.min(x.length, y.length); k += 1) {
    const d = x[k]!.codePointAt(0)! - y[k]!.codePointAt(0)!;
    if (d !== 0) return d;
  }
  return x.length - y.length;
}

/** Orders two texts in Persian alphabetical order (negative, 0 or positive, as `sort` wants);
 * a missing value counts as empty text. */
export function comparePersian(a: string | null | undefined, b: string | null | undefined): number {
  const x = a ?? "";
  const y = b ?? "";
  const tx = tokens(x);
  const ty = tokens(y);
  for (let k = 0; k < Math.min(tx.length, ty.length); k += 1) {
    const d = compareTokens(tx[k]!, ty[k]!);
    if (d !== 0) return d;
  }
  if (tx.length !== ty.length) return tx.length - ty.length;
  return compareCodePoints(x, y);
}

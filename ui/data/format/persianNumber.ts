import { toLatinDigits, toPersianDigits } from "./digits";

// The Persian number form is assembled here, digit by digit, because it is stored inside
// documents and messages: a browser's locale data must not be able to change it.
export const PERSIAN_THOUSANDS_SEPARATOR = "\u066C"; // ٬
export const PERSIAN_DECIMAL_SEPARATOR = "\u066B"; // ٫
/** Left-to-right mark and minus sign, written before the digits of a negative number. */
export const PERSIAN_NEGATIVE_PREFIX = "\u200E\u2212";

const MAX_FRACTION_DIGITS = 3;

/** The decimal digits of a finite non-negative number as its shortest round-trip text gives
 * them (what the user typed), exponent notation expanded. */
function plainDecimal(abs: number): { int: string; frac: string } {
  const match = /^(\d+)(?:\.(\d+))?(?:e([+-]\d+))?$/.exec(String(abs));
  if (!match) throw new RangeError(`not a finite number: ${abs}`);
  const lead = match[1] ?? "0";
  const tail = match[2] ?? "";
  let digits = lead + tail;
  let point = lead.length + Number(match[3] ?? 0);
  if (point < 1) {
    digits = "0".repeat(1 - point) + digits;
    point = 1;
  }
  if (digits.length < point) digits += "0".repeat(point - digits.length);
  const int = digits.slice(0, point).replace(/^0+(?=\d)/, "");
  return { int, frac: digits.slice(point) };
}

/** Adds one to a text of decimal digits. */
function incrementDigits(digits: string): string {
  const out = digits.split("");
  for (let i = out.length - 1; i >= 0; i--) {
    if (out[i] === "9") {
      out[i] = "0";
    } else {
      out[i] = String(Number(out[i]) + 1);
      return out.join("");
    }
  }
  return "1" + out.join("");
}

function groupThousands(int: string): string {
  const groups: string[] = [];
  for (let end = int.length; end > 0; end -= 3) groups.unshift(int.slice(Math.max(0, end - 3), end));
  return groups.join(PERSIAN_THOUSANDS_SEPARATOR);
}

/**
 * A finite number in the Persian number form: Persian digits, "٬" between thousands, "٫"
 * before at most three fraction digits (rounded half away from zero on the decimal digits,
 * trailing zeros dropped), and LRM + "−" before a negative number. A value that rounds to
 * zero is written without a sign. Throws RangeError for NaN and infinities.
 */
export function formatPersianNumber(value: number): string {
  if (!Number.isFinite(value)) throw new RangeError(`not a finite number: ${value}`);
  const { int, frac } = plainDecimal(Math.abs(value));
  let whole = int;
  let fraction = frac.slice(0, MAX_FRACTION_DIGITS);
  if (frac.length > MAX_FRACTION_DIGITS && Number(frac[MAX_FRACTION_DIGITS]) >= 5) {
    const bumped = incrementDigits(whole + fraction.padEnd(MAX_FRACTION_DIGITS, "0"));
    whole = bumped.slice(0, bumped.length - MAX_FRACTION_DIGITS);
    fraction = bumped.slice(bumped.length - MAX_FRACTION_DIGITS);
  }
  fraction = fraction.replace(/0+$/, "");
  const isZero = /^0*$/.test(whole) && fraction === "";
  const sign = value < 0 && !isZero ? PERSIAN_NEGATIVE_PREFIX : "";
  const body = groupThousands(whole) + (fraction ? PERSIAN_DECIMAL_SEPARATOR + fraction : "");
  return sign + toPersianDigits(body);
}

const NUMBER_TEXT = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?$/i;

/**
 * A number written as text in any digit script, with "." or "٫" before the fraction,
 * optional "٬" or "," between thousands and the minus sign "-" or "−" (so every text that
 * `formatPersianNumber` writes reads back); null for anything else.
 */
export function parsePersianNumber(text: string | null | undefined): number | null {
  if (text === null || text === undefined) return null;
  const clean = toLatinDigits(text)
    .replace(/[\s\u200E\u200F\u061C\u066C,]/g, "")
    .replace(/\u2212/g, "-")
    .replace(/\u066B/g, ".");
  if (!NUMBER_TEXT.test(clean)) return null;
  const value = Number(clean);
  return Number.isFinite(value) ? value : null;
}

/**
 * A quantity, rate or count as the user sees it: a number, or a text that reads as one, in
 * the Persian number form; any other text with Persian digits; empty text for nothing.
 */
export function formatNumber(value: number | string | null | undefined): string {
  if (value === null || value === undefined) return "";
  if (typeof value === "number") return Number.isFinite(value) ? formatPersianNumber(value) : "";
  const text = value.trim();
  const read = text === "" ? null : parsePersianNumber(text);
  return read === null ? toPersianDigits(value) : formatPersianNumber(read);
}

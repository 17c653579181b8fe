// Decimal numbers kept as text, so that scaling and shortening never go through a binary float
// ("2.01" times a thousand is "2010", not 2009.9999999999998).

/** A number's shortest round-trip digits, written out without exponent ("1e21" becomes
 * "1000000000000000000000"); empty text for NaN and the infinities. */
export function plainNumberText(value: number): string {
  if (!Number.isFinite(value)) return "";
  if (Object.is(value, -0)) return "0";
  const text = String(value);
  const match = /^(-?)(\d+)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
  if (!match) return text;
  const [, sign = "", lead = "", tail = "", exponent = "0"] = match;
  return shiftDecimalPoint(`${sign}${lead}.${tail}`, Number(exponent)) ?? text;
}

const DECIMAL_TEXT = /^(-?)(\d*)(?:\.(\d*))?$/;

/**
 * The decimal text (Latin digits, optional leading "-", optional ".") with its point moved
 * `places` to the right (to the left when negative), in shortest form: no leading zeros, no
 * trailing fraction zeros, no "-" on zero. Null when the text holds no digit or is not a
 * plain decimal.
 */
export function shiftDecimalPoint(text: string, places: number): string | null {
  const match = DECIMAL_TEXT.exec(text);
  if (!match || !Number.isInteger(places)) return null;
  const [, sign = "", int = "", frac = ""] = match;
  let digits = int + frac;
  if (!/\d/.test(digits)) return null;
  let point = int.length + places;
  if (point < 0) {
    digits = "0".repeat(-point) + digits;
    point = 0;
  }
  if (digits.length < point) digits += "0".repeat(point - digits.length);
  const whole = digits.slice(0, point).replace(/^0+/, "") || "0";
  const fraction = digits.slice(point).replace(/0+$/, "");
  const isZero = whole === "0" && fraction === "";
  return (sign && !isZero ? "-" : "") + whole + (fraction ? `.${fraction}` : "");
}

/** The shortest text of a decimal text ("1.50" → "1.5", "-.5" → "-0.5", "007" → "7"). */
export function shortestDecimalText(text: string): string | null {
  return shiftDecimalPoint(text, 0);
}

// What the field shows for a value: the program's number form, Persian digits with "٬" between
// thousands and "٫" before the fraction, kept as typed otherwise (a trailing point, fraction zeros).
import { PERSIAN_DECIMAL_SEPARATOR, PERSIAN_THOUSANDS_SEPARATOR, toPersianDigits } from "../../data/format";
import { plainNumberText } from "./decimalText";
import { latinNumberChars } from "./digitText";

export type NumberFieldValue = number | string | null | undefined;

function groupThousands(digits: string): string {
  const groups: string[] = [];
  for (let end = digits.length; end > 0; end -= 3) groups.unshift(digits.slice(Math.max(0, end - 3), end));
  return groups.join(PERSIAN_THOUSANDS_SEPARATOR);
}

/** The display form of a value: empty for nothing or empty text, "۰" for the number 0. */
export function displayNumberText(value: NumberFieldValue): string {
  if (value === null || value === undefined) return "";
  const text = typeof value === "number" ? plainNumberText(value) : latinNumberChars(value).replace(/[,\u066C]/g, "");
  if (text === "") return "";
  const point = text.indexOf(".");
  const int = point < 0 ? text : text.slice(0, point);
  const rest = point < 0 ? null : text.slice(point + 1);
  const sign = int.startsWith("-") ? "-" : "";
  const body = int.slice(sign.length);
  const grouped = /^\d+$/.test(body) ? groupThousands(body) : body;
  return toPersianDigits(sign + grouped + (rest === null ? "" : PERSIAN_DECIMAL_SEPARATOR + rest));
}

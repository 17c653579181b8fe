// Reading what the user typed or pasted into the field.
import { MAX_AMOUNT_DIGITS } from "../../data/format";
import { latinNumberChars } from "./digitText";

const PARTIAL_NUMBER = /^-?\d*\.?\d*$/;

/** The most whole digits a value may have: the data layer's bound on the amounts it takes. */
export const MAX_WHOLE_DIGITS = MAX_AMOUNT_DIGITS;

/**
 * The typed text as the value the parent gets: Latin digits, an optional leading "-" and an
 * optional "." ("-12", "3.", ".5"), or empty text. Thousands separators and every other
 * character are dropped first. Null when what is left is not such a number: the keystroke
 * is refused. Leading zeros before another digit are dropped.
 */
export function readTypedNumber(text: string): string | null {
  const cleaned = latinNumberChars(text)
    .replace(/,/g, "")
    .replace(/[^0-9.-]/g, "");
  if (cleaned === "") return "";
  // A digit typed into a field holding 0 takes the zero's place ("02" is "2").
  return PARTIAL_NUMBER.test(cleaned) ? cleaned.replace(/^(-?)0+(?=\d)/, "$1") : null;
}

/** True when a read value has more whole digits than a double holds exactly. */
export function exceedsWholeDigits(read: string): boolean {
  const whole = read.replace(/^-/, "").split(".")[0] ?? "";
  return whole.length > MAX_WHOLE_DIGITS;
}

/** True when a read value has no digit yet ("-", ".", "-."): the user is still typing it. */
export function isUnfinishedNumber(read: string): boolean {
  return read !== "" && !/\d/.test(read);
}

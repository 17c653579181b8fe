// Reading what the user typed or pasted into the field.
import { latinNumberChars } from "./digitText";

const PARTIAL_NUMBER = /^-?\d*\.?\d*$/;

/**
 * The typed text as the value the parent gets: Latin digits, an optional leading "-" and an
 * optional "." ("-12", "3.", ".5"), or empty text. Thousands separators and every other
 * character are dropped first. Null when what is left is not such a number: the keystroke
 * is refused.
 */
export function readTypedNumber(text: string): string | null {
  const cleaned = latinNumberChars(text)
    .replace(/,/g, "")
    .replace(/[^0-9.-]/g, "");
  if (cleaned === "") return "";
  return PARTIAL_NUMBER.test(cleaned) ? cleaned : null;
}

/** True when a read value has no digit yet ("-", ".", "-."): the user is still typing it. */
export function isUnfinishedNumber(read: string): boolean {
  return read !== "" && !/\d/.test(read);
}

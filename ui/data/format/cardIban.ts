import { toLatinDigits, type TextLike } from "./digits";

function groupsOfFour(text: string, separator: string): string {
  return (text.match(/.{1,4}/g) ?? []).join(separator);
}

/** A card number as its digits (any digit script, written in Latin digits) in groups of four
 * joined by the separator; empty text when there are no digits. */
export function formatCard(value: TextLike | null | undefined, separator = " "): string {
  return groupsOfFour(toLatinDigits(value).replace(/[^0-9]/g, ""), separator);
}

/** An IBAN with everything but Latin letters and digits removed, in capitals, in groups of
 * four; a leading "IR" stands as its own group. Empty text when nothing remains. */
export function formatIban(value: TextLike | null | undefined, separator = " "): string {
  const clean = toLatinDigits(value)
    .replace(/[^A-Za-z0-9]/g, "")
    .toUpperCase();
  if (clean.startsWith("IR")) {
    const rest = clean.slice(2);
    return rest ? `IR${separator}${groupsOfFour(rest, separator)}` : "IR";
  }
  return groupsOfFour(clean, separator);
}

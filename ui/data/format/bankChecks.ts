// Bank card and IBAN checks for typed numbers: any digit script, with the spaces and dashes
// people type between groups.
import { toLatinDigits, type TextLike } from "./digits";

/** The typed number in Latin digits with spaces and "-" taken out. */
export function foldBankNumber(value: TextLike | null | undefined): string {
  return toLatinDigits(value).replace(/[\s\u200c-]/g, "");
}

const CARD_LENGTH = 16;

/** An Iranian bank card: at least 16 digits, neither the bank part (digits 2 to 11) nor the
 * account part (digits 11 to 16) all zero, and the Luhn sum of the first 16 a multiple of 10. */
export function isValidCardNumber(value: TextLike | null | undefined): boolean {
  const card = foldBankNumber(value);
  if (card.length < CARD_LENGTH || !/^[0-9]+$/.test(card)) return false;
  const digits = [...card.slice(0, CARD_LENGTH)].map(Number);
  if (digits.slice(1, 11).every((d) => d === 0)) return false;
  if (digits.slice(10, 16).every((d) => d === 0)) return false;
  let sum = 0;
  digits.forEach((digit, index) => {
    // Positions 1, 3, 5, … counted from the left are doubled.
    if (index % 2 === 0) {
      const doubled = digit * 2;
      sum += doubled > 9 ? doubled - 9 : doubled;
    } else {
      sum += digit;
    }
  });
  return sum % 10 === 0;
}

/** The IBAN as it is checked: in capitals, with "IR" put in front when it is not there. */
export function normalizedIban(value: TextLike | null | undefined): string {
  const iban = foldBankNumber(value).toUpperCase();
  return iban.startsWith("IR") ? iban : `IR${iban}`;
}

/** An Iranian IBAN: "IR" and 24 digits whose ISO 13616 remainder is 1. */
export function isValidIban(value: TextLike | null | undefined): boolean {
  const iban = normalizedIban(value);
  if (!/^IR[0-9]{24}$/.test(iban)) return false;
  // Country letters and check digits go to the end, each letter as its two-digit number.
  const moved = `${iban.slice(4)}${iban.slice(0, 4)}`;
  const numeric = moved.replace(/[A-Z]/g, (letter) => String(letter.charCodeAt(0) - 55));
  return BigInt(numeric) % 97n === 1n;
}

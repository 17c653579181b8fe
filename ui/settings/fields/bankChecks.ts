// Checks of the bank accounts before the settings are written: the card number's Luhn sum,
// the IBAN's ISO 13616 remainder, and the names every account must carry.
import { toLatinDigits } from "../../data/format";
import type { BankAccount } from "../../data/settings";

/** Digits of any script as Latin digits, with every kind of space removed. */
export function compactNumber(text: unknown): string {
  return toLatinDigits(typeof text === "string" ? text : "").replace(/[\s\u200c\u200f\u200e-]/g, "");
}

/** A card number: 16 digits with a Luhn sum divisible by 10, and neither places 2 to 11 nor
 * places 11 to 16 all zeros. A longer number is no card number. */
export function isValidCardNumber(value: unknown): boolean {
  const first = compactNumber(value);
  if (!/^\d{16}$/.test(first)) return false;
  if (Number(first.slice(1, 11)) === 0 || Number(first.slice(10, 16)) === 0) return false;
  let sum = 0;
  for (let i = 0; i < 16; i++) {
    let digit = first.charCodeAt(i) - 48;
    if (i % 2 === 0) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    sum += digit;
  }
  return sum % 10 === 0;
}

/** An Iranian IBAN ("IR" put in front when missing): "IR" and 24 digits whose ISO 13616
 * remainder is 1. The remainder is taken over the whole number exactly. */
export function isValidIban(value: unknown): boolean {
  let iban = compactNumber(value).toUpperCase();
  if (!iban.startsWith("IR")) iban = `IR${iban}`;
  if (!/^IR\d{24}$/.test(iban)) return false;
  const moved = iban.slice(4) + iban.slice(0, 4);
  const numeric = moved.replace(/[A-Z]/g, (letter) => String(letter.charCodeAt(0) - 55));
  return BigInt(numeric) % 97n === 1n;
}

const isBlank = (text: unknown): boolean => typeof text !== "string" || text.trim() === "";

/** The warning lines for the accounts, in order; empty when all are fine. */
export function bankAccountProblems(accounts: readonly BankAccount[] | null | undefined): string[] {
  const lines: string[] = [];
  (accounts ?? []).forEach((account, index) => {
    const label = isBlank(account.bankName) ? `شماره ${index + 1}` : `"${account.bankName.trim()}"`;
    if (!isBlank(account.card)) {
      const cardLine = `شماره کارت ${label} معتبر نیست`;
      if (compactNumber(account.card).length > 16) lines.push(cardLine);
      if (!isValidCardNumber(account.card)) lines.push(cardLine);
    }
    if (!isBlank(account.iban) && !isValidIban(account.iban)) lines.push(`شماره شبا ${label} معتبر نیست`);
    if (isBlank(account.bankName)) lines.push(`نام بانک برای ${label} وارد نشده است`);
    if (isBlank(account.owner)) lines.push(`نام صاحب حساب برای ${label} وارد نشده است`);
  });
  return lines;
}

export const BANK_WARNING_TITLE = "لطفاً موارد زیر را بررسی کنید:";

// Checks of the bank accounts before the settings are written: the card and IBAN checks every
// bank number goes through, and the names every account must carry.
import { isValidCardNumber, isValidIban, toLatinDigits } from "../../data/format";
import type { BankAccount } from "../../data/settings";

/** Digits of any script as Latin digits, with every kind of space removed. */
export function compactNumber(text: unknown): string {
  return toLatinDigits(typeof text === "string" ? text : "").replace(/[\s\u200c\u200f\u200e-]/g, "");
}

const isBlank = (text: unknown): boolean => typeof text !== "string" || text.trim() === "";

/** The warning lines for the accounts, in order; empty when all are fine. */
export function bankAccountProblems(accounts: readonly BankAccount[] | null | undefined): string[] {
  const lines: string[] = [];
  (accounts ?? []).forEach((account, index) => {
    const label = isBlank(account.bankName) ? `شماره ${index + 1}` : `"${account.bankName.trim()}"`;
    if (!isBlank(account.card)) {
      const cardLine = `شماره کارت ${label} معتبر نیست`;
      // A number longer than a card is named twice: once for its length, once as no card.
      const tooLong = compactNumber(account.card).length > 16;
      if (tooLong) lines.push(cardLine);
      if (tooLong || !isValidCardNumber(account.card)) lines.push(cardLine);
    }
    if (!isBlank(account.iban) && !isValidIban(account.iban)) lines.push(`شماره شبا ${label} معتبر نیست`);
    if (isBlank(account.bankName)) lines.push(`نام بانک برای ${label} وارد نشده است`);
    if (isBlank(account.owner)) lines.push(`نام صاحب حساب برای ${label} وارد نشده است`);
  });
  return lines;
}

/** The id of the first account that has a problem, or null when all are fine: the account
 * the bank tab opens at when a save is refused. */
export function firstRefusedAccountId(accounts: readonly BankAccount[] | null | undefined): string | null {
  const found = (accounts ?? []).find((account) => bankAccountProblems([account]).length > 0);
  return found ? String(found.id) : null;
}

export const BANK_WARNING_TITLE = "لطفاً موارد زیر را بررسی کنید:";

export { isValidCardNumber, isValidIban };

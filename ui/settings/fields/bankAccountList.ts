// The list operations of the bank-account editor, kept apart from the screen.
import type { BankAccount } from "../../data/settings";

export interface BankAccountsValue {
  accounts: BankAccount[];
  defaultBankId: string;
}

/** A new empty account, id the clock in milliseconds as text (moved on past any id in use, so
 * two quick adds never share one). The first account also becomes the default. */
export function addBankAccount(value: BankAccountsValue, now = Date.now()): BankAccountsValue {
  const taken = new Set(value.accounts.map((a) => a.id));
  let stamp = now;
  while (taken.has(String(stamp))) stamp += 1;
  const account: BankAccount = { id: String(stamp), bankName: "", owner: "", card: "", account: "", iban: "" };
  const accounts = [...value.accounts, account];
  return { accounts, defaultBankId: value.accounts.length === 0 ? account.id : value.defaultBankId };
}

/** Without the account; `clearDefault` empties the default when it was this account. */
export function removeBankAccount(value: BankAccountsValue, id: string, clearDefault: boolean): BankAccountsValue {
  const accounts = value.accounts.filter((a) => a.id !== id);
  return { accounts, defaultBankId: clearDefault && value.defaultBankId === id ? "" : value.defaultBankId };
}

export function updateBankAccount(value: BankAccountsValue, id: string, change: Partial<Omit<BankAccount, "id">>): BankAccountsValue {
  return { ...value, accounts: value.accounts.map((a) => (a.id === id ? { ...a, ...change } : a)) };
}

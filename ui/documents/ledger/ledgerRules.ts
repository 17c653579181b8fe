// The rules of the party ledger view, apart from its screen: the balance cards' grouping, the
// type badges, the running-balance column, and the adjustment and edit figures.
import { readAmount, round2 } from "../../data/format";
import type { BadgeVariant } from "../../shell/ui/Badge";
import { type AdjustDirection, DIRECTION_TEXTS, LEDGER_TEXTS as T, type LedgerParty, TYPE_LABELS } from "./texts";

export interface BalanceLine {
  currency: string;
  /** Always positive: a negative balance is listed by its size. */
  amount: number;
}

export interface BalanceGroups {
  positive: BalanceLine[];
  negative: BalanceLine[];
}

/** Currencies with a positive balance and those with a negative one; zero balances are left out. */
export function balanceGroups(balances: Readonly<Record<string, number>>): BalanceGroups {
  const groups: BalanceGroups = { positive: [], negative: [] };
  for (const [currency, value] of Object.entries(balances)) {
    const amount = round2(readAmount(value));
    if (amount > 0) groups.positive.push({ currency, amount });
    else if (amount < 0) groups.negative.push({ currency, amount: -amount });
  }
  return groups;
}

export function typeLabel(type: string | null | undefined): string {
  if (!type) return "";
  return TYPE_LABELS[type] ?? type;
}

const TYPE_VARIANTS: Readonly<Record<string, BadgeVariant>> = Object.freeze({
  invoice: "default",
  installmentsale: "default",
  purchase: "default",
  rental: "default",
  payment: "success",
  "payment-installment": "success",
  credit: "success",
  rental_payment: "success",
  manual_adjustment: "warning",
  credit_used: "secondary",
  debt_forgiveness: "partial",
});

export function typeVariant(type: string | null | undefined): BadgeVariant {
  return (type && TYPE_VARIANTS[type]) || "outline";
}

/** Only hand-made adjustments may be edited or deleted here. */
export const isEditableEntry = (type: string | null | undefined): boolean => type === "manual_adjustment";

/** The running balance means something only for one currency at a time. */
export function showsRunningBalance(currencies: readonly string[], chosenTab: string | null): boolean {
  return chosenTab !== null || currencies.length <= 1;
}

/** Tabs appear when the ledger holds more than one currency. */
export const showsCurrencyTabs = (currencies: readonly string[]): boolean => currencies.length > 1;

/** The text class of an entry's amount: negative entries lower the balance. */
export const amountTone = (amount: number): string => (amount < 0 ? "text-success" : "text-destructive");

export function balanceTone(balance: number): string {
  if (balance > 0) return "text-destructive";
  if (balance < 0) return "text-success";
  return "text-muted-foreground";
}

/** " (بدهکار)" above 0, " (بستانکار)" below, " (صاف)" at 0. */
export function balanceSuffix(balance: number): string {
  if (balance > 0) return T.debtor;
  if (balance < 0) return T.creditor;
  return T.settled;
}

export function balanceAfter(balance: number, amount: number, direction: AdjustDirection): number {
  return round2(direction === "increase" ? balance + amount : balance - amount);
}

/** The signed amount an adjustment records. */
export const signedAdjustment = (amount: number, direction: AdjustDirection): number => (direction === "increase" ? amount : -amount);

/** The stored description: a space, the direction's label, a space, "-" when a description
 * was typed, a space, and the trimmed description. */
export function adjustmentDescription(party: LedgerParty, direction: AdjustDirection, typed: string): string {
  const description = typed.trim();
  return ` ${DIRECTION_TEXTS[party][direction].label} ${description ? "-" : ""} ${description}`;
}

/** The warning that stops a save, or null: an amount above 0 and a date are required. */
export function adjustmentProblem(amount: number, date: string): string | null {
  if (!Number.isFinite(amount) || amount <= 0) return T.badAmount;
  if (date.trim() === "") return T.noDate;
  return null;
}

/** An edited adjustment keeps its sign: a negative entry stays negative. */
export function editedAmount(original: number, typed: number): number {
  const size = Math.abs(typed);
  return original < 0 ? -size : size;
}

/** The currency an edit starts with. */
export const entryCurrency = (currency: string | null | undefined): string =>
  typeof currency === "string" && currency.trim() !== "" ? currency.trim() : "IRT";

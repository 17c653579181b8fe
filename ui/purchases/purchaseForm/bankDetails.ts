// A purchase's supplier bank details: present or not, trimmed for saving, read from a supplier
// profile, and written as one line of text for a payment's description.
import type { PurchaseBankDetails } from "../../data/purchases";
import { BANK_BLOCK_TEXTS as T } from "./texts";

export const BANK_FIELDS = ["holderName", "bankName", "card", "iban", "account"] as const;
export type BankField = (typeof BANK_FIELDS)[number];

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

export function emptyBankDetails(): PurchaseBankDetails {
  return { holderName: "", bankName: "", card: "", iban: "", account: "" };
}

export function hasBankDetails(details: Partial<Record<BankField, unknown>> | null | undefined): boolean {
  if (!details) return false;
  return BANK_FIELDS.some((field) => text(details[field]).trim() !== "");
}

/** The five fields trimmed, or null when none is set. */
export function normalizeBankDetails(details: Partial<Record<BankField, unknown>> | null | undefined): PurchaseBankDetails | null {
  if (!hasBankDetails(details)) return null;
  const out = emptyBankDetails();
  for (const field of BANK_FIELDS) out[field] = text(details?.[field]).trim();
  return out;
}

/** The bank fields a supplier profile holds in its `data`, or null when it holds none. */
export function bankDetailsOfSupplier(supplier: { data?: Record<string, unknown> | null } | null | undefined): PurchaseBankDetails | null {
  return normalizeBankDetails(supplier?.data ?? null);
}

/** "اطلاعات بانکی: " and the present parts joined by " - "; empty text when none is present. */
export function buildBankDetailsText(details: Partial<Record<BankField, unknown>> | null | undefined): string {
  const clean = normalizeBankDetails(details);
  if (!clean) return "";
  const parts = [
    clean.holderName && ` ${clean.holderName}`,
    clean.bankName && ` ${clean.bankName}`,
    clean.card && `${T.textCard}${clean.card}`,
    clean.iban && `${T.textIban}${clean.iban}`,
    clean.account && `${T.textAccount}${clean.account}`,
  ].filter((part) => part !== "");
  return `${T.textStart}${parts.join(" - ")}`;
}

/** The description with the bank line in front (a line break between), or the line alone. */
export function withBankLine(description: string, line: string): string {
  if (line === "") return description;
  return description === "" ? line : `${line}\n${description}`;
}

/** The description without the bank line put in front by `withBankLine`, and without the line
 * breaks that led it; any other text is left as it was. */
export function withoutBankLine(description: string, line: string): string {
  if (line === "" || !description.startsWith(line)) return description;
  return description.slice(line.length).replace(/^(\r?\n)+/, "");
}

// The sales statement journal's rules, apart from any screen: the printed rows of the journal
// lines under the page's switches (document rows numbered by their place, line rows, the
// purchases' bank rows), the bank text, and the totals per currency for sales and purchases.
import { formatCard, formatIban, round2, toLatinDigits, toPersianDigits } from "../../data/format";
import type { JournalBankDetails, JournalLine } from "../../data/invoices";
import { JOURNAL_TEXTS as T } from "./texts";

export interface JournalSwitches {
  /** The name column ("مشتری"). */
  names: boolean;
  saleLines: boolean;
  purchases: boolean;
  purchaseLines: boolean;
  purchaseBank: boolean;
}

export const DEFAULT_SWITCHES: Readonly<JournalSwitches> = Object.freeze({
  names: true,
  saleLines: false,
  purchases: false,
  purchaseLines: false,
  purchaseBank: false,
});

/** The switches in their fixed order, for the measurement's key. */
export const switchList = (s: JournalSwitches): boolean[] => [s.names, s.saleLines, s.purchases, s.purchaseLines, s.purchaseBank];

/** A missing currency counts as the default one. */
export const currencyOf = (line: Pick<JournalLine, "currency">): string => line.currency || "IRT";

export interface JournalItem {
  description: string;
  quantity: string;
  unit: string;
  unitPrice: number;
  total: number;
}

export type JournalRow =
  | { kind: "ledger-row"; key: string; text: string; seq: number; line: JournalLine }
  | { kind: "item-row"; key: string; text: string; item: JournalItem; currency: string }
  | { kind: "bank-row"; key: string; text: string };

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value).trim());

const amount = (value: unknown): number => {
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
};

/** A document line as its printed row: the description, else the name, else "-"; a missing
 * quantity is 1; a missing line total is the quantity times the unit price. */
export function journalItem(raw: unknown): JournalItem {
  const item = raw !== null && typeof raw === "object" ? (raw as Record<string, unknown>) : {};
  const quantity = text(item.quantity) || "1";
  const unitPrice = amount(item.unitPrice);
  const stored = Number(item.total);
  return {
    description: text(item.description) || text(item.name) || "-",
    quantity,
    unit: text(item.unit),
    unitPrice,
    total: text(item.total) !== "" && Number.isFinite(stored) ? stored : round2(amount(toLatinDigits(quantity)) * unitPrice),
  };
}

/** The bank row's text, or nothing when holder, bank, card, IBAN and account are all blank:
 * the prefix, then the present parts joined by " • ", numbers in Persian digits. */
export function journalBankText(details: Partial<JournalBankDetails> | undefined): string | null {
  if (!details) return null;
  const bank = text(details.bankName);
  const holder = text(details.holderName);
  const card = text(details.card);
  const iban = text(details.iban);
  const account = text(details.account);
  if (!bank && !holder && !card && !iban && !account) return null;
  const parts = [
    bank,
    holder,
    card && `${T.card}${formatCard(card, "-")}`,
    iban && `${T.iban}${formatIban(iban)}`,
    account && `${T.account}${account}`,
  ].filter((part) => part !== "");
  return toPersianDigits(`${T.bankPrefix}${parts.join(" • ")}`);
}

/** The printed rows in journal order: every document numbered by its place in the journal,
 * its lines under it when that kind's lines are shown, and a purchase's bank row when shown. */
export function journalRows(lines: readonly JournalLine[], switches: JournalSwitches): JournalRow[] {
  const rows: JournalRow[] = [];
  lines.forEach((line, position) => {
    const key = `${line.type}-${line.id}`;
    rows.push({ kind: "ledger-row", key, text: switches.names ? line.entityName : "", seq: position + 1, line });
    const sale = line.type === "sale";
    if (sale ? switches.saleLines : switches.purchaseLines) {
      const currency = currencyOf(line);
      (Array.isArray(line.items) ? line.items : []).forEach((raw, index) => {
        const item = journalItem(raw);
        rows.push({ kind: "item-row", key: `${key}-i-${index}`, text: item.description, item, currency });
      });
    }
    if (!sale && switches.purchaseBank) {
      const bank = journalBankText(line.bankDetails);
      if (bank) rows.push({ kind: "bank-row", key: `${key}-bank`, text: bank });
    }
  });
  return rows;
}

export interface JournalTotals {
  totalAmount: number;
  totalPaid: number;
  totalDebt: number;
  count: number;
}

export interface CurrencyTotals {
  currency: string;
  sales: JournalTotals;
  purchases: JournalTotals;
}

const empty = (): JournalTotals => ({ totalAmount: 0, totalPaid: 0, totalDebt: 0, count: 0 });

/** The paid figure a document row shows: nothing below 0. */
export const shownPaid = (line: Pick<JournalLine, "paid">): number => Math.max(0, amount(line.paid));

/** Per currency, in the order the currencies first appear: the sums of totals, paid amounts
 * (as the rows show them) and debts, and the number of documents, for sales and purchases. */
export function journalTotals(lines: readonly JournalLine[]): CurrencyTotals[] {
  const byCurrency = new Map<string, CurrencyTotals>();
  for (const line of lines) {
    const currency = currencyOf(line);
    let entry = byCurrency.get(currency);
    if (!entry) {
      entry = { currency, sales: empty(), purchases: empty() };
      byCurrency.set(currency, entry);
    }
    const sums = line.type === "sale" ? entry.sales : entry.purchases;
    sums.totalAmount = round2(sums.totalAmount + amount(line.total));
    sums.totalPaid = round2(sums.totalPaid + shownPaid(line));
    sums.totalDebt = round2(sums.totalDebt + amount(line.debt));
    sums.count += 1;
  }
  return [...byCurrency.values()];
}

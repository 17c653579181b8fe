// A party statement's rules, apart from any screen: the entries in print order, the rows the
// pagination places, the payment rows' labels and the footer's lines, for customers and
// suppliers alike (their words and the balance's sign come from the wording).
import { persianDateToNumber } from "../../data/format";
import type { PaymentRecord } from "../../data/invoices";
import type { LedgerEntry, PeriodBalance } from "../../data/ledger";
import type { LineItem } from "../../data/format";
import type { PartyStatement } from "../../data/statement";
import { type StatementUnit, entryUnits } from "../pagination";
import type { StatementWording } from "./wording";

/** A document of the statement: a sale, or a purchase read under the same field names. */
export interface StatementInvoice {
  id: string;
  invoiceNumber?: string | number | null;
  issueDate?: string | null;
  currency?: string | null;
  isInstallment?: boolean;
  installmentData?: unknown;
  calculations?: { total?: unknown; debt?: unknown; [field: string]: unknown } | null;
  items?: LineItem[];
  paymentData?: PaymentRecord[];
}

export type StatementEntry =
  | { type: "invoice"; invoice: StatementInvoice; sortDate: string; seq: number }
  | { type: "manual_adjustment"; adjustment: LedgerEntry; sortDate: string; seq: number };

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** Documents and adjustments by the date number of their date, documents first on one day
 * (each kind keeps the query's order), numbered from 1. */
export function statementEntries(statement: {
  invoices: readonly StatementInvoice[];
  manualAdjustments: PartyStatement["manualAdjustments"];
}): StatementEntry[] {
  const tagged = [
    ...statement.invoices.map((invoice, order) => ({ kind: 0, order, date: text(invoice.issueDate), invoice })),
    ...statement.manualAdjustments.map((adjustment, order) => ({ kind: 1, order, date: text(adjustment.date), adjustment })),
  ];
  tagged.sort((a, b) => persianDateToNumber(a.date) - persianDateToNumber(b.date) || a.kind - b.kind || a.order - b.order);
  return tagged.map((entry, index): StatementEntry => {
    const seq = index + 1;
    if ("invoice" in entry && entry.invoice) return { type: "invoice", invoice: entry.invoice, sortDate: entry.date, seq };
    return { type: "manual_adjustment", adjustment: (entry as { adjustment: LedgerEntry }).adjustment, sortDate: entry.date, seq };
  });
}

const numberOf = (invoice: StatementInvoice) => text(invoice.invoiceNumber);

function hasAdvance(invoice: StatementInvoice): boolean {
  const data = invoice.installmentData as { advanceAmount?: unknown } | undefined;
  return Number(data?.advanceAmount) > 0;
}

/** "پرداختی (فاکتور <number>)", and for an instalment sale which payment it is: the advance
 * only when the sale has one, else the instalments count from 1. */
export function paymentLabel(invoice: StatementInvoice, position: number, wording: StatementWording): string {
  const base = wording.paymentLabel(numberOf(invoice));
  if (!invoice.isInstallment) return base;
  if (hasAdvance(invoice)) return position === 0 ? `${base} - پیش پرداخت` : `${base} - قسط ${position}`;
  return `${base} - قسط ${position + 1}`;
}

export interface StatementPayment {
  key: string;
  label: string;
  date: string;
  amount: number;
  currency: string;
}

export interface StatementLine {
  key: string;
  description: string;
  quantity: string;
  unit: string;
  unitPrice: number;
  total: number;
  currency: string;
}

export const currencyOf = (invoice: StatementInvoice): string => text(invoice.currency) || "IRT";

export function paymentsOf(invoice: StatementInvoice, wording: StatementWording): StatementPayment[] {
  return (invoice.paymentData ?? []).map((payment: PaymentRecord, position) => ({
    key: `${invoice.id}-p-${payment.id ?? position}`,
    label: paymentLabel(invoice, position, wording),
    date: text(payment.date),
    amount: Number(payment.amount) || 0,
    currency: text((payment as { currency?: unknown }).currency) || currencyOf(invoice),
  }));
}

export function linesOf(invoice: StatementInvoice): StatementLine[] {
  return (invoice.items ?? []).map((item, position) => ({
    key: `${invoice.id}-i-${item.id ?? position}`,
    description: text(item.description) || text((item as { name?: unknown }).name) || "-",
    quantity: text(item.quantity) || "1",
    unit: text(item.unit),
    unitPrice: Number(item.unitPrice) || 0,
    total: Number(item.total) || 0,
    currency: currencyOf(invoice),
  }));
}

export type StatementUnitOf = StatementUnit<StatementEntry, StatementLine, StatementPayment>;

/** A row the pagination places: one unit of an entry, its row marker and the text it wraps. */
export interface StatementRow {
  key: string;
  /** The row marker the pagination measures ("invoice-row" …). */
  kind: string;
  text: string | null;
  unit: StatementUnitOf;
}

const ROW_KIND = { manual: "manual-row", item: "item-row", payment: "payment-row" } as const;

function rowOf(unit: StatementUnitOf, wording: StatementWording): StatementRow {
  const entry = unit.entry;
  const kind = unit.kind === "header" ? wording.headerKind : ROW_KIND[unit.kind];
  if (unit.kind === "item") return { key: unit.item.key, kind, text: unit.item.description, unit };
  if (unit.kind === "payment") return { key: unit.payment.key, kind, text: unit.payment.label, unit };
  if (entry.type === "invoice") return { key: `h-${entry.invoice.id}`, kind, text: wording.documentRow(numberOf(entry.invoice)), unit };
  return { key: `m-${entry.adjustment.id}`, kind, text: text(entry.adjustment.description), unit };
}

/** The rows in print order: each document's header, its lines in the detailed mode and its
 * payments; each adjustment as one row. */
export function statementRows(entries: readonly StatementEntry[], detailed: boolean, wording: StatementWording): StatementRow[] {
  return entries.flatMap((entry, index) => {
    const units =
      entry.type === "invoice"
        ? entryUnits<StatementEntry, StatementLine, StatementPayment>(
            index,
            entry.type,
            entry,
            entry.seq,
            detailed ? linesOf(entry.invoice) : [],
            paymentsOf(entry.invoice, wording),
          )
        : entryUnits<StatementEntry, StatementLine, StatementPayment>(index, entry.type, entry, entry.seq, [], [], true);
    return units.map((unit) => rowOf(unit, wording));
  });
}

export interface FooterLine {
  key: string;
  label: string;
  value: string;
  amount: number | null;
  currency: string | null;
  tone: "plain" | "debt" | "credit" | "settled";
}

/**
 * The footer: the documents' totals and payments per currency, the balance carried from
 * before the period (for the currencies of its documents) and the balance at its end (for
 * those currencies and every other with ledger rows up to its end). Both balances come from
 * the ledger rows dated before and up to the period, not from today's balance. The wording's
 * sign turns a supplier's balance to the customer's sense: owed to the business is a debt.
 */
export function footerLines(
  summary: PartyStatement["summaryByCurrency"],
  periodBalances: Readonly<Record<string, PeriodBalance>>,
  wording: StatementWording,
): FooterLine[] {
  const lines: FooterLine[] = [];
  const documentCurrencies = Object.keys(summary);
  for (const currency of documentCurrencies) {
    const sums = summary[currency]!;
    if (sums.totalAmount === 0) continue;
    lines.push({ key: `total-${currency}`, label: "جمع فاکتورها :", value: "", amount: sums.totalAmount, currency, tone: "plain" });
    lines.push({ key: `paid-${currency}`, label: "پرداختی‌ها : ", value: "", amount: sums.totalPaid, currency, tone: "plain" });
  }
  for (const currency of documentCurrencies) {
    const carried = wording.sign * (periodBalances[currency]?.carried ?? 0);
    if (carried === 0) continue;
    const adjusted = periodBalances[currency]?.carriedHasAdjustments === true;
    const label =
      carried > 0
        ? adjusted
          ? "مانده از قبل (شامل اصلاحیه‌ها) :"
          : "مانده از قبل :"
        : adjusted
          ? "بستانکار از قبل (شامل اصلاحیه‌ها) :"
          : "بستانکار از قبل :";
    lines.push({
      key: `carried-${currency}`,
      label,
      value: "",
      amount: Math.abs(carried),
      currency,
      tone: carried > 0 ? "debt" : "credit",
    });
  }
  const finalCurrencies = [...new Set([...documentCurrencies, ...Object.keys(periodBalances)])];
  const finals: FooterLine[] = [];
  for (const currency of finalCurrencies) {
    const closing = wording.sign * (periodBalances[currency]?.closing ?? 0);
    if (closing === 0) continue;
    finals.push({
      key: `final-${currency}`,
      label: closing > 0 ? "مانده نهایی حساب (بدهی کل) :" : "بستانکار نهایی (کل) :",
      value: "",
      amount: Math.abs(closing),
      currency,
      tone: closing > 0 ? "debt" : "credit",
    });
  }
  if (finals.length === 0)
    finals.push({ key: "final-settled", label: "مانده نهایی (کل) :", value: "حساب تسویه", amount: null, currency: null, tone: "settled" });
  return [...lines, ...finals];
}

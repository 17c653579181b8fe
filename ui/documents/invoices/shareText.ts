// The invoice as a text to send in a message: a compact or a detailed form, optionally with
// the business, the payment details and the instalment table. Persian digits throughout.
import {
  calculateInvoiceAmounts,
  calculateItemDiscountsTotal,
  calculateLineDiscount,
  calculateLineTotal,
  type Invoice,
} from "../../data/invoices";
import { formatCurrency, formatPersianNumber, getTodayDate, isPersianDateBefore, readAmount, toPersianDigits } from "../../data/format";
import type { BankAccount } from "../../data/settings";
import { instalmentsOf, paidInstalmentCount } from "./invoiceStatus";
import { SHARE_LINES as L } from "./texts";

export type ShareFormat = "compact" | "detailed";

export interface ShareOptions {
  format: ShareFormat;
  showBusiness: boolean;
  showPayment: boolean;
  showInstalments: boolean;
}

export const INITIAL_SHARE_OPTIONS: ShareOptions = Object.freeze({
  format: "compact",
  showBusiness: false,
  showPayment: true,
  showInstalments: false,
});

/** The settings the text reads. */
export interface ShareBusiness {
  companyName?: string;
  phone?: string;
  localPhone?: string;
  email?: string;
  website?: string;
  address?: string;
  bankDetails?: BankAccount[] | null;
}

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const digits = (value: unknown): string => toPersianDigits(text(value));
const amountOf = (value: unknown, fallback: number): number => {
  if (value === undefined || value === null || value === "") return fallback;
  return readAmount(value);
};

function businessBlock(business: ShareBusiness): string {
  const lines: string[] = [];
  if (text(business.companyName)) lines.push(L.company + text(business.companyName));
  const fields: [string, unknown][] = [
    [L.phone, business.phone],
    [L.landline, business.localPhone],
    [L.email, business.email],
    [L.website, business.website],
    [L.address, business.address],
  ];
  for (const [label, value] of fields) if (text(value)) lines.push(label + digits(value));
  return `${lines.map((line) => `${line}\n`).join("")}${L.separator}\n`;
}

function customerPhones(invoice: Invoice): string[] {
  const customer = (invoice.customer ?? {}) as Record<string, unknown>;
  return [customer.phone, customer.secondPhone, customer.localPhone].map(text).filter((p) => p !== "");
}

function itemLines(invoice: Invoice, currency: string): string {
  const items = Array.isArray(invoice.items) ? invoice.items : [];
  return items
    .map((item, index) => {
      const quantity = readAmount(item.quantity);
      // A stored total of 0 on a priced line was never filled in: the line's own product stands.
      const lineTotal = readAmount(item.total) || calculateLineTotal(item.quantity, item.unitPrice);
      const discount = calculateLineDiscount(lineTotal, item.discountType, item.discountValue);
      const head = `${toPersianDigits(String(index + 1))}. ${text(item.description) || L.none}`;
      const unit = text(item.unit) || L.defaultUnit;
      const price = formatCurrency(readAmount(item.unitPrice), currency, false);
      const off = discount > 0 ? ` (${L.discount}: -${formatCurrency(discount, currency)})` : "";
      return `${head}\n   ${formatPersianNumber(quantity)} ${unit} × ${price}${off} = ${formatCurrency(lineTotal, currency)}`;
    })
    .join("\n");
}

function scheduleLines(invoice: Invoice, currency: string, today: string): string {
  return instalmentsOf(invoice)
    .map((raw, index) => {
      const instalment = raw as Record<string, unknown>;
      const due = text(instalment.dueDate);
      const state =
        instalment.isPaid === true ? L.instalmentPaid : isPersianDateBefore(due, today) ? L.instalmentOverdue : L.instalmentWaiting;
      const number = toPersianDigits(text(instalment.number) || String(index + 1));
      return `\n${L.instalment(number, formatCurrency(readAmount(instalment.amount), currency), digits(due), state)}`;
    })
    .join("");
}

/** The first bank account the invoice names, when the settings still hold it. */
function invoiceBank(invoice: Invoice, business: ShareBusiness): BankAccount | null {
  const chosen = Array.isArray(invoice.selectedBankAccount) ? invoice.selectedBankAccount[0] : undefined;
  if (chosen === undefined) return null;
  return (business.bankDetails ?? []).find((account) => String(account.id) === String(chosen)) ?? null;
}

function bankLines(bank: BankAccount): string[] {
  const fields: [string, unknown][] = [
    [L.bank, bank.bankName],
    [L.owner, bank.owner],
    [L.account, bank.account],
    [L.card, bank.card],
    [L.iban, bank.iban],
  ];
  return fields.filter(([, value]) => text(value) !== "").map(([label, value]) => label + digits(value));
}

/** `now` fixes "today" (the overdue instalments) in the invoice's own calendar. */
export function invoiceShareText(invoice: Invoice, business: ShareBusiness, options: ShareOptions, now: Date = new Date()): string {
  const detailed = options.format === "detailed";
  const currency = text(invoice.currency);
  const money = (value: number) => formatCurrency(value, currency);
  const computed = calculateInvoiceAmounts(invoice);
  const stored = invoice.calculations ?? {};
  const subtotal = amountOf(stored.subtotal, computed.subtotal);
  const discount = amountOf(stored.discountAmount, computed.discountAmount);
  const tax = amountOf(stored.taxAmount, computed.taxAmount);
  const paid = amountOf(stored.actualPaid, 0);
  const debt = amountOf(stored.debt, 0);
  const lineDiscounts = amountOf(stored.itemDiscounts, calculateItemDiscountsTotal(invoice.items));
  const isInstalment = invoice.isInstallment === true;

  let out = options.showBusiness ? businessBlock(business) : "";

  out += `${L.number}${digits(invoice.invoiceNumber)}\n`;
  out += `${L.date}${digits(invoice.issueDate) || L.none}\n`;
  if (detailed && text(invoice.dueDate)) out += `${L.dueDate}${digits(invoice.dueDate)}\n`;
  const name = text((invoice.customer as Record<string, unknown> | null)?.name);
  if (name || !detailed) out += `${L.customer}${name || L.none}\n`;
  const phones = customerPhones(invoice);
  if (phones.length > 0) out += `${L.phone}${phones.map(digits).join(" - ")}\n`;

  if (detailed) {
    if (phones.length > 0) out += `${L.separator}\n`;
    out += `${L.items}\n${itemLines(invoice, currency)}\n${L.separator}\n`;
  } else {
    if (isInstalment) {
      out += `${L.instalmentsPaid(toPersianDigits(String(paidInstalmentCount(invoice))), toPersianDigits(String(instalmentsOf(invoice).length)))}\n`;
    }
    out += `${L.separator}\n`;
  }

  out += `${L.subtotal}${money(subtotal)}\n`;
  if (detailed) {
    if (lineDiscounts > 0) out += `${L.lineDiscounts}${money(lineDiscounts)}\n`;
    if (discount > 0) out += `📉 ${lineDiscounts > 0 ? L.documentDiscount : L.discount}: -${money(discount)}\n`;
  } else if (discount > 0) {
    out += `📉 ${L.discount}: -${money(discount)}\n`;
  }
  if (tax > 0) out += `${L.tax}${money(tax)}\n`;
  if (!invoice.isPaid && paid > 0) out += `${L.paidSoFar}${money(paid)}\n`;

  if (invoice.isPaid) out += `${detailed ? L.paidDetailed : L.paidCompact}: ${money(paid)}`;
  else out += `${L.payable}: ${money(debt)}`;
  if (!detailed) out += `\n${L.separator}\n`;

  if (detailed && isInstalment && options.showInstalments) {
    out += `\n${L.separator}\n${L.schedule}${scheduleLines(invoice, currency, getTodayDate(text(invoice.dateType) || undefined, now))}`;
  }

  const bank = options.showPayment && invoice.showPaymentInfo === true && !invoice.isPaid ? invoiceBank(invoice, business) : null;
  if (bank) {
    const lines = bankLines(bank);
    out += detailed ? `\n${L.separator}${lines.map((line) => `\n${line}`).join("")}` : lines.map((line) => `${line}\n`).join("");
  }

  if (detailed && text(invoice.notes).trim() !== "") out += `\n${L.notes}\n${text(invoice.notes)}\n`;
  return out;
}

// What the printed purchase says, apart from any screen: its status word, the labels of the
// discount and tax lines, each payment's type and details, and which blocks it shows.
import { formatNumber, toPersianDigits } from "../../data/format";
import { isChequePayment, type PaymentRecord } from "../../data/invoices";
import type { Purchase } from "../../data/purchases";
import { PURCHASE_PRINT_TEXTS as T } from "./texts";

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const amount = (value: unknown): number => {
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
};

export function printStatus(purchase: Pick<Purchase, "isPaid" | "calculations">): string {
  if (purchase.isPaid) return "پرداخت شده";
  return amount(purchase.calculations?.actualPaid) > 0 ? "پرداخت جزئی" : "پرداخت نشده";
}

/** "تخفیف", with the percent of a percentage discount, then the colon. */
export function discountLabel(purchase: Pick<Purchase, "discountType" | "discountValue">): string {
  const value = amount(purchase.discountValue);
  const percent = purchase.discountType === "percentage" && value > 0 ? ` (${toPersianDigits(String(value))}٪)` : "";
  return `${T.discount}${percent}:`;
}

export function taxLabel(purchase: Pick<Purchase, "taxRate">): string {
  const rate = amount(purchase.taxRate);
  return `${T.tax}${rate > 0 ? ` (${formatNumber(rate)}٪)` : ""}:`;
}

export function paymentType(payment: PaymentRecord): string {
  if (isChequePayment(payment)) return payment.isSubmitted === true ? "چک (وصول شده)" : "چک (در انتظار)";
  return payment.method === "credit" ? "اعتبار" : "نقدی";
}

/** The cheque's parts joined by " - ": number, bank, payer, payee, due date. */
export function chequeParts(payment: PaymentRecord): string {
  const cheque = payment.cheque;
  if (!isChequePayment(payment) || !cheque) return "";
  const parts = [
    cheque.number && `چک شماره ${cheque.number}`,
    cheque.bankName,
    cheque.payerName && `صاحب: ${cheque.payerName}`,
    cheque.payeeName && `در وجه: ${cheque.payeeName}`,
    cheque.dueDate && `سررسید ${cheque.dueDate}`,
  ];
  return parts.filter((part): part is string => typeof part === "string" && part.trim() !== "").join(" - ");
}

/** The details cell: the description or "-", then the cheque's parts. */
export function paymentDetails(payment: PaymentRecord): string {
  const description = text(payment.description).trim() || "-";
  const cheque = chequeParts(payment);
  return cheque ? `${description} - ${cheque}` : description;
}

/** The roll's cheque line: number, bank and due date. */
export function receiptChequeLine(payment: PaymentRecord): string {
  const cheque = payment.cheque;
  if (!isChequePayment(payment) || !cheque) return "";
  return [cheque.number && `چک ${cheque.number}`, cheque.bankName, cheque.dueDate && `سررسید ${cheque.dueDate}`]
    .filter((part): part is string => typeof part === "string" && part.trim() !== "")
    .join(" - ");
}

/** The payments table shows when any payment has an amount or a description. */
export function printedPayments(payments: readonly PaymentRecord[]): PaymentRecord[] {
  return payments.some((p) => amount(p.amount) > 0 || text(p.description).trim() !== "") ? [...payments] : [];
}

export interface PrintedBank {
  bankName: string;
  holderName: string;
  card: string;
  iban: string;
  account: string;
}

/** The bank block shows when the purchase has a bank name, card, IBAN or account. */
export function printedBank(purchase: Pick<Purchase, "bankDetails">): PrintedBank | null {
  const bank = purchase.bankDetails;
  if (!bank) return null;
  const shown = {
    bankName: text(bank.bankName).trim(),
    holderName: text(bank.holderName).trim(),
    card: text(bank.card).trim(),
    iban: text(bank.iban).trim(),
    account: text(bank.account).trim(),
  };
  return shown.bankName || shown.card || shown.iban || shown.account ? shown : null;
}

/** The supplier's fields the box prints. */
export function printedSupplier(purchase: Pick<Purchase, "supplier">): {
  name: string;
  phone: string;
  nationalCode: string;
  address: string;
} {
  const s = (purchase.supplier ?? {}) as Record<string, unknown>;
  return { name: text(s.name), phone: text(s.phone), nationalCode: text(s.nationalCode), address: text(s.address) };
}

// One payment inside a document (sales invoice, instalment sale, purchase): its shape, the
// blank drafts of the payment dialogs, which payments count as paid, and how a payment reads
// in a party's ledger. Pure functions, shared by the data layer and the screens.
import { readAmount } from "../format/amounts";

export interface PaymentCheque {
  payerName: string;
  payeeName: string;
  bankName: string;
  number: string;
  dueDate: string;
  image: string;
  /** The amount written on a cheque shared by a group of instalments. */
  amount?: number;
}

/** "credit", "free", "forgiveness", "cash" and "cheque" are set on payments the system makes;
 * payments entered through a dialog carry none and count as cash or cheque by `isCheque`. */
export type PaymentMethod = "cash" | "cheque" | "credit" | "free" | "forgiveness";

export interface PaymentRecord {
  id?: string;
  date: string;
  amount: number;
  description: string;
  method?: PaymentMethod | string;
  isCheque?: boolean;
  isSubmitted?: boolean;
  cheque?: PaymentCheque;
  receiptImage?: string;
  installmentId?: string;
  forgivenAmount?: number;
  [field: string]: unknown;
}

/** What a payment dialog edits before it builds the record. */
export interface PaymentDraft {
  method: "cash" | "cheque" | string;
  date?: string | null;
  amount?: unknown;
  description?: string | null;
  receiptImage?: string | null;
  isSubmitted?: unknown;
  cheque?: Partial<PaymentCheque> | null;
}

/** The fields of an instalment that a cheque placed on it changes. */
export interface InstallmentChequeFields {
  amount?: unknown;
  dueDate?: string | null;
  paymentId?: string | null;
  isCheque?: boolean;
  isSubmitted?: boolean;
  cheque?: Partial<PaymentCheque>;
  paidAmountBeforeCheque?: unknown;
  paidAmount?: unknown;
  isPaid?: boolean;
  paidDate?: string | null;
}

/** A cheque placed on an instalment, as the instalment dialog gives it. */
export interface InstallmentChequeDraft {
  isSubmitted?: unknown;
  cheque?: Partial<PaymentCheque> | null;
  date?: string | null;
  paidAmountBeforeCheque?: unknown;
}

export const SYSTEM_PAYMENT_TEXTS = Object.freeze({
  credit: "از محل اعتبار قبلی",
  free: "فاکتور بدون مبلغ",
});

export function emptyChequeDraft(): PaymentCheque {
  return { payerName: "", payeeName: "", bankName: "", number: "", dueDate: "", image: "" };
}

export function emptyPaymentDraft(): Required<Omit<PaymentDraft, "cheque">> & { cheque: PaymentCheque } {
  return {
    method: "cash",
    date: "",
    amount: 0,
    description: "",
    receiptImage: "",
    isSubmitted: false,
    cheque: emptyChequeDraft(),
  };
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const trimmed = (value: unknown): string => text(value).trim();

/** The record to store from a draft; never copies `method` or `id` (the document gives the id). */
export function buildPaymentRecord(draft: PaymentDraft): PaymentRecord {
  const record: PaymentRecord = {
    date: text(draft.date),
    amount: readAmount(draft.amount),
    description: trimmed(draft.description),
  };
  if (draft.method === "cheque") {
    const cheque = draft.cheque ?? {};
    record.isCheque = true;
    // Only the boolean true collects a cheque: "true" or 1 from a form leaves it pending.
    record.isSubmitted = draft.isSubmitted === true;
    record.cheque = {
      payerName: trimmed(cheque.payerName),
      payeeName: trimmed(cheque.payeeName),
      bankName: trimmed(cheque.bankName),
      number: trimmed(cheque.number),
      dueDate: text(cheque.dueDate),
      image: text(cheque.image),
    };
    return record;
  }
  if (draft.receiptImage) record.receiptImage = draft.receiptImage;
  return record;
}

type PaymentLike = Partial<PaymentRecord> | null | undefined;

export function isChequePayment(payment: PaymentLike): boolean {
  return payment?.isCheque === true;
}

/** Every payment counts except a cheque that is not yet collected. */
export function isPaymentCounted(payment: PaymentLike): boolean {
  if (!payment) return false;
  if (isChequePayment(payment)) return payment.isSubmitted === true;
  return true;
}

const paymentList = (payments: unknown): Partial<PaymentRecord>[] =>
  Array.isArray(payments) ? (payments as Partial<PaymentRecord>[]) : [];

/** The sum of the counted payments' amounts (not rounded here; callers round before comparing). */
export function sumCountedPayments(payments: unknown): number {
  let sum = 0;
  for (const payment of paymentList(payments)) if (isPaymentCounted(payment)) sum += readAmount(payment.amount);
  return sum;
}

export function sumPendingCheques(payments: unknown): number {
  let sum = 0;
  for (const payment of paymentList(payments)) {
    if (isChequePayment(payment) && payment.isSubmitted !== true) sum += readAmount(payment.amount);
  }
  return sum;
}

export function hasCheque(payments: unknown): boolean {
  return paymentList(payments).some((payment) => isChequePayment(payment));
}

/** The payment's part of a ledger row's text: its description, then its cheque's number, bank
 * and due date, marked " - وصول شده" once the payment counts. */
export function describePaymentForLedger(payment: PaymentLike): string {
  if (!payment) return "";
  const parts: string[] = [];
  const description = text(payment.description);
  if (description !== "") parts.push(description);
  const cheque: Partial<PaymentCheque> = payment.cheque ?? {};
  const chequeParts: string[] = [];
  if (text(cheque.number) !== "") chequeParts.push(`چک شماره ${text(cheque.number)}`);
  if (text(cheque.bankName) !== "") chequeParts.push(text(cheque.bankName));
  if (text(cheque.dueDate) !== "") chequeParts.push(`سررسید ${text(cheque.dueDate)}`);
  if (chequeParts.length > 0) {
    let chequeText = chequeParts.join(" - ");
    if (isPaymentCounted(payment)) chequeText += " - وصول شده";
    parts.push(chequeText);
  }
  return parts.join(" - ");
}

/** A credit payment uses existing credit, which the balance rule leaves out. */
export function ledgerTypeForPayment(payment: PaymentLike): "credit_used" | "payment" {
  return payment?.method === "credit" ? "credit_used" : "payment";
}

/** The instalment carrying the cheque of the draft; unchanged when there is no draft. */
export function installmentWithCheque<T extends InstallmentChequeFields>(
  installment: T,
  draft: InstallmentChequeDraft | null | undefined,
): T {
  if (!draft) return installment;
  const amount = readAmount(installment.amount);
  const before = readAmount(draft.paidAmountBeforeCheque);
  const collected = draft.isSubmitted === true;
  const cheque = draft.cheque ? { ...draft.cheque } : emptyChequeDraft();
  const paidDate = collected
    ? ([text(draft.date), text(draft.cheque?.dueDate), text(installment.dueDate)].find((d) => d !== "") ?? null)
    : null;
  return {
    ...installment,
    isCheque: true,
    isSubmitted: collected,
    cheque,
    paidAmountBeforeCheque: before,
    paidAmount: collected ? amount : before,
    isPaid: collected,
    paidDate,
    paymentId: collected && installment.paymentId ? installment.paymentId : null,
  };
}

/** The instalment without its cheque, back to what had been paid before the cheque. */
export function clearInstallmentChequeFields<T extends InstallmentChequeFields>(installment: T): T {
  const { isCheque: _c, isSubmitted: _s, cheque: _q, paidAmountBeforeCheque, ...rest } = installment;
  return {
    ...rest,
    paidAmount: readAmount(paidAmountBeforeCheque),
    isPaid: false,
    paidDate: null,
    paymentId: null,
  } as T;
}

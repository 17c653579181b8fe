// The customer ledger rows of a sales invoice or instalment sale: the document's own row and
// one row per counted payment, all in the invoice's currency.
import type { Db } from "../db/connection";
import { readAmount } from "../format/amounts";
import { text } from "./invoiceDocument";
import { describePaymentForLedger, isPaymentCounted, ledgerTypeForPayment, type PaymentRecord } from "./paymentRecords";

export function invoiceRowType(isInstallment: boolean): "installmentsale" | "invoice" {
  return isInstallment ? "installmentsale" : "invoice";
}

export function invoiceRowText(invoiceNumber: string, isInstallment: boolean): string {
  return isInstallment ? `بابت فروش اقساطی شماره ${invoiceNumber}` : `بابت فاکتور فروش شماره ${invoiceNumber}`;
}

/** The text of a payment's row at issue ("prefix - payment text"). */
export function issuedPaymentRowText(invoiceNumber: string, isInstallment: boolean, payment: PaymentRecord): string {
  const prefix = isInstallment ? `پرداختی بابت فروش اقساطی شماره ${invoiceNumber}` : `پرداختی بابت فاکتور فروش شماره ${invoiceNumber}`;
  return withPaymentText(prefix, payment);
}

/** The text of a payment's row written after issue. */
export function invoicePaymentRowText(invoiceNumber: string, payment: PaymentRecord): string {
  return withPaymentText(`پرداختی بابت فاکتور فروش شماره ${invoiceNumber}`, payment);
}

function withPaymentText(prefix: string, payment: PaymentRecord): string {
  const detail = describePaymentForLedger(payment);
  return detail === "" ? prefix : `${prefix} - ${detail}`;
}

export interface LedgerRowValues {
  customerId: string;
  date: string;
  tdate: number;
  type: string;
  amount: number;
  currency: string;
  invoiceId: string;
  paymentId: string | null;
  description: string;
}

export async function insertLedgerRow(db: Db, row: LedgerRowValues): Promise<void> {
  await db.write(
    "INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency, reference_id, description, paymentId) " +
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    [
      crypto.randomUUID(),
      row.customerId,
      row.date,
      String(row.tdate),
      row.type,
      row.amount,
      row.currency,
      row.invoiceId,
      row.description,
      row.paymentId,
    ],
  );
}

export interface IssueRows {
  customerId: string;
  invoiceId: string;
  invoiceNumber: string;
  issueDate: string;
  currency: string;
  isInstallment: boolean;
  total: number;
  payments: readonly PaymentRecord[];
  /** The clock in milliseconds; payment rows get one more, so they sort after the invoice's. */
  now: number;
}

/** The rows an invoice gets when it is issued: its own, then one per counted payment in order. */
export async function insertIssueRows(db: Db, rows: IssueRows): Promise<void> {
  await insertLedgerRow(db, {
    customerId: rows.customerId,
    date: rows.issueDate,
    tdate: rows.now,
    type: invoiceRowType(rows.isInstallment),
    amount: rows.total,
    currency: rows.currency,
    invoiceId: rows.invoiceId,
    paymentId: null,
    description: invoiceRowText(rows.invoiceNumber, rows.isInstallment),
  });
  for (const payment of rows.payments) {
    if (!isPaymentCounted(payment)) continue;
    // Forgiven interest (an early settlement) is written off by its own row type and sum.
    const forgiveness = payment.method === "forgiveness";
    await insertLedgerRow(db, {
      customerId: rows.customerId,
      date: text(payment.date) || rows.issueDate,
      tdate: rows.now + 1,
      type: forgiveness ? "debt_forgiveness" : ledgerTypeForPayment(payment),
      amount: -readAmount(forgiveness ? payment.forgivenAmount : payment.amount),
      currency: rows.currency,
      invoiceId: rows.invoiceId,
      paymentId: payment.id ?? null,
      description: issuedPaymentRowText(rows.invoiceNumber, rows.isInstallment, payment),
    });
  }
}

// The supplier ledger rows of a purchase: its own row and one row per counted payment, all in
// the purchase's currency.
import type { Db } from "../db/connection";
import { readAmount } from "../format/amounts";
import { text } from "../invoices/invoiceDocument";
import { describePaymentForLedger, isPaymentCounted, ledgerTypeForPayment, type PaymentRecord } from "../invoices/paymentRecords";

export const purchaseRowText = (purchaseNumber: string): string => `بابت فاکتور خرید شماره ${purchaseNumber}`;

export function purchasePaymentRowText(purchaseNumber: string, payment: PaymentRecord): string {
  const prefix = `پرداختی بابت فاکتور خرید شماره ${purchaseNumber}`;
  const detail = describePaymentForLedger(payment);
  return detail === "" ? prefix : `${prefix} - ${detail}`;
}

export interface SupplierLedgerRow {
  supplierId: string;
  date: string;
  tdate: number;
  type: string;
  amount: number;
  currency: string;
  referenceId: string | null;
  paymentId: string | null;
  description: string;
}

export async function insertSupplierLedgerRow(db: Db, row: SupplierLedgerRow): Promise<string> {
  const id = crypto.randomUUID();
  await db.write(
    "INSERT INTO supplier_ledger (id, supplierId, date, tdate, type, amount, currency, reference_id, description, paymentId) " +
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    [id, row.supplierId, row.date, String(row.tdate), row.type, row.amount, row.currency, row.referenceId, row.description, row.paymentId],
  );
  return id;
}

export interface PurchaseRef {
  id: string;
  purchaseNumber: string;
  supplierId: string;
  issueDate: string;
  currency: string;
}

export function paymentLedgerRow(purchase: PurchaseRef, payment: PaymentRecord, tdate: number): SupplierLedgerRow {
  return {
    supplierId: purchase.supplierId,
    date: text(payment.date) || purchase.issueDate,
    tdate,
    type: ledgerTypeForPayment(payment),
    amount: -readAmount(payment.amount),
    currency: purchase.currency,
    referenceId: purchase.id,
    paymentId: payment.id ?? null,
    description: purchasePaymentRowText(purchase.purchaseNumber, payment),
  };
}

export async function insertPurchaseRow(db: Db, purchase: PurchaseRef, total: number, tdate: number): Promise<void> {
  await insertSupplierLedgerRow(db, {
    supplierId: purchase.supplierId,
    date: purchase.issueDate,
    tdate,
    type: "purchase",
    amount: total,
    currency: purchase.currency,
    referenceId: purchase.id,
    paymentId: null,
    description: purchaseRowText(purchase.purchaseNumber),
  });
}

/** The rows of counted payments that have none yet (by payment id), one millisecond after
 * `now` so that they sort after the purchase's own row. */
export async function insertMissingPaymentRows(
  db: Db,
  purchase: PurchaseRef,
  payments: readonly PaymentRecord[],
  present: ReadonlySet<string>,
  now: number,
): Promise<void> {
  for (const payment of payments) {
    if (!isPaymentCounted(payment)) continue;
    if (payment.id && present.has(payment.id)) continue;
    await insertSupplierLedgerRow(db, paymentLedgerRow(purchase, payment, now + 1));
  }
}

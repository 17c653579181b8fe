// The customer ledger rows of instalment payments, early settlement and collected instalment
// cheques.
import type { Db } from "../db/connection";
import { readAmount } from "../format/amounts";
import { insertLedgerRow } from "../invoices/invoiceLedger";
import { describePaymentForLedger, type PaymentRecord } from "../invoices/paymentRecords";
import { customerIdOfSale, saleCurrency, saleNumber, type InstallmentSale } from "./installmentSale";

/** "<prefix>" followed, when there is a text, by "- <text>" (no blank before the dash). */
export const withSuffix = (prefix: string, suffix: string): string => (suffix ? `${prefix}- ${suffix}` : prefix);

export async function insertSaleLedgerRow(
  db: Db,
  sale: InstallmentSale,
  row: { type: string; amount: number; paymentId: string; date: string; description: string },
): Promise<void> {
  await insertLedgerRow(db, {
    customerId: customerIdOfSale(sale),
    date: row.date,
    tdate: Date.now(),
    type: row.type,
    amount: row.amount,
    currency: saleCurrency(sale),
    invoiceId: sale.row.id,
    paymentId: row.paymentId,
    description: row.description,
  });
}

export const chequePaymentRowText = (sale: InstallmentSale, payment: PaymentRecord): string =>
  `پرداختی بابت فروش اقساطی شماره ${saleNumber(sale)} - ${describePaymentForLedger(payment)}`;

/** The one row of a collected instalment cheque's payment: updated in place, or added. */
export async function upsertChequePaymentRow(db: Db, sale: InstallmentSale, payment: PaymentRecord): Promise<void> {
  const paymentId = String(payment.id);
  const [existing] = await db.select<{ id: string }>("SELECT id FROM customer_ledger WHERE reference_id = ? AND paymentId = ? LIMIT 1", [
    sale.row.id,
    paymentId,
  ]);
  const amount = -readAmount(payment.amount);
  const description = chequePaymentRowText(sale, payment);
  if (existing) {
    await db.write(
      "UPDATE customer_ledger SET amount = ?, date = ?, tdate = ?, currency = ?, type = 'payment-installment', description = ? WHERE id = ?",
      [amount, String(payment.date ?? ""), String(Date.now()), saleCurrency(sale), description, existing.id],
    );
    return;
  }
  await insertSaleLedgerRow(db, sale, { type: "payment-installment", amount, paymentId, date: String(payment.date ?? ""), description });
}

export async function deletePaymentRows(db: Db, sale: InstallmentSale, paymentIds: readonly string[]): Promise<void> {
  for (const paymentId of paymentIds) {
    await db.write("DELETE FROM customer_ledger WHERE reference_id = ? AND paymentId = ?", [sale.row.id, paymentId]);
  }
}

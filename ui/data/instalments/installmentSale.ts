// One instalment sale as the instalment operations read, change in memory and write back.
import type { Db } from "../db/connection";
import { readAmount, round2 } from "../format/amounts";
import { invoiceTotal, isPlainObject, parseInvoiceDocument, SELECT_INVOICE_ROW, text } from "../invoices/invoiceDocument";
import { hasCheque, sumCountedPayments, type PaymentRecord } from "../invoices/paymentRecords";
import type { InvoiceRow } from "../invoices/types";
import { getTodayDate } from "../format/todayDate";
import type { Installment, InstallmentSaleAnswer, InstallmentSaleDocument } from "./types";

export interface InstallmentSale {
  row: InvoiceRow;
  doc: InstallmentSaleDocument;
  /** Copies of the schedule's instalments, changed in place and written back. */
  installments: Installment[];
  payments: PaymentRecord[];
}

export async function readInstallmentSale(db: Db, invoiceId: string): Promise<InstallmentSale | null> {
  const [row] = await db.select<InvoiceRow>(`${SELECT_INVOICE_ROW} WHERE id = ?`, [invoiceId]);
  if (!row) return null;
  const doc = parseInvoiceDocument(row.data) as InstallmentSaleDocument;
  const list = doc.installmentData?.installments;
  const installments = (Array.isArray(list) ? list : []).filter(isPlainObject).map((i) => ({ ...i }) as Installment);
  const payments = (Array.isArray(doc.paymentData) ? doc.paymentData : []).filter(isPlainObject).map((p) => ({ ...p }) as PaymentRecord);
  return { row, doc, installments, payments };
}

export const findInstallment = (sale: InstallmentSale, installmentId: string): Installment | undefined =>
  sale.installments.find((i) => text(i.id) === installmentId);

/** What is still open on an instalment. */
export const openAmount = (i: Installment): number => round2(readAmount(i.amount) - readAmount(i.paidAmount));

/** Paid by what has been paid on it in cash (a cheque aside). */
export const coveredByPaid = (i: Installment): boolean => round2(readAmount(i.paidAmount)) >= round2(readAmount(i.amount));

/** The instalments of the named one's group that hold a cheque, or the named one alone. */
export function chequeGroupOf(sale: InstallmentSale, installment: Installment): Installment[] {
  const groupId = text(installment.chequeGroupId);
  if (groupId === "") return [installment];
  return sale.installments.filter((i) => i.isCheque === true && text(i.chequeGroupId) === groupId);
}

/** The instalment was completed by a payment of the sale other than its cheque (a cash
 * payment or an early settlement): its paid state is that payment's, not the cheque's. */
export function settledByOtherPayment(sale: InstallmentSale, installment: Installment): boolean {
  const paymentId = text(installment.paymentId);
  if (paymentId === "") return false;
  return sale.payments.some((p) => text(p.id) === paymentId && !(p.isCheque === true && text(p.installmentId) !== ""));
}

/** Today in the sale's own calendar, for a payment given without a date. */
export const todayInSaleCalendar = (sale: InstallmentSale): string => getTodayDate(text(sale.doc.dateType) || undefined);

export interface SaleTotals {
  total: number;
  actualPaid: number;
  debt: number;
  isPaid: boolean;
}

/** What the sale owes in all and what the counted payments cover (never more than the total);
 * paid when every instalment is paid and nothing is owed. */
export function saleTotals(sale: InstallmentSale): SaleTotals {
  const total = invoiceTotal(sale.doc);
  const counted = round2(sumCountedPayments(sale.payments));
  const debt = Math.max(0, round2(total - counted));
  const isPaid = sale.installments.length > 0 && sale.installments.every((i) => i.isPaid === true) && debt === 0;
  return { total, actualPaid: Math.min(counted, total), debt, isPaid };
}

/** Writes the column `isPaid` and the document (with the changed schedule and payments);
 * answers the document with the paid state. */
export async function writeInstallmentSale(db: Db, sale: InstallmentSale, totals: SaleTotals): Promise<InstallmentSaleAnswer> {
  const doc: InstallmentSaleDocument = {
    ...sale.doc,
    installmentData: { ...(sale.doc.installmentData ?? {}), installments: sale.installments },
    paymentData: sale.payments,
    calculations: { ...(sale.doc.calculations ?? {}), total: totals.total, actualPaid: totals.actualPaid, debt: totals.debt },
    withCheque: hasCheque(sale.payments) || sale.installments.some((i) => i.isCheque === true),
  };
  await db.write("UPDATE invoices SET isPaid = ?, data = ? WHERE id = ?", [totals.isPaid ? 1 : 0, JSON.stringify(doc), sale.row.id]);
  sale.doc = doc;
  return { ...doc, isPaid: totals.isPaid };
}

export const customerIdOfSale = (sale: InstallmentSale): string => text(sale.row.customerId);
export const saleCurrency = (sale: InstallmentSale): string => text(sale.row.currency) || "IRT";
export const saleNumber = (sale: InstallmentSale): string => text(sale.row.invoiceNumber);

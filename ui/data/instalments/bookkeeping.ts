// The instalment cheque bookkeeping: every collected instalment cheque is one cheque payment of
// the sale (with its customer ledger row); a cheque not collected has none. Every cheque
// operation, and the re-run, ends here.
import type { Db } from "../db/connection";
import { readAmount, round2 } from "../format/amounts";
import { text } from "../invoices/invoiceDocument";
import type { PaymentRecord } from "../invoices/paymentRecords";
import { syncInvoiceChequesWith } from "../cheques/chequeSync";
import { chequeTexts } from "../cheques/wantedCheques";
import {
  coveredByPaid,
  customerIdOfSale,
  saleTotals,
  settledByOtherPayment,
  writeInstallmentSale,
  type InstallmentSale,
} from "./installmentSale";
import { deletePaymentRows, upsertChequePaymentRow } from "./installmentLedger";
import type { Installment, InstallmentSaleAnswer } from "./types";

const isInstallmentChequePayment = (p: PaymentRecord): boolean => p.isCheque === true && text(p.installmentId) !== "";

/** Takes an instalment back to what was paid on it before its cheque. The amount kept aside
 * when the cheque was placed wins; without it (the cheque was just removed, which restored
 * the amount already) the paid amount stays. */
function backToPaidBeforeCheque(i: Installment): void {
  if (i.paidAmountBeforeCheque !== undefined && i.paidAmountBeforeCheque !== null) i.paidAmount = readAmount(i.paidAmountBeforeCheque);
  else i.paidAmount = readAmount(i.paidAmount);
  i.isPaid = coveredByPaid(i);
  i.paidDate = null;
  i.paymentId = null;
}

export async function applyInstallmentChequesWith(db: Db, sale: InstallmentSale): Promise<InstallmentSaleAnswer> {
  const chequePayments = new Map<string, PaymentRecord>();
  const others: PaymentRecord[] = [];
  const allChequePaymentIds: string[] = [];
  for (const p of sale.payments) {
    if (!isInstallmentChequePayment(p)) {
      others.push(p);
      continue;
    }
    if (p.id) allChequePaymentIds.push(String(p.id));
    if (!chequePayments.has(text(p.installmentId))) chequePayments.set(text(p.installmentId), p);
  }
  const issueDate = text(sale.row.issueDate);
  // Ids of the other payments: an instalment completed by one of them keeps it.
  const othersSale: InstallmentSale = { ...sale, payments: others };
  const rebuilt: PaymentRecord[] = [];
  for (const i of sale.installments) {
    const existing = chequePayments.get(text(i.id));
    const collected = i.isCheque === true && i.isSubmitted === true;
    if (!collected) {
      if (existing) backToPaidBeforeCheque(i);
      continue;
    }
    if (!existing && settledByOtherPayment(othersSale, i)) continue;
    const amount = readAmount(i.amount);
    const cheque = i.cheque ? { ...i.cheque } : chequeTexts(undefined);
    const date = text(i.paidDate) || text(cheque.dueDate) || issueDate || "";
    const payment: PaymentRecord = {
      id: text(existing?.id) || text(i.paymentId) || crypto.randomUUID(),
      date,
      amount: Math.max(0, round2(amount - readAmount(i.paidAmountBeforeCheque))),
      method: "cheque",
      isCheque: true,
      isSubmitted: true,
      installmentId: text(i.id),
      cheque,
      description: text(existing?.description) || `چک قسط شماره ${text(i.number)}`,
    };
    i.paidAmount = amount;
    i.isPaid = true;
    i.paidDate = date;
    i.paymentId = payment.id;
    rebuilt.push(payment);
  }
  sale.payments = [...others, ...rebuilt];
  const answer = await writeInstallmentSale(db, sale, saleTotals(sale));
  if (customerIdOfSale(sale) !== "") {
    const kept = new Set(rebuilt.map((p) => String(p.id)));
    await deletePaymentRows(
      db,
      sale,
      allChequePaymentIds.filter((id) => !kept.has(id)),
    );
    for (const payment of rebuilt) await upsertChequePaymentRow(db, sale, payment);
  }
  await syncInvoiceChequesWith(db, sale.row.id);
  return answer;
}

// Paying instalments in cash, and settling the whole debt early with part of the interest
// forgiven. Each writes the sale and the customer's ledger rows in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { readAmount, round2 } from "../format/amounts";
import { INVALID_AMOUNT, optionalNonNegativeAmount, parseAmount, type InvalidAmountRefusal } from "../format/amountInput";
import { text } from "../invoices/invoiceDocument";
import type { PaymentRecord } from "../invoices/paymentRecords";
import { atomically } from "../db/atomic";
import { syncInvoiceChequesWith } from "../cheques/chequeSync";
import {
  customerIdOfSale,
  findInstallment,
  openAmount,
  readInstallmentSale,
  saleNumber,
  saleTotals,
  todayInSaleCalendar,
  writeInstallmentSale,
  type InstallmentSale,
} from "./installmentSale";
import { insertSaleLedgerRow, withSuffix } from "./installmentLedger";
import type { Installment, InstallmentPaymentAnswer, InstallmentPaymentInput, InstallmentSaleAnswer } from "./types";

/** Cash paid on an instalment that holds a cheque not yet collected counts as paid before the
 * cheque: collecting the cheque later adds only what is still open, and removing it keeps the
 * cash. */
function keepCashBesideCheque(i: Installment): void {
  if (i.isCheque === true && i.isSubmitted !== true) i.paidAmountBeforeCheque = readAmount(i.paidAmount);
}

/** Walks `money` over the unpaid instalments from `start`: each one it covers becomes paid
 * with `paymentId` and `date`; the first it does not cover takes what is left. Answers the
 * instalments settled and the money left over. */
function walkPayment(
  installments: Installment[],
  start: number,
  money: number,
  paymentId: string,
  date: string,
): { settled: Installment[]; left: number } {
  const settled: Installment[] = [];
  let left = round2(money);
  for (let k = start; k < installments.length && left > 0; k += 1) {
    const i = installments[k]!;
    if (i.isPaid === true) continue;
    const open = openAmount(i);
    if (left >= open) {
      i.paidAmount = readAmount(i.amount);
      i.isPaid = true;
      i.paidDate = date;
      i.paymentId = paymentId;
      left = round2(left - open);
      settled.push(i);
    } else {
      i.paidAmount = round2(readAmount(i.paidAmount) + left);
      left = 0;
    }
    keepCashBesideCheque(i);
  }
  return { settled, left };
}

export async function payInstallmentWith(
  db: Db,
  invoiceId: string,
  installmentId: string,
  input: InstallmentPaymentInput,
): Promise<InstallmentPaymentAnswer | InvalidAmountRefusal | null> {
  const given = parseAmount(input?.amount);
  if (given === null) return { error: INVALID_AMOUNT };
  const amount = round2(given);
  if (!(amount > 0)) return null;
  return atomically(db, async (tx) => {
    const sale = await readInstallmentSale(tx, invoiceId);
    if (!sale) return null;
    const chosen = findInstallment(sale, installmentId);
    if (!chosen) return null;
    const date = text(input.date) || todayInSaleCalendar(sale);
    const payment: PaymentRecord = {
      id: crypto.randomUUID(),
      date,
      amount,
      method: text(input.method) || "cash",
      description: text(input.description) || `پرداخت قسط شماره ${text(chosen.number)} `,
    };
    // Money left over after the last instalment stays in the payment: a credit of the customer.
    walkPayment(sale.installments, sale.installments.indexOf(chosen), amount, String(payment.id), date);
    sale.payments.push(payment);
    const answer = await writeInstallmentSale(tx, sale, saleTotals(sale));
    if (customerIdOfSale(sale) !== "") {
      await insertSaleLedgerRow(tx, sale, {
        type: "payment-installment",
        amount: -amount,
        paymentId: String(payment.id),
        date,
        description: withSuffix(`پرداختی بابت فروش اقساطی شماره ${saleNumber(sale)}`, text(payment.description)),
      });
    }
    return { ...answer, payment };
  });
}

/** Pays instalments from the chosen one on; the document with `isPaid` and the payment, null
 * (no such sale or instalment, or an amount of 0 or less), or the refusal of an amount that
 * cannot be read. */
export async function payInstallment(
  invoiceId: string,
  installmentId: string,
  input: InstallmentPaymentInput,
): Promise<InstallmentPaymentAnswer | InvalidAmountRefusal | null> {
  return payInstallmentWith(await getDb(), invoiceId, installmentId, input);
}

/** Spreads the forgiven sum over the open instalments in proportion to what is open on each
 * (the last one takes the rounding rest); each of them is settled by the forgiveness. */
function spreadForgiveness(sale: InstallmentSale, forgiven: number, forgivenessId: string, date: string): Installment[] {
  const open = sale.installments.filter((i) => i.isPaid !== true && openAmount(i) > 0);
  const totalOpen = open.reduce((sum, i) => sum + openAmount(i), 0);
  if (open.length === 0 || totalOpen <= 0) return [];
  let left = forgiven;
  open.forEach((i, k) => {
    const remainder = openAmount(i);
    const share = k === open.length - 1 ? left : Math.round((remainder / totalOpen) * forgiven);
    const r = Math.max(0, Math.min(share, remainder, left));
    i.amount = Math.max(0, round2(readAmount(i.amount) - r));
    i.forgivenAmount = round2(readAmount(i.forgivenAmount) + r);
    i.paidAmount = i.amount;
    i.isPaid = true;
    i.paidDate = date;
    i.paymentId = forgivenessId;
    keepCashBesideCheque(i);
    left = round2(left - r);
  });
  return open;
}

export async function settleInstallmentDebtWith(
  db: Db,
  invoiceId: string,
  amountGiven: unknown,
  forgivenGiven: unknown,
  dateGiven?: string | null,
  descriptionGiven?: string | null,
): Promise<InstallmentSaleAnswer | InvalidAmountRefusal | null> {
  // Nothing given counts as 0; a sum that cannot be read, or is below 0, is refused.
  const amountRead = optionalNonNegativeAmount(amountGiven);
  const forgivenRead = optionalNonNegativeAmount(forgivenGiven);
  if (amountRead === null || forgivenRead === null) return { error: INVALID_AMOUNT };
  return atomically(db, async (tx) => {
    const sale = await readInstallmentSale(tx, invoiceId);
    if (!sale) return null;
    const paymentId = crypto.randomUUID();
    const forgivenessId = crypto.randomUUID();
    const amount = round2(amountRead);
    const forgiven = round2(forgivenRead);
    const date = text(dateGiven) || todayInSaleCalendar(sale);
    const description = text(descriptionGiven);

    // A pending cheque on a settled instalment stays pending: the settlement did not collect
    // it. The instalment is paid by the settlement, which the cheque no longer changes.
    if (amount > 0) walkPayment(sale.installments, 0, amount, paymentId, date);
    if (forgiven > 0) spreadForgiveness(sale, forgiven, forgivenessId, date);

    const data = { ...(sale.doc.installmentData ?? {}) };
    if (forgiven > 0) {
      data.finalTotal = Math.max(0, round2(readAmount(data.finalTotal) - forgiven));
      data.totalInterest = Math.max(0, round2(readAmount(data.totalInterest) - forgiven));
    }
    data.forgivenAmount = round2(readAmount(data.forgivenAmount) + forgiven);
    sale.doc = { ...sale.doc, installmentData: data };

    if (amount > 0) {
      sale.payments.push({
        id: paymentId,
        date,
        amount,
        method: "cash",
        description: description ? `تسویه کامل (پرداخت) - ${description}` : "تسویه کامل اقساط (پرداخت)",
      });
    }
    if (forgiven > 0) {
      sale.payments.push({
        id: forgivenessId,
        date,
        amount: 0,
        method: "forgiveness",
        forgivenAmount: forgiven,
        description: description ? `تسویه کامل (بخشش ${String(forgiven)}) - ${description}` : `بخشش سود اقساط (${String(forgiven)})`,
      });
    }
    const answer = await writeInstallmentSale(tx, sale, saleTotals(sale));
    if (customerIdOfSale(sale) !== "") {
      const number = saleNumber(sale);
      if (amount > 0) {
        await insertSaleLedgerRow(tx, sale, {
          type: "payment-installment",
          amount: -amount,
          paymentId,
          date,
          description: withSuffix(`پرداخت بابت  فروش اقساطی شماره ${number}`, description),
        });
      }
      if (forgiven > 0) {
        await insertSaleLedgerRow(tx, sale, {
          type: "debt_forgiveness",
          amount: -forgiven,
          paymentId: forgivenessId,
          date,
          description: withSuffix(`بخشش سود اقساط بابت فروش اقساطی شماره ${number}`, description),
        });
      }
    }
    await syncInvoiceChequesWith(tx, invoiceId);
    return answer;
  });
}

/** Settles the whole debt: `amount` paid over the open instalments in order, `forgiven`
 * taken off the interest and off the last open instalments; the document, or null. */
export async function settleInstallmentDebt(
  invoiceId: string,
  amount: unknown,
  forgiven: unknown,
  date?: string | null,
  description?: string | null,
): Promise<InstallmentSaleAnswer | InvalidAmountRefusal | null> {
  return settleInstallmentDebtWith(await getDb(), invoiceId, amount, forgiven, date, description);
}

// The detail page's rules: the status, the payment history's order and figures, the figures
// of the payment edit and delete dialogs, the instalment table's states, the group cheque's
// candidates and the early settlement's figures. Pure, Node-tested.
import { persianDateToNumber, readAmount, round2 } from "../../data/format";
import { isPaymentCounted, sumCountedPayments, type PaymentCheque, type PaymentRecord } from "../../data/invoices";
import { installmentRemainder, siblingCheque, type ScheduleInstallment } from "../../documents/payments/paymentFigures";

export type InvoiceStatus = "paid" | "partial" | "unpaid";

export function invoiceStatus(isPaid: boolean, actualPaid: unknown): InvoiceStatus {
  if (isPaid) return "paid";
  return readAmount(actualPaid) > 0 ? "partial" : "unpaid";
}

/** The payments latest first by business date (the date's number, not its text, so "۱۴۰۳/۰۲/۰۵"
 * and "1403/11/01" compare as dates); payments of one day keep their stored order. */
export function paymentsLatestFirst(payments: readonly PaymentRecord[]): PaymentRecord[] {
  return payments
    .map((payment, index) => ({ payment, index, day: persianDateToNumber(payment.date) }))
    .sort((a, b) => b.day - a.day || a.index - b.index)
    .map((entry) => entry.payment);
}

export interface HistoryFigures {
  /** Counted payments other than forgiveness. */
  paidSum: number;
  pendingSum: number;
  forgivenSum: number;
  hasCheque: boolean;
  count: number;
}

export function historyFigures(payments: readonly PaymentRecord[]): HistoryFigures {
  let paidSum = 0;
  let pendingSum = 0;
  let forgivenSum = 0;
  for (const p of payments) {
    if (p.isCheque === true && p.isSubmitted !== true) pendingSum += readAmount(p.amount);
    else if (p.method !== "forgiveness" && isPaymentCounted(p)) paidSum += readAmount(p.amount);
    forgivenSum += readAmount(p.forgivenAmount);
  }
  return {
    paidSum: round2(paidSum),
    pendingSum: round2(pendingSum),
    forgivenSum: round2(forgivenSum),
    hasCheque: payments.some((p) => p.isCheque === true),
    count: payments.length,
  };
}

export interface EditAllowance {
  /** Counted payments but this one. */
  others: number;
  allowance: number;
}

export function editAllowance(total: unknown, payments: readonly PaymentRecord[], paymentId: string): EditAllowance {
  const others = round2(sumCountedPayments(payments.filter((p) => p.id !== paymentId)));
  return { others, allowance: round2(Math.max(0, readAmount(total) - others)) };
}

/** The credit a payment of `amount` leaves above its allowance (0 when the allowance is 0). */
export function editExcess(amount: number, allowance: number): number {
  return allowance > 0 && amount > allowance ? round2(amount - allowance) : 0;
}

export function deleteFigures(
  total: unknown,
  storedDebt: unknown,
  payments: readonly PaymentRecord[],
  payment: PaymentRecord,
): { currentDebt: number; debtAfter: number } {
  const counted = sumCountedPayments(payments);
  const amount = readAmount(total);
  const stored = storedDebt === undefined || storedDebt === null ? null : readAmount(storedDebt);
  const currentDebt = stored ?? round2(Math.max(0, amount - counted));
  const without = counted - (isPaymentCounted(payment) ? readAmount(payment.amount) : 0);
  return { currentDebt, debtAfter: round2(Math.max(0, amount - without)) };
}

/** What the register says of a cheque payment; "bounced" is kept from collecting here. */
export type RegisterState = "pending" | "collected" | "bounced";

export function chequePaymentState(payment: PaymentRecord, registerStatus: string | undefined): RegisterState {
  if (registerStatus === "bounced") return "bounced";
  return payment.isSubmitted === true ? "collected" : "pending";
}

// --- instalments ---------------------------------------------------------------------------

export type InstallmentStatus = "paid" | "overdue" | "partial" | "pending";

export function isOverdue(i: ScheduleInstallment, today: string): boolean {
  return !i.isPaid && persianDateToNumber(i.dueDate) > 0 && persianDateToNumber(i.dueDate) < persianDateToNumber(today);
}

export function installmentStatus(i: ScheduleInstallment, today: string): InstallmentStatus {
  if (i.isPaid) return "paid";
  if (isOverdue(i, today)) return "overdue";
  return readAmount(i.paidAmount) > 0 ? "partial" : "pending";
}

/** The instalments that share the cheque of `i` (just `i` without a group). */
export function chequeGroupOf(installments: readonly ScheduleInstallment[], i: ScheduleInstallment): ScheduleInstallment[] {
  const group = i.chequeGroupId;
  if (!group) return [i];
  return installments.filter((other) => other.chequeGroupId === group);
}

export function groupChequeCandidates(installments: readonly ScheduleInstallment[]): ScheduleInstallment[] {
  return installments.filter((i) => !i.isPaid && i.isCheque !== true).sort((a, b) => a.number - b.number);
}

export function selectedRemainder(candidates: readonly ScheduleInstallment[], selected: ReadonlySet<string>): number {
  return round2(candidates.filter((i) => selected.has(i.id)).reduce((sum, i) => sum + installmentRemainder(i), 0));
}

/** Payer, bank and payee the group cheque proposes: the first collected cheque's, else the first cheque's. */
export function groupChequeParty(
  installments: readonly ScheduleInstallment[],
): Pick<PaymentCheque, "payerName" | "bankName" | "payeeName"> {
  const sorted = [...installments].sort((a, b) => a.number - b.number);
  const cheque = siblingCheque(sorted);
  return { payerName: cheque?.payerName ?? "", bankName: cheque?.bankName ?? "", payeeName: cheque?.payeeName ?? "" };
}

export interface SettlementFigures {
  count: number;
  paidCount: number;
  remainingCount: number;
  debt: number;
  totalInterest: number;
  interestPerInstallment: number;
  /** The interest of the remaining instalments. */
  remainingInterest: number;
  /** The debt without that interest. */
  debtWithoutInterest: number;
}

/** Half away from zero, the way the figures are shown (halves upward for the positive ones). */
const roundHalfUp = (x: number): number => Math.floor(x + 0.5);

export function settlementFigures(installments: readonly ScheduleInstallment[], debt: unknown, totalInterest: unknown): SettlementFigures {
  const count = installments.length;
  const paidCount = installments.filter((i) => i.isPaid).length;
  const remainingCount = Math.max(0, count - paidCount);
  const d = Math.max(0, readAmount(debt));
  const interest = readAmount(totalInterest);
  const perInstallment = count > 0 ? interest / count : 0;
  const remainingInterest = roundHalfUp(perInstallment * remainingCount);
  return {
    count,
    paidCount,
    remainingCount,
    debt: d,
    totalInterest: interest,
    interestPerInstallment: perInstallment,
    remainingInterest,
    debtWithoutInterest: round2(Math.max(0, d - remainingInterest)),
  };
}

/** The paid part (clamped to 0..debt) and the forgiven rest of a settlement. */
export function settlementSplit(debt: number, typed: number): { paid: number; forgiven: number } {
  const paid = round2(Math.min(Math.max(0, typed), debt));
  return { paid, forgiven: round2(debt - paid) };
}

export type SettlementSummary = "noForgiveness" | "interestForgiven" | "amountForgiven";

export function settlementSummary(figures: SettlementFigures, paid: number, forgiven: number): SettlementSummary {
  if (forgiven === 0) return "noForgiveness";
  if (paid === figures.debtWithoutInterest && figures.remainingInterest > 0) return "interestForgiven";
  return "amountForgiven";
}

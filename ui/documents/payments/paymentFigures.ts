// The figures and checks of the payment dialogs: what an invoice still owes, the surplus a
// payment leaves as the customer's credit, how an instalment payment spreads over the schedule,
// and what the instalment cheque dialog proposes. Pure, shared by the dialogs and the detail page.
import { readAmount, round2 } from "../../data/format";
import { sumCountedPayments, sumPendingCheques, type PaymentCheque, type PaymentRecord } from "../../data/invoices";

export interface SalesPaymentFigures {
  total: number;
  /** Counted payments and pending cheques: a received cheque counts here as paid. */
  paid: number;
  pendingCheques: number;
  remaining: number;
}

export function salesPaymentFigures(total: unknown, payments: readonly PaymentRecord[] | undefined): SalesPaymentFigures {
  const amount = readAmount(total);
  const pendingCheques = round2(sumPendingCheques(payments));
  const paid = round2(sumCountedPayments(payments) + pendingCheques);
  return { total: amount, paid, pendingCheques, remaining: round2(amount - paid) };
}

/** What a payment of `amount` leaves above `remaining`; 0 when it leaves nothing or when
 * nothing was owed (then there is no debt for the surplus to be measured against). */
export function paymentSurplus(amount: number, remaining: number): number {
  if (!(remaining > 0) || !(amount > remaining)) return 0;
  return round2(amount - remaining);
}

export interface PaymentDraftCheck {
  method: string;
  date: string;
  amount: number;
  chequeDueDate: string;
}

/** The first problem of a payment draft, in the order the dialog checks them; null when it may be saved. */
export function paymentDraftProblem(
  draft: PaymentDraftCheck,
  texts: { date: string; chequeDate: string; amount: string; dueDate: string },
): string | null {
  const cheque = draft.method === "cheque";
  if (draft.date.trim() === "") return cheque ? texts.chequeDate : texts.date;
  if (!(draft.amount > 0)) return texts.amount;
  if (cheque && draft.chequeDueDate.trim() === "") return texts.dueDate;
  return null;
}

/** The instalment fields the dialogs read. */
export interface ScheduleInstallment {
  id: string;
  number: number;
  dueDate: string;
  amount: number;
  paidAmount: number;
  isPaid: boolean;
  paidDate?: string | null;
  isCheque?: boolean;
  isSubmitted?: boolean;
  cheque?: Partial<PaymentCheque>;
  chequeGroupId?: string | null;
}

export const installmentRemainder = (i: Pick<ScheduleInstallment, "amount" | "paidAmount">): number =>
  round2(Math.max(0, readAmount(i.amount) - readAmount(i.paidAmount)));

export type DistributionStep =
  | { kind: "full"; number: number; amount: number }
  | { kind: "partial"; number: number; amount: number }
  | { kind: "credit"; amount: number };

/** How a payment on the instalment `startId` spreads: from it on in schedule order, paid ones
 * skipped, each open one settled while the money lasts, the first it cannot cover taking the
 * rest; money left after the last one becomes the customer's credit. */
export function installmentDistribution(installments: readonly ScheduleInstallment[], startId: string, amount: number): DistributionStep[] {
  const start = installments.findIndex((i) => i.id === startId);
  let left = round2(amount);
  if (start < 0 || !(left > 0)) return [];
  const steps: DistributionStep[] = [];
  for (let k = start; k < installments.length && left > 0; k += 1) {
    const i = installments[k]!;
    if (i.isPaid) continue;
    const open = installmentRemainder(i);
    if (left >= open) {
      steps.push({ kind: "full", number: i.number, amount: open });
      left = round2(left - open);
    } else {
      steps.push({ kind: "partial", number: i.number, amount: left });
      left = 0;
    }
  }
  if (left > 0) steps.push({ kind: "credit", amount: left });
  return steps;
}

export interface InstallmentChequeForm {
  cheque: PaymentCheque;
  isSubmitted: boolean;
  collectionDate: string;
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The cheque another instalment of the sale carries: a collected one first, else any. */
export function siblingCheque(installments: readonly ScheduleInstallment[], exceptId?: string): Partial<PaymentCheque> | null {
  const withCheque = installments.filter((i) => i.id !== exceptId && i.isCheque === true && i.cheque);
  const chosen = withCheque.find((i) => i.isSubmitted === true) ?? withCheque[0];
  return chosen?.cheque ?? null;
}

/** What the instalment cheque dialog starts with each time it opens. */
export function installmentChequePrefill(
  installment: ScheduleInstallment,
  installments: readonly ScheduleInstallment[],
): InstallmentChequeForm {
  const own = installment.isCheque === true && installment.cheque ? installment.cheque : null;
  const sibling = own ? null : siblingCheque(installments, installment.id);
  const base = own ?? {};
  const cheque: PaymentCheque = {
    payerName: text(own ? base.payerName : sibling?.payerName),
    bankName: text(own ? base.bankName : sibling?.bankName),
    payeeName: text(own ? base.payeeName : sibling?.payeeName),
    number: text(base.number),
    image: text(base.image),
    dueDate: text(base.dueDate) || text(installment.dueDate),
  };
  if (own && readAmount(own.amount) > 0) cheque.amount = readAmount(own.amount);
  const collectionDate = text(installment.paidDate) || text(own?.dueDate) || text(installment.dueDate);
  return { cheque, isSubmitted: installment.isSubmitted === true, collectionDate };
}

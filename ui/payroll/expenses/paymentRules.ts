// What the payment dialog works out of one due date: the remaining amount, the cheques still
// in the bank's hands and whether they block another payment, and the checks of a save.
import { type ExpensePayment, getPendingExpenseChequePayments } from "../../data/expenses";
import type { Occurrence } from "./expenseLists";
import { EXPENSE_TEXTS } from "./texts";

const T = EXPENSE_TEXTS.payment;

export type ChequeCover = "amount" | "remaining" | "part";

export interface PaymentStanding {
  remaining: number;
  pendingCheques: ExpensePayment[];
  pendingSum: number;
  /** A new payment waits until the pending cheques are collected or deleted. */
  blocks: boolean;
  cover: ChequeCover | null;
}

export function paymentStanding(occurrence: Occurrence | null): PaymentStanding {
  if (!occurrence) return { remaining: 0, pendingCheques: [], pendingSum: 0, blocks: false, cover: null };
  const remaining = Math.max(0, occurrence.amount - occurrence.paidAmount);
  const pendingCheques = getPendingExpenseChequePayments(occurrence.payments);
  const pendingSum = pendingCheques.reduce((sum, p) => sum + (Number.isFinite(p.amount) ? p.amount : 0), 0);
  const blocks = pendingCheques.length > 0 && pendingSum >= remaining && remaining > 0;
  let cover: ChequeCover | null = null;
  if (pendingCheques.length > 0) cover = pendingSum >= occurrence.amount ? "amount" : blocks ? "remaining" : "part";
  return { remaining, pendingCheques, pendingSum, blocks, cover };
}

export type PaymentMethodTab = "cash" | "cheque";

export interface PaymentFormValues {
  amount: string;
  paymentDate: string;
  method: PaymentMethodTab;
  note: string;
  payerName: string;
  bankName: string;
  payeeName: string;
  number: string;
  chequeDueDate: string;
  collected: boolean;
  image: string;
}

export function initialPaymentForm(occurrence: Occurrence | null, standing: PaymentStanding, today: string): PaymentFormValues {
  const amount = standing.remaining > 0 ? standing.remaining : (occurrence?.amount ?? 0);
  return {
    amount: String(amount),
    paymentDate: today,
    method: "cash",
    note: "",
    payerName: "",
    bankName: "",
    payeeName: "",
    number: "",
    chequeDueDate: "",
    collected: false,
    image: "",
  };
}

/** The first problem of a payment, or null. */
export function paymentProblem(occurrence: Occurrence | null, values: PaymentFormValues, standing: PaymentStanding): string | null {
  if (!occurrence) return T.noOccurrence;
  const amount = Number(values.amount);
  if (!(Number.isFinite(amount) && amount > 0)) return T.needAmount;
  if (values.paymentDate.trim() === "") return T.needDate;
  if (values.method === "cheque" && values.chequeDueDate.trim() === "") return T.needChequeDue;
  if (standing.blocks) return T.blocked;
  return null;
}

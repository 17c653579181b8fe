// What the receipts dialog shows of a contract: its periods with what each received, the four
// figures, the hand-entry defaults, and the receipt a post sends.
import { jalaliDayNumber } from "../../data/expenses/dateToolkit";
import { toPersianDigits } from "../../data/format/digits";
import {
  buildRentalIncomeOccurrences,
  MAX_RENTAL_PERIODS,
  type RentalBalance,
  type RentalContract,
  type RentalItemInput,
  type RentalPeriod,
  type RentalReceipt,
  type RentalReceiptInput,
  rentalBalance,
  rentalPeriodCount,
  rentalPeriods,
  unpaidPeriodShare,
} from "../../data/rentals";
import type { RentalReceiptFields } from "../../data/rentals/store/types";
import { RECEIPT_TEXTS as T } from "../texts";

export const RECEIPT_METHODS: readonly string[] = T.methods;
export const DEFAULT_METHOD = RECEIPT_METHODS[0]!;

export type PeriodState = "received" | "past" | "waiting";

export interface PeriodRow {
  dueDate: string;
  /** Received: the sum of the receipts naming its day; open: the share. */
  amount: number;
  state: PeriodState;
}

export interface ReceiptView {
  periods: RentalPeriod[];
  rows: PeriodRow[];
  open: RentalPeriod[];
  balance: RentalBalance;
  share: number;
  profit: number;
  /** The list stops at 120 periods while the contract has more. */
  capped: boolean;
}

/** Receipts whose due date falls on the day, summed. */
export function receivedOn(receipts: readonly RentalReceiptInput[], dueDate: string): number {
  const day = jalaliDayNumber(dueDate);
  if (day === null) return 0;
  return receipts.reduce((sum, r) => (jalaliDayNumber(r.dueDate) === day ? sum + Math.max(0, Number(r.amount) || 0) : sum), 0);
}

export function receiptView(
  contract: RentalContract,
  item: RentalItemInput | null,
  receipts: readonly RentalReceipt[],
  today: string,
): ReceiptView {
  const periods = rentalPeriods(
    contract,
    receipts.map((r) => r.dueDate),
    today,
  );
  const open = periods.filter((p) => !p.isReceived);
  const balance = rentalBalance(contract, receipts);
  const share = unpaidPeriodShare(contract, receipts, open.length);
  const profit = buildRentalIncomeOccurrences([contract], item ? [item] : [], receipts).reduce((sum, line) => sum + line.amount, 0);
  const rows = periods.map<PeriodRow>((p) => ({
    dueDate: p.dueDate,
    amount: p.isReceived ? receivedOn(receipts, p.dueDate) : share,
    state: p.isReceived ? "received" : p.isPast ? "past" : "waiting",
  }));
  const capped = periods.length === MAX_RENTAL_PERIODS && rentalPeriodCount(contract) > MAX_RENTAL_PERIODS;
  return { periods, rows, open, balance, share, profit, capped };
}

export interface HandForm {
  dueDate: string;
  amount: string;
  paymentDate: string;
  method: string;
  note: string;
}

export function handFormDefaults(view: ReceiptView, today: string): HandForm {
  const first = view.open[0];
  const share = Math.round(view.share);
  return {
    dueDate: first ? toPersianDigits(first.dueDate) : "",
    amount: share > 0 ? String(share) : "",
    paymentDate: today,
    method: DEFAULT_METHOD,
    note: "",
  };
}

export interface PostRequest {
  dueDate: string;
  amount?: number | string;
  paymentDate?: string;
  method?: string;
  note?: string;
}

/** The receipt a post sends: the given values, else the share, today, cash and no note. */
export function receiptFields(contract: RentalContract, request: PostRequest, share: number, today: string): RentalReceiptFields {
  const given = request.amount === undefined || request.amount === "" ? share : Number(request.amount);
  return {
    rentalId: contract.id,
    dueDate: request.dueDate,
    amount: Number.isFinite(given) ? given : 0,
    currency: contract.currency || "IRT",
    paymentDate: request.paymentDate || today,
    method: request.method || DEFAULT_METHOD,
    note: request.note || "",
  };
}

export type HandProblem = "amount" | "paymentDate" | null;

export function handFormProblem(form: HandForm): HandProblem {
  const amount = Number(form.amount);
  if (!(Number.isFinite(amount) && amount > 0)) return "amount";
  if (!form.paymentDate.trim()) return "paymentDate";
  return null;
}

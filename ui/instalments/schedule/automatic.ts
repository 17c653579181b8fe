// The automatic plan: the interest on what the advance leaves, the total, and equal dated rows
// whose first row takes the rounding rest, so that the rows add up to what is left exactly.
import type { Installment } from "../../data/instalments";
import { readAmount, round2 } from "../../data/format";
import { dueDateOf, type OffsetUnit } from "./dueDates";
import { regularInstalment } from "./rounding";

export type InterestType = "yearly" | "monthly";

export interface AutoScheduleInput {
  cashPrice: unknown;
  advanceAmount: unknown;
  interestRate: unknown;
  interestType: unknown;
  /** Already resolved: the form counts a missing count as 12, the calculator as 0. */
  installmentCount: number;
  startOffset: number;
  startOffsetUnit: OffsetUnit;
  baseDate: string;
  dateType: string | null | undefined;
  currency: string | null | undefined;
}

export interface ScheduleResult {
  cashPrice: number;
  totalInterest: number;
  finalTotal: number;
  remainingAmount: number;
  installmentAmount: number;
  interestRatio: number;
  installments: Installment[];
}

/** A stored plan without a kind was counted monthly, and stays so; only "yearly" is yearly. */
export function interestTypeOf(value: unknown): InterestType {
  return value === "yearly" ? "yearly" : "monthly";
}

/** A count as a whole number of rows, the fallback when missing or 0. */
export function countOr(value: unknown, fallback: number): number {
  const n = Math.trunc(readAmount(value));
  return n > 0 ? n : n === 0 ? fallback : 0;
}

/** The start offset: at least 1. */
export function offsetOf(value: unknown): number {
  return Math.max(1, Math.trunc(readAmount(value)));
}

export function interestRatioOf(interest: number, cashPrice: number): number {
  return cashPrice > 0 ? (Math.round(interest) / cashPrice) * 100 : 0;
}

export function interestOn(unpaid: number, rate: number, kind: InterestType, count: number): number {
  if (!(rate > 0) || !(unpaid > 0)) return 0;
  return kind === "monthly" ? (unpaid * rate * count) / 100 : ((rate / 12) * unpaid * count) / 100;
}

export function newRow(number: number, dueDate: string, amount: number, id: string = crypto.randomUUID()): Installment {
  return { id, number, dueDate, amount, paidAmount: 0, isPaid: false, paymentId: null };
}

export function automaticSchedule(input: AutoScheduleInput): ScheduleResult {
  const cashPrice = readAmount(input.cashPrice);
  const advance = readAmount(input.advanceAmount);
  const count = Math.max(0, Math.trunc(input.installmentCount));
  const unpaid = Math.max(0, cashPrice - advance);
  const interest = interestOn(unpaid, readAmount(input.interestRate), interestTypeOf(input.interestType), count);
  const finalTotal = Math.round(cashPrice + interest);
  const remaining = Math.max(0, round2(finalTotal - advance));
  const q = regularInstalment(remaining, count, input.currency);
  const installments: Installment[] = [];
  if (count > 0 && remaining > 0) {
    for (let k = 0; k < count; k++) {
      const amount = k === 0 ? round2(remaining - q * (count - 1)) : q;
      installments.push(newRow(k + 1, dueDateOf(input.baseDate, input.startOffset, input.startOffsetUnit, k, input.dateType), amount));
    }
  }
  return {
    cashPrice,
    totalInterest: Math.round(interest),
    finalTotal,
    remainingAmount: remaining,
    installmentAmount: q,
    interestRatio: interestRatioOf(interest, cashPrice),
    installments,
  };
}

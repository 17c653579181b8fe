// The calculator's plan: the automatic rule a month after the start date, with the figures the
// calculator shows beside the rows.
import type { Installment } from "../../data/instalments";
import { round2 } from "../../data/format";
import { automaticSchedule, countOr, type ScheduleResult } from "./automatic";

export interface CalculatorInput {
  cashPrice: unknown;
  advanceAmount: unknown;
  interestRate: unknown;
  interestType: unknown;
  installmentCount: unknown;
  startMonthOffset?: number;
  startDate: string;
  dateType: string | null | undefined;
  currency: string | null | undefined;
}

export type CalculatorRow = Installment & { isAdjusted: boolean };

export interface CalculatorResult extends Omit<ScheduleResult, "installments"> {
  installments: CalculatorRow[];
  totalPayable: number;
  firstAmount: number;
  otherAmount: number;
  hasDifferentFirst: boolean;
}

export function calculatorSchedule(input: CalculatorInput): CalculatorResult {
  const plan = automaticSchedule({
    cashPrice: input.cashPrice,
    advanceAmount: input.advanceAmount,
    interestRate: input.interestRate,
    interestType: input.interestType,
    // The calculator has no rows until a count is typed.
    installmentCount: countOr(input.installmentCount, 0),
    startOffset: input.startMonthOffset ?? 1,
    startOffsetUnit: "months",
    baseDate: input.startDate,
    dateType: input.dateType,
    currency: input.currency,
  });
  const q = plan.installmentAmount;
  const rows = plan.installments.map((row, index) => ({ ...row, isAdjusted: index === 0 && row.amount !== q }));
  const first = rows[0]?.amount ?? 0;
  const other = rows[1]?.amount ?? q;
  return {
    ...plan,
    installments: rows,
    totalPayable: round2(rows.reduce((sum, row) => sum + row.amount, 0)),
    firstAmount: first,
    otherAmount: other,
    hasDifferentFirst: rows.length > 1 && first !== other,
  };
}

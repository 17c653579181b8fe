// The manual plan: the rows the user typed, and what they cover of the price after the advance.
import type { Installment } from "../../data/instalments";
import { getTodayDate, readAmount, round2 } from "../../data/format";
import type { ScheduleResult } from "./automatic";
import { interestRatioOf, newRow } from "./automatic";
import { nextMonthOf, offsetDate, type OffsetUnit } from "./dueDates";

export interface ManualScheduleResult extends ScheduleResult {
  requiredAmount: number;
  manualSum: number;
  isFullyCovered: boolean;
}

/** A typed row as stored or as the form holds it: the amount may still be text. */
export interface TypedRow {
  id?: unknown;
  dueDate?: unknown;
  amount?: unknown;
}

export function manualRowsOf(rows: readonly TypedRow[] | null | undefined): Installment[] {
  return (rows ?? []).map((row, index) =>
    newRow(
      index + 1,
      typeof row.dueDate === "string" ? row.dueDate : "",
      readAmount(row.amount),
      typeof row.id === "string" && row.id !== "" ? row.id : crypto.randomUUID(),
    ),
  );
}

export function manualSchedule(
  cashPrice: unknown,
  advanceAmount: unknown,
  rows: readonly TypedRow[] | null | undefined,
): ManualScheduleResult {
  const price = readAmount(cashPrice);
  const advance = readAmount(advanceAmount);
  const installments = manualRowsOf(rows);
  const sum = round2(installments.reduce((total, row) => total + row.amount, 0));
  const required = Math.max(0, round2(price - advance));
  const interest = Math.max(0, advance + sum - price);
  return {
    cashPrice: price,
    totalInterest: Math.round(interest),
    finalTotal: Math.round(advance + sum),
    remainingAmount: sum,
    installmentAmount: installments.length > 0 ? Math.round(sum / installments.length) : 0,
    interestRatio: interestRatioOf(interest, price),
    installments,
    requiredAmount: required,
    manualSum: sum,
    isFullyCovered: sum >= required,
  };
}

export interface NextDueInput {
  rows: readonly TypedRow[];
  startDate?: string;
  issueDate?: string;
  startOffset: number;
  startOffsetUnit: OffsetUnit;
  dateType: string | null | undefined;
  now?: Date;
}

/** The due date proposed for the next typed row: a month after the last row's, or the first
 * due date from the start (else the issue date, else today) by the offset. */
export function proposedNextDueDate(input: NextDueInput): string {
  const last = input.rows[input.rows.length - 1];
  if (last && typeof last.dueDate === "string" && last.dueDate !== "") return nextMonthOf(last.dueDate, input.dateType);
  const base = input.startDate || input.issueDate || getTodayDate(input.dateType ?? undefined, input.now);
  return offsetDate(base, input.startOffset, input.startOffsetUnit, input.dateType);
}

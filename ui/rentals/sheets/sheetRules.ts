// What the two sheets read of a contract and its receipts: the schedule with what each period
// collected, the receipt's currency and what the contract had collected up to a receipt.
import { jalaliDayNumber } from "../../data/expenses/dateToolkit";
import { type RentalContractInput, type RentalReceiptInput, rentalPeriods } from "../../data/rentals";

export type ScheduleState = "received" | "past" | "waiting";

export interface ScheduleRow {
  index: number;
  dueDate: string;
  state: ScheduleState;
  /** What the receipts of this due date paid, each below 0 counting as 0. */
  collected: number;
  /** Shown after the state: a received period paid partly or more than its rate. */
  showCollected: boolean;
}

const amountOf = (value: unknown): number => {
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? n : 0;
};

const contractCurrencyOf = (contract: RentalContractInput | null | undefined): string => contract?.currency || "IRT";

/** The contract's periods with their state and the sum the receipts of the same due day paid
 * in the contract's currency. */
export function scheduleRows(
  contract: RentalContractInput | null | undefined,
  receipts: readonly RentalReceiptInput[],
  today: string,
): ScheduleRow[] {
  const currency = contractCurrencyOf(contract);
  const byDay = new Map<number, number>();
  for (const receipt of receipts) {
    // Only the contract's own currency adds up against its rate, as the balance counts it.
    if ((receipt.currency || currency) !== currency) continue;
    const day = jalaliDayNumber(receipt.dueDate);
    if (day !== null) byDay.set(day, (byDay.get(day) ?? 0) + amountOf(receipt.amount));
  }
  const rate = amountOf(contract?.rentAmount);
  return rentalPeriods(
    contract,
    receipts.map((r) => r.dueDate),
    today,
  ).map((period, i) => {
    const day = jalaliDayNumber(period.dueDate);
    const collected = day === null ? 0 : (byDay.get(day) ?? 0);
    const state: ScheduleState = period.isReceived ? "received" : period.isPast ? "past" : "waiting";
    return {
      index: i + 1,
      dueDate: period.dueDate,
      state,
      collected,
      showCollected: period.isReceived && collected !== 0 && collected !== rate,
    };
  });
}

/** The number of received periods of the schedule. */
export const receivedCount = (rows: readonly ScheduleRow[]): number => rows.filter((r) => r.state === "received").length;

/** The receipt's currency, else the contract's, else "IRT". */
export function receiptCurrency(receipt: RentalReceiptInput | null | undefined, contract: RentalContractInput | null | undefined): string {
  return receipt?.currency || contractCurrencyOf(contract);
}

/** The day a receipt counts on: its payment date, else its due date; an unreadable one is last. */
function receiptDay(receipt: RentalReceiptInput): number {
  return jalaliDayNumber(receipt.paymentDate) ?? jalaliDayNumber(receipt.dueDate) ?? Number.POSITIVE_INFINITY;
}

/** What the contract had collected in its own currency by this receipt's day, every receipt of
 * the same day included; the rest of the total remains, never below 0. */
export function collectedUpTo(
  contract: RentalContractInput | null | undefined,
  receipts: readonly RentalReceiptInput[],
  receipt: RentalReceiptInput,
  total: number,
): { collected: number; remaining: number } {
  const currency = contractCurrencyOf(contract);
  const limit = receiptDay(receipt);
  let collected = 0;
  for (const r of receipts) {
    if ((r.currency || currency) !== currency) continue;
    if (receiptDay(r) <= limit) collected += amountOf(r.amount);
  }
  return { collected, remaining: Math.max(0, total - collected) };
}

/** A receipt's amount, never below 0. */
export const receiptAmount = (receipt: RentalReceiptInput | null | undefined): number => amountOf(receipt?.amount);

// The end of a contract: the countdown to it and the contracts that close by themselves.
import { getTodayJalali, jalaliDayNumber, normalizeJalaliDate } from "../expenses/dateToolkit";
import { hasRentRemaining, isDepositOwing, receiptsByRental, rentalBalance } from "./money";
import { rentalPeriods } from "./periods";
import type { RentalClosing, RentalContractInput, RentalReceiptInput } from "./types";

/** Days from today to the end of an active contract (negative once it has passed); null for
 * a contract that is not active, has no end date or has an unreadable date. */
export function rentalReturnCountdown(contract: RentalContractInput | null | undefined, today: string = getTodayJalali()): number | null {
  if (contract?.status !== "active" || !contract.endDate) return null;
  const end = jalaliDayNumber(contract.endDate);
  const now = jalaliDayNumber(today);
  return end === null || now === null ? null : end - now;
}

/**
 * The active contracts that may close by themselves, with their end date as return date: the
 * end date has passed, every period is received, nothing remains to be paid and the deposit is
 * settled. Receipts that cover the periods' dates but not the rent keep a contract open.
 */
export function rentalAutoClosePlan(
  contracts: readonly (RentalContractInput | null | undefined)[],
  receipts: readonly (RentalReceiptInput | null | undefined)[],
  today: string = getTodayJalali(),
): RentalClosing[] {
  const now = jalaliDayNumber(today);
  if (now === null) return [];
  const byRental = receiptsByRental(receipts);
  const plan: RentalClosing[] = [];
  for (const contract of contracts) {
    if (contract?.status !== "active" || isDepositOwing(contract)) continue;
    const end = jalaliDayNumber(contract.endDate);
    if (end === null || end >= now) continue;
    const own = byRental.get(String(contract.id ?? "")) ?? [];
    const periods = rentalPeriods(
      contract,
      own.map((r) => r.dueDate),
      today,
    );
    if (periods.length === 0 || !periods.every((p) => p.isReceived)) continue;
    if (hasRentRemaining(rentalBalance(contract, own))) continue;
    plan.push({ id: String(contract.id ?? ""), returnDate: normalizeJalaliDate(contract.endDate) });
  }
  return plan;
}

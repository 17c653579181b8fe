// The profit of rent receipts for the profit-and-loss report.
import { toAmount } from "../expenses/amounts";
import { jalaliDayNumber, normalizeJalaliDate } from "../expenses/dateToolkit";
import { RENTAL_INCOME_CATEGORY } from "./labels";
import { periodNetRent } from "./money";
import type { RentalContractInput, RentalIncomeOccurrence, RentalItemInput, RentalReceiptInput } from "./types";

const receiptDate = (receipt: RentalReceiptInput): string => String(receipt.paymentDate || receipt.dueDate || "");

/**
 * One profit line per receipt paid within the range (bounds inclusive, a missing or unreadable
 * bound does not limit). A period never yields more than its net rent however many receipts
 * pay it, and a partial receipt yields its share of it.
 */
export function buildRentalIncomeOccurrences(
  contracts: readonly (RentalContractInput | null | undefined)[],
  items: readonly (RentalItemInput | null | undefined)[],
  receipts: readonly (RentalReceiptInput | null | undefined)[],
  startDate?: string | null,
  endDate?: string | null,
): RentalIncomeOccurrence[] {
  if (receipts.length === 0) return [];
  const contractById = new Map<string, RentalContractInput>();
  for (const c of contracts) if (c?.id) contractById.set(String(c.id), c);
  const itemById = new Map<string, RentalItemInput>();
  for (const item of items) if (item?.id) itemById.set(String(item.id), item);
  const from = jalaliDayNumber(startDate);
  const to = jalaliDayNumber(endDate);

  const ordered = receipts
    .filter((r): r is RentalReceiptInput => Boolean(r))
    .map((receipt) => ({ receipt, day: jalaliDayNumber(receiptDate(receipt)) }))
    .sort((a, b) => {
      if (a.day === null || b.day === null) return a.day === b.day ? 0 : a.day === null ? 1 : -1;
      return a.day - b.day;
    });

  const counted = new Map<string, number>();
  const lines: RentalIncomeOccurrence[] = [];
  for (const { receipt, day } of ordered) {
    const contract = contractById.get(String(receipt.rentalId ?? ""));
    if (!contract || contract.status === "cancelled") continue;
    const amount = toAmount(receipt.amount);
    const rent = toAmount(contract.rentAmount);
    if (amount <= 0 || rent <= 0 || day === null) continue;
    if ((from !== null && day < from) || (to !== null && day > to)) continue;

    const item = contract.rentalItemId ? itemById.get(String(contract.rentalItemId)) : undefined;
    const net = periodNetRent(item, contract);
    const due = jalaliDayNumber(receipt.dueDate);
    const periodKey = `${String(contract.id)}::${due ?? (receipt.dueDate || "nodate")}`;
    const already = counted.get(periodKey) ?? 0;
    const profit = Math.min(Math.max(0, net - already), (amount * net) / rent);
    if (!(profit > 0)) continue;
    counted.set(periodKey, already + profit);
    lines.push({
      key: `rental:${String(receipt.id ?? "")}`,
      dueDate: normalizeJalaliDate(receiptDate(receipt)),
      amount: profit,
      currency: receipt.currency || contract.currency || "IRT",
      category: RENTAL_INCOME_CATEGORY,
      title: item?.name || RENTAL_INCOME_CATEGORY,
      rental: true,
    });
  }
  return lines;
}

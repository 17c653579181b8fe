// What a contract totals, what it has received and owes, and what one period earns.
import { roundCents, toAmount } from "../expenses/amounts";
import { rentalPeriodCount } from "./periods";
import type { DepositSettlement, RentalBalance, RentalContractInput, RentalItemInput, RentalReceiptInput } from "./types";

const nonNegative = (value: unknown): number => Math.max(0, toAmount(value));

export const contractCurrency = (contract: RentalContractInput | null | undefined): string => contract?.currency || "IRT";

/** The receipts grouped by the contract they pay, each group in the given order. */
export function receiptsByRental<R extends RentalReceiptInput>(receipts: readonly (R | null | undefined)[]): Map<string, R[]> {
  const groups = new Map<string, R[]>();
  for (const receipt of receipts) {
    if (!receipt) continue;
    const id = String(receipt.rentalId ?? "");
    const group = groups.get(id);
    if (group) group.push(receipt);
    else groups.set(id, [receipt]);
  }
  return groups;
}

export function isDepositOwing(contract: RentalContractInput | null | undefined): boolean {
  return toAmount(contract?.deposit) > 0 && !contract?.data?.depositReturn;
}

/** The item's operating cost spread over one period of the contract. */
function operatingCostPerPeriod(item: RentalItemInput | null | undefined, contract: RentalContractInput): number {
  const cost = nonNegative(item?.operatingCost);
  if (!item || cost === 0) return 0;
  const contractUnit = contract.unit === "day" ? "day" : "month";
  const costUnit = item.operatingCostUnit === "day" || item.operatingCostUnit === "month" ? item.operatingCostUnit : "period";
  if (costUnit === "period") return cost / rentalPeriodCount(contract);
  if (costUnit === contractUnit) return cost;
  return costUnit === "day" ? cost * 30 : cost / 30;
}

/** The profit of one period: its rent less the item's operating cost for the period, never below 0. */
export function periodNetRent(item: RentalItemInput | null | undefined, contract: RentalContractInput | null | undefined): number {
  if (!contract) return 0;
  return Math.max(0, nonNegative(contract.rentAmount) - operatingCostPerPeriod(item, contract));
}

/** One period's rent times the number of periods, whether or not they fit before the end date. */
export function rentalTotalRent(contract: RentalContractInput | null | undefined): number {
  const rent = nonNegative(contract?.rentAmount);
  return rent === 0 ? 0 : rent * rentalPeriodCount(contract);
}

/** The total rent, what the receipts in the contract's currency paid, and what remains. */
export function rentalBalance(
  contract: RentalContractInput | null | undefined,
  receipts: readonly (RentalReceiptInput | null | undefined)[] = [],
): RentalBalance {
  const total = rentalTotalRent(contract);
  const currency = contractCurrency(contract);
  let received = 0;
  for (const receipt of receipts) {
    if (receipt && (receipt.currency || currency) === currency) received += nonNegative(receipt.amount);
  }
  return { total, received, remaining: Math.max(0, total - received) };
}

/** Whether a contract still has rent to receive, to the cent. */
export function hasRentRemaining(balance: RentalBalance): boolean {
  return roundCents(balance.remaining) > 0;
}

export function addRentalBalances<C extends RentalContractInput>(
  contracts: readonly C[],
  receipts: readonly (RentalReceiptInput | null | undefined)[],
): (C & RentalBalance)[] {
  const byRental = receiptsByRental(receipts);
  return contracts.map((contract) => ({ ...contract, ...rentalBalance(contract, byRental.get(String(contract.id ?? "")) ?? []) }));
}

/** The remaining rent shared over n periods; 0 when n is not above 0. */
export function unpaidPeriodShare(
  contract: RentalContractInput | null | undefined,
  receipts: readonly (RentalReceiptInput | null | undefined)[] = [],
  n = 1,
): number {
  return n > 0 ? rentalBalance(contract, receipts).remaining / n : 0;
}

/** Each contract with its item's name and code and the profit of one period. */
export function decorateRentals<C extends RentalContractInput>(
  contracts: readonly C[],
  items: readonly (RentalItemInput | null | undefined)[],
): (C & { itemName: string; itemCode: string; netPerPeriod: number })[] {
  const byId = new Map<string, RentalItemInput>();
  for (const item of items) if (item?.id) byId.set(String(item.id), item);
  return contracts.map((contract) => {
    const item = contract.rentalItemId ? byId.get(String(contract.rentalItemId)) : undefined;
    return {
      ...contract,
      itemName: item?.name ?? "",
      itemCode: item?.code ?? "",
      netPerPeriod: periodNetRent(item, contract),
    };
  });
}

/** The deposit, the deduction kept from it (0..deposit) and what goes back to the renter. */
export function depositRefund(contract: RentalContractInput | null | undefined, deduction: number | string = 0): DepositSettlement {
  const deposit = nonNegative(contract?.deposit);
  const kept = Math.min(deposit, nonNegative(deduction));
  return { deposit, deduction: kept, refund: deposit - kept };
}

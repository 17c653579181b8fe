// The chosen customer's balances per currency (positive: the customer owes), read again when
// the customer or the currency changes; an answer for an earlier customer is dropped.
import { getCustomerBalances } from "../../data/ledger";
import { type PartyBalances, usePartyBalances } from "./usePartyBalances";

export type CustomerBalances = PartyBalances;

export function useCustomerBalances(
  customerId: string | null | undefined,
  currency: string,
  report?: (balances: CustomerBalances) => void,
): CustomerBalances {
  return usePartyBalances(getCustomerBalances, customerId, currency, "Error reading customer balances:", report);
}

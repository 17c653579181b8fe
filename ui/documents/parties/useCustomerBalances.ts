// The chosen customer's balances per currency (positive: the customer owes), read again when
// the customer or the currency changes; an answer for an earlier customer is dropped.
import { useEffect, useRef, useState } from "react";
import { getCustomerBalances } from "../../data/ledger";

export type CustomerBalances = Record<string, number>;

export function useCustomerBalances(
  customerId: string | null | undefined,
  currency: string,
  report?: (balances: CustomerBalances) => void,
): CustomerBalances {
  const [balances, setBalances] = useState<CustomerBalances>({});
  const reportRef = useRef(report);
  reportRef.current = report;
  const seq = useRef(0);

  useEffect(() => {
    const mine = ++seq.current;
    if (!customerId) {
      setBalances({});
      reportRef.current?.({});
      return;
    }
    if (!currency) return;
    getCustomerBalances(customerId)
      .then((read) => {
        if (mine !== seq.current) return;
        const copy: CustomerBalances = { ...read };
        setBalances(copy);
        reportRef.current?.(copy);
      })
      .catch((err: unknown) => console.error("Error reading customer balances:", err));
  }, [customerId, currency]);

  return balances;
}

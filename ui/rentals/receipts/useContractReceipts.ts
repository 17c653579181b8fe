// One contract with its item and receipts, read when the id is given; after a write only the
// receipts are read again.
import { useCallback, useEffect, useState } from "react";
import { useRentals } from "../../data/context/rentalAccessors";
import type { RentalContractWithItem, RentalReceipt } from "../../data/rentals";

export interface ContractReceipts {
  contract: RentalContractWithItem | null;
  receipts: RentalReceipt[];
  /** False until the first read answered. */
  loaded: boolean;
  reloadReceipts: () => Promise<RentalReceipt[]>;
}

export function useContractReceipts(contractId: string | null): ContractReceipts {
  const rentals = useRentals();
  const [state, setState] = useState<{ id: string | null; contract: RentalContractWithItem | null; receipts: RentalReceipt[] }>({
    id: null,
    contract: null,
    receipts: [],
  });

  useEffect(() => {
    if (!contractId) {
      setState({ id: null, contract: null, receipts: [] });
      return;
    }
    let current = true;
    void Promise.all([rentals.getRentalById(contractId), rentals.getRentalPayments(contractId)]).then(([contract, receipts]) => {
      if (current) setState({ id: contractId, contract, receipts });
    });
    return () => {
      current = false;
    };
  }, [contractId, rentals]);

  const reloadReceipts = useCallback(async () => {
    if (!contractId) return [];
    const receipts = await rentals.getRentalPayments(contractId);
    setState((s) => (s.id === contractId ? { ...s, receipts } : s));
    return receipts;
  }, [contractId, rentals]);

  const loaded = contractId !== null && state.id === contractId;
  return { contract: loaded ? state.contract : null, receipts: loaded ? state.receipts : [], loaded, reloadReceipts };
}

// "/dashboard/purchases/suppliers/balances": the suppliers the business owes and those that
// owe it, per currency. Each list reads its own page; the page reloads only on "بروزرسانی".
import { useCallback, useEffect, useState } from "react";
import { DEFAULT_PARTY_TYPE } from "../data/customers";
import {
  type BalancesSummary,
  getSuppliersBalancesSummary,
  getSuppliersWithBalancesPaginated,
  type PartyWithBalances,
} from "../data/ledger";
import { BalancesPageFrame } from "../documents/balances/BalancesPageFrame";
import type { BalancesTableKind } from "../documents/balances/PartyBalancesTable";
import { usePagedRead } from "../documents/balances/usePagedRead";
import { SUPPLIER_BALANCES_TABLE_TEXTS, SUPPLIER_BALANCES_TEXTS as T } from "./balances/texts";
import { PURCHASE_PAGE_SIZE } from "./purchaseList/listSort";
import { statementAddress, supplierAddress } from "./suppliers/supplierAddresses";

const BALANCES_TABLE: BalancesTableKind = {
  texts: SUPPLIER_BALANCES_TABLE_TEXTS,
  profileAddress: supplierAddress,
  statementAddress,
  partyType: (party) => (party.type.trim() !== "" ? party.type : DEFAULT_PARTY_TYPE),
  pageSize: PURCHASE_PAGE_SIZE,
};

export function SupplierBalancesPage() {
  const [version, setVersion] = useState(0);
  const [summary, setSummary] = useState<BalancesSummary | null>(null);

  useEffect(() => {
    let live = true;
    void version;
    getSuppliersBalancesSummary().then(
      (answer) => live && setSummary(answer),
      (error: unknown) => console.error("Error loading summary:", error),
    );
    return () => {
      live = false;
    };
  }, [version]);

  const debtors = usePagedRead<PartyWithBalances>(
    useCallback((page) => getSuppliersWithBalancesPaginated(page, PURCHASE_PAGE_SIZE, "", "debtor"), []),
    version,
    "Error loading debtors:",
  );
  const creditors = usePagedRead<PartyWithBalances>(
    useCallback((page) => getSuppliersWithBalancesPaginated(page, PURCHASE_PAGE_SIZE, "", "creditor"), []),
    version,
    "Error loading creditors:",
  );
  const loading = !summary && !debtors.loaded && !creditors.loaded;

  return (
    <BalancesPageFrame
      testId="supplier-balances"
      texts={T}
      onRefresh={() => setVersion((v) => v + 1)}
      loading={loading}
      summary={summary}
      debtors={debtors}
      creditors={creditors}
      table={BALANCES_TABLE}
    />
  );
}

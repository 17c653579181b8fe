// "/dashboard/purchases/suppliers/balances": the suppliers the business owes and those that
// owe it, per currency. Each list reads its own page; the page reloads only on "بروزرسانی".
import { Printer, RefreshCw, Wallet } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { DEFAULT_PARTY_TYPE } from "../data/customers";
import { toPersianNumber } from "../data/format";
import {
  type BalancesSummary,
  getSuppliersBalancesSummary,
  getSuppliersWithBalancesPaginated,
  type PartyWithBalances,
} from "../data/ledger";
import { BalanceTotalsCard } from "../documents/balances/BalanceTotalsCard";
import { type BalancesTableKind, PartyBalancesTable } from "../documents/balances/PartyBalancesTable";
import { usePagedRead } from "../documents/balances/usePagedRead";
import { Badge } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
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
  const navigate = useNavigate();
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
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="supplier-balances">
      <PageHeader
        title={T.title}
        icon={<Wallet aria-hidden="true" />}
        actions={
          <>
            <Button variant="outline" onClick={() => setVersion((v) => v + 1)}>
              <RefreshCw aria-hidden="true" />
              {T.refresh}
            </Button>
            <Button variant="outline" onClick={() => navigate("/dashboard/parties-balances")}>
              <Printer aria-hidden="true" />
              {T.print}
            </Button>
          </>
        }
      />
      {loading ? (
        <div role="status" aria-label={T.loading} className="grid gap-3">
          <Skeleton className="h-24 w-full" />
          <Skeleton className="h-64 w-full" />
        </div>
      ) : (
        <>
          <div className="grid gap-3 md:grid-cols-2" data-testid="balances-summary">
            <BalanceTotalsCard title={T.debtTitle} totals={summary?.debtTotals ?? {}} empty={T.noDebt} tone="text-destructive" />
            <BalanceTotalsCard title={T.creditTitle} totals={summary?.creditTotals ?? {}} empty={T.noCredit} tone="text-success" />
          </div>
          <Tabs defaultValue="debtors">
            <TabsList>
              <TabsTrigger value="debtors">
                {T.debtorsTab} <Badge variant="secondary">{toPersianNumber(debtors.total)}</Badge>
              </TabsTrigger>
              <TabsTrigger value="creditors">
                {T.creditorsTab} <Badge variant="secondary">{toPersianNumber(creditors.total)}</Badge>
              </TabsTrigger>
            </TabsList>
            <TabsContent value="debtors">
              <PartyBalancesTable side="debtor" list={debtors} kind={BALANCES_TABLE} />
            </TabsContent>
            <TabsContent value="creditors">
              <PartyBalancesTable side="creditor" list={creditors} kind={BALANCES_TABLE} />
            </TabsContent>
          </Tabs>
        </>
      )}
    </div>
  );
}

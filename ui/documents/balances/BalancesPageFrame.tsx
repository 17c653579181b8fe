// The frame of a balances page, customers or suppliers: the header with "بروزرسانی" and the
// print page, the per-currency totals, and the tabs of debtors and creditors followed by the
// page's own tabs.
import { Printer, RefreshCw, Wallet } from "lucide-react";
import type { ReactNode } from "react";
import { useNavigate } from "react-router";
import { toPersianNumber } from "../../data/format";
import type { BalancesSummary, PartyWithBalances } from "../../data/ledger";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { PageHeader } from "../../shell/ui/PageHeader";
import { Skeleton } from "../../shell/ui/Skeleton";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { BalanceTotalsCard } from "./BalanceTotalsCard";
import { type BalancesTableKind, PartyBalancesTable } from "./PartyBalancesTable";
import type { PagedRead } from "./usePagedRead";

export interface BalancesPageTexts {
  title: string;
  refresh: string;
  print: string;
  loading: string;
  debtTitle: string;
  creditTitle: string;
  noDebt: string;
  noCredit: string;
  debtorsTab: string;
  creditorsTab: string;
}

export interface BalancesExtraTab {
  value: string;
  trigger: ReactNode;
  content: ReactNode;
}

export interface BalancesPageFrameProps {
  testId: string;
  texts: BalancesPageTexts;
  onRefresh: () => void;
  loading: boolean;
  summary: BalancesSummary | null;
  debtors: PagedRead<PartyWithBalances>;
  creditors: PagedRead<PartyWithBalances>;
  table: BalancesTableKind;
  extraTabs?: readonly BalancesExtraTab[];
  /** Dialogs the page opens from its tabs. */
  children?: ReactNode;
}

export function BalancesPageFrame({
  testId,
  texts: T,
  onRefresh,
  loading,
  summary,
  debtors,
  creditors,
  table,
  extraTabs = [],
  children,
}: BalancesPageFrameProps) {
  const navigate = useNavigate();
  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid={testId}>
      <PageHeader
        title={T.title}
        icon={<Wallet aria-hidden="true" />}
        actions={
          <>
            <Button variant="outline" onClick={onRefresh}>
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
              {extraTabs.map((tab) => (
                <TabsTrigger key={tab.value} value={tab.value}>
                  {tab.trigger}
                </TabsTrigger>
              ))}
            </TabsList>
            <TabsContent value="debtors">
              <PartyBalancesTable side="debtor" list={debtors} kind={table} />
            </TabsContent>
            <TabsContent value="creditors">
              <PartyBalancesTable side="creditor" list={creditors} kind={table} />
            </TabsContent>
            {extraTabs.map((tab) => (
              <TabsContent key={tab.value} value={tab.value}>
                {tab.content}
              </TabsContent>
            ))}
          </Tabs>
        </>
      )}
      {children}
    </div>
  );
}

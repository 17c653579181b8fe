// The account tab of a customer's or a supplier's profile: balances per currency, the ledger a
// page at a time with its running balance, currency tabs, and the manual adjustments. The view
// reads its own balances and pages (again after every ledger write), so a party with tens of
// thousands of rows is never loaded whole.
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { useLedger } from "../../data/context";
import { formatPersianNumber } from "../../data/format";
import type { LedgerBalanceRow } from "../../data/ledger";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent } from "../../shell/ui/Card";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { EmptyState } from "../../shell/ui/Table";
import { Tabs, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { DataTablePagination } from "../DataTablePagination";
import { AdjustBalanceDialog } from "./AdjustBalanceDialog";
import { BalanceCards, CurrencyMark } from "./BalanceCards";
import { EditEntryDialog } from "./EditEntryDialog";
import { LedgerTable } from "./LedgerTable";
import { showsCurrencyTabs, showsRunningBalance } from "./ledgerRules";
import { LEDGER_TEXTS as T, type LedgerParty } from "./texts";
import { LEDGER_VIEW_PAGE_SIZE, useLedgerPage } from "./useLedgerPage";

export interface PartyLedgerViewProps {
  entityType: LedgerParty;
  entityId: string;
}

const ALL = "all";

export function PartyLedgerView({ entityType, entityId }: PartyLedgerViewProps) {
  const ledger = useLedger();
  const [tab, setTab] = useState<string | null>(null);
  const [pageNumber, setPageNumber] = useState(1);
  const [adjusting, setAdjusting] = useState(false);
  const [editing, setEditing] = useState<LedgerBalanceRow | null>(null);
  const [deleting, setDeleting] = useState<LedgerBalanceRow | null>(null);
  const { balances, page, pageNumber: shownPage } = useLedgerPage(entityType, entityId, pageNumber, tab);

  const currencies = page?.currencies ?? [];
  const totalCount = page?.totalCount ?? 0;
  const lastPage = Math.max(1, Math.ceil(totalCount / LEDGER_VIEW_PAGE_SIZE));

  // A delete that empties the last page, or a tab whose currency is gone, shows what is left.
  useEffect(() => {
    if (!page) return;
    if (pageNumber > lastPage) setPageNumber(lastPage);
    if (tab !== null && !page.currencies.includes(tab)) setTab(null);
  }, [page, pageNumber, lastPage, tab]);

  const chooseTab = (value: string) => {
    setTab(value === ALL ? null : value);
    setPageNumber(1);
  };

  const removeEntry = async (): Promise<boolean> => {
    if (!deleting) return true;
    const answer = await ledger.handleDeleteLedgerEntry(deleting.id, entityType);
    if (answer.success) toast.success(T.deleteDone);
    else toast.error(T.deleteFailed);
    return answer.success;
  };

  const adjustButton = (
    <Button variant="outline" size="sm" data-testid="ledger-adjust" onClick={() => setAdjusting(true)}>
      {T.adjust}
    </Button>
  );

  return (
    <div className="grid gap-4" data-testid="party-ledger" data-loaded={page !== null}>
      <BalanceCards party={entityType} balances={balances} adjustButton={adjustButton} />
      <Card>
        <CardContent className="grid gap-3">
          {showsCurrencyTabs(currencies) && (
            <Tabs value={tab ?? ALL} onValueChange={chooseTab}>
              <TabsList data-testid="ledger-tabs">
                <TabsTrigger value={ALL}>{T.allCurrencies}</TabsTrigger>
                {currencies.map((code) => (
                  <TabsTrigger key={code} value={code} data-testid={`ledger-tab-${code}`}>
                    <CurrencyMark code={code} />
                  </TabsTrigger>
                ))}
              </TabsList>
            </Tabs>
          )}
          {page && totalCount === 0 && <EmptyState title={T.noEntries} className="py-10" />}
          {page && totalCount > 0 && (
            <LedgerTable
              rows={page.rows}
              firstPosition={(shownPage - 1) * LEDGER_VIEW_PAGE_SIZE + 1}
              showBalance={showsRunningBalance(currencies, tab)}
              onEdit={setEditing}
              onDelete={setDeleting}
            />
          )}
          <DataTablePagination
            currentPage={pageNumber}
            setCurrentPage={setPageNumber}
            totalItems={totalCount}
            itemsPerPage={LEDGER_VIEW_PAGE_SIZE}
            itemName={T.rowsName}
          />
        </CardContent>
      </Card>
      <AdjustBalanceDialog party={entityType} partyId={entityId} open={adjusting} onOpenChange={setAdjusting} />
      <EditEntryDialog party={entityType} entry={editing} onClose={() => setEditing(null)} />
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(next) => !next && setDeleting(null)}
        title={T.deleteTitle}
        description={`${T.deleteBefore} ${formatPersianNumber(Math.abs(Number(deleting?.amount) || 0))} ${T.deleteAfter}`}
        actionLabel={T.delete}
        cancelLabel={T.cancel}
        variant="destructive"
        onConfirm={removeEntry}
      />
    </div>
  );
}

// The contracts tab: one page of 15 contracts with what each received and owes, the filter, the
// export and every change of a contract's life.
import { Ban, Eye, HandCoins, PackageCheck, Pencil, Plus, Printer, ReceiptText, Trash2, Undo2 } from "lucide-react";
import { type ReactNode, useCallback, useEffect, useMemo, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import { useRentals } from "../../data/context/rentalAccessors";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { formatCurrency, toPersianDigits } from "../../data/format";
import {
  addRentalBalances,
  CLOSED_RENTAL_HINT,
  decorateRentals,
  RENTAL_STATUS_LABELS,
  type RentalContract,
  type RentalReceipt,
  type RentalStatus,
  rentalColumnLabels,
} from "../../data/rentals";
import { DataList, type DataListColumn, type ListLoader, usePagedList } from "../../documents/list";
import { ExportTableMenu, type ExportScope, useTableExport } from "../../documents/tableExport";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Tooltip } from "../../shell/ui/Tooltip";
import { CountCard } from "../CountCard";
import { RentalActionDialog } from "../RentalActionDialog";
import { RentalReceiptsDialog } from "../receipts/RentalReceiptsDialog";
import { RentalContractView } from "../receipts/RentalContractView";
import { RentalPrintDialog, type RentalPrintTarget } from "../sheets/RentalPrintDialog";
import { CONTRACT_TEXTS as T, PAGE_TEXTS } from "../texts";
import { ALL_ITEMS_LIMIT, useAllRentalItems } from "../useAllRentalItems";
import { ContractDeleteDialog } from "./ContractDeleteDialog";
import { ContractReturnDialog } from "./ContractReturnDialog";
import {
  type ContractAction,
  contractActions,
  contractExportColumns,
  contractName,
  countdownBadge,
  durationText,
  isClosed,
  type ListedContract,
  STATUS_VARIANTS,
  statusLabel,
} from "./contractList";
import { RentalContractDialog } from "./RentalContractDialog";
import { useContractWrites } from "./useContractWrites";

const PAGE_SIZE = 15;
const EXPORT_LIMIT = 100_000;
type StatusChoice = RentalStatus | "all";
const STATUS_CHOICES: readonly RentalStatus[] = ["active", "ended", "cancelled"];

type Dialog =
  | { kind: "new" }
  | { kind: "edit" | "cancel" | "delete" | "return" | "reopen" | "view" | "receipts" | "print"; contract: ListedContract }
  | null;

const printTarget = (row: ListedContract, receipt?: RentalReceipt): RentalPrintTarget => ({
  contractId: row.id,
  number: row.number,
  renterName: row.renterName,
  currency: row.currency,
  receipt,
});

export function RentalContractsTab() {
  const rentals = useRentals();
  const writes = useContractWrites();
  const { items } = useAllRentalItems();
  const [today] = useState(getTodayJalali);
  const [status, setStatus] = useState<StatusChoice>("all");
  const [dialog, setDialog] = useState<Dialog>(null);
  // Apart from the dialog: a receipt's sheet opens over the receipts dialog.
  const [printing, setPrinting] = useState<RentalPrintTarget | null>(null);

  /** A page of contracts with item names, the net per period and balances; only the receipts of
   * those contracts are read. */
  const complete = useCallback(
    async (contracts: RentalContract[]): Promise<ListedContract[]> => {
      const [itemPage, receipts] = await Promise.all([
        rentals.getRentalItemsPaginated(1, ALL_ITEMS_LIMIT, ""),
        Promise.all(contracts.map((c) => rentals.getRentalPayments(c.id))),
      ]);
      return addRentalBalances(decorateRentals(contracts, itemPage.data), receipts.flat());
    },
    [rentals],
  );

  const filterOf = useCallback((search: string) => ({ search: search.trim(), status: status === "all" ? null : status }), [status]);

  const load = useCallback<ListLoader<ListedContract>>(
    async ({ page, pageSize, search }) => {
      const answer = await rentals.getRentalsPaginated(page, pageSize, filterOf(search));
      return { rows: await complete(answer.data), total: answer.totalCount };
    },
    [rentals, complete, filterOf],
  );
  const list = usePagedList({ load, pageSize: PAGE_SIZE });
  const { reload, query, rows } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  const resolveRows = useCallback(
    async (scope: ExportScope) => {
      const answer = await rentals.getRentalsPaginated(1, EXPORT_LIMIT, scope === "all" ? {} : filterOf(query.search));
      return complete(answer.data);
    },
    [rentals, complete, filterOf, query.search],
  );
  const exporter = useTableExport<ListedContract>({
    columns: contractExportColumns,
    sheetName: T.sheetName,
    filePrefix: T.filePrefix,
    resolveRows,
  });

  const labels = useMemo(() => rentalColumnLabels(rows), [rows]);
  const filtering = query.search.trim() !== "" || status !== "all";
  const newButton = (
    <Button onClick={() => setDialog({ kind: "new" })}>
      <Plus aria-hidden="true" />
      {T.newButton}
    </Button>
  );
  const showAll = () => {
    setStatus("all");
    list.setSearch("");
  };

  const actionButton = (row: ListedContract, action: ContractAction): ReactNode => {
    const closed = isClosed(row);
    const open = (kind: Exclude<NonNullable<Dialog>["kind"], "new">) => setDialog({ kind, contract: row });
    const button = (label: string, icon: ReactNode, onClick: () => void, opts: { disabled?: boolean; danger?: boolean } = {}) => (
      <Tooltip key={action} content={opts.disabled ? CLOSED_RENTAL_HINT : label}>
        <span>
          <Button
            size="icon-sm"
            variant="ghost"
            className={cn("size-7", opts.danger && "text-destructive")}
            aria-label={label}
            disabled={opts.disabled}
            onClick={onClick}
          >
            {icon}
          </Button>
        </span>
      </Tooltip>
    );
    switch (action) {
      case "view":
        return button(T.viewTooltip, <Eye aria-hidden="true" />, () => open("view"));
      case "receipts":
        return button(T.receiptsTooltip, <ReceiptText aria-hidden="true" />, () => open("receipts"), { disabled: closed });
      case "print":
        return button(T.printTooltip, <Printer aria-hidden="true" />, () => setPrinting(printTarget(row)));
      case "edit":
        return button(T.editTooltip, <Pencil aria-hidden="true" />, () => open("edit"), { disabled: closed });
      case "return":
        return row.deposit > 0
          ? button(T.returnWithDepositTooltip, <HandCoins aria-hidden="true" />, () => open("return"))
          : button(T.returnTooltip, <PackageCheck aria-hidden="true" />, () => open("return"));
      case "cancel":
        return button(T.cancelTooltip, <Ban aria-hidden="true" />, () => open("cancel"));
      case "reopen":
        return button(T.reopenTooltip(formatCurrency(row.remaining, row.currency)), <Undo2 aria-hidden="true" />, () => open("reopen"));
      case "delete":
        return button(T.deleteTooltip, <Trash2 aria-hidden="true" />, () => open("delete"), { disabled: closed, danger: true });
    }
  };

  const C = T.columns;
  const listed: DataListColumn<ListedContract>[] = [
    { key: "number", header: C.number, cell: (r) => <bdi>{r.number ? toPersianDigits(r.number) : PAGE_TEXTS.dash}</bdi> },
    {
      key: "item",
      header: C.item,
      cell: (r) => (
        <div className="grid min-w-16 [overflow-wrap:anywhere]">
          <span className="font-medium">{r.itemName || T.unknownItem}</span>
          {r.itemCode && <bdi className="text-xs text-muted-foreground">{toPersianDigits(r.itemCode)}</bdi>}
        </div>
      ),
    },
    {
      key: "renter",
      header: C.renter,
      cell: (r) => (
        <div className="grid min-w-16 [overflow-wrap:anywhere]">
          <span>{r.renterName || PAGE_TEXTS.dash}</span>
          {r.renterPhone && (
            <bdi dir="ltr" className="text-xs text-muted-foreground">
              {toPersianDigits(r.renterPhone)}
            </bdi>
          )}
        </div>
      ),
    },
    { key: "rate", header: labels.rate, cell: (r) => formatCurrency(r.rentAmount, r.currency) },
    { key: "total", header: C.total, cell: (r) => formatCurrency(r.total, r.currency) },
    {
      key: "remaining",
      header: C.remaining,
      cell: (r) =>
        r.remaining > 0 ? (
          <span className="font-medium text-destructive">{formatCurrency(r.remaining, r.currency)}</span>
        ) : (
          <Badge variant="success">{T.settled}</Badge>
        ),
    },
    { key: "duration", header: C.duration, className: "whitespace-nowrap", cell: (r) => toPersianDigits(durationText(r)) },
    { key: "from", header: C.from, cell: (r) => toPersianDigits(r.startDate) || PAGE_TEXTS.dash },
    { key: "to", header: C.to, cell: (r) => (r.endDate ? toPersianDigits(r.endDate) : T.emDash) },
    {
      key: "countdown",
      header: C.countdown,
      cell: (r) => {
        const badge = countdownBadge(r, today);
        return badge.variant ? (
          <Badge variant={badge.variant} className="whitespace-normal!" data-testid="countdown">
            {badge.text}
          </Badge>
        ) : (
          <span data-testid="countdown">{badge.text}</span>
        );
      },
    },
    {
      key: "status",
      header: C.status,
      cell: (r) => (
        <Badge variant={STATUS_VARIANTS[r.status] ?? "outline"} className="whitespace-normal!">
          {statusLabel(r.status)}
        </Badge>
      ),
    },
    {
      key: "actions",
      header: C.actions,
      // Held at the end while a narrow window scrolls the table sideways.
      className: "sticky end-0 bg-card",
      cell: (r) => <div className="grid w-max grid-cols-2 gap-0.5">{contractActions(r).map((a) => actionButton(r, a))}</div>,
    },
  ];
  // Twelve columns and seven actions fit a 1200-pixel window only with narrow cells: names and
  // codes break anywhere, heads and badges wrap, the actions go two to a line.
  const columns = listed.map((column) => ({
    ...column,
    className: cn("px-1! text-xs", column.key !== "duration" && "whitespace-normal!", column.className),
  }));

  const firstLoad = list.status === "loading" && rows.length === 0 && !filtering;
  const current = dialog && dialog.kind !== "new" ? dialog.contract : null;
  const close = () => setDialog(null);
  const is = (kind: NonNullable<Dialog>["kind"]) => dialog?.kind === kind;

  return (
    <div className="grid gap-3" data-testid="rental-contracts-tab">
      {firstLoad && <AppLoadingScreen />}
      <DataList
        list={list}
        columns={columns}
        rowKey={(r) => r.id}
        searchPlaceholder={T.searchPlaceholder}
        itemName={T.entityWord}
        toolbar={
          <>
            <div className="w-44">
              <Select
                dir="rtl"
                value={status}
                onValueChange={(v) => {
                  setStatus(v as StatusChoice);
                }}
              >
                <SelectTrigger className="w-44" aria-label={T.statusFilter}>
                  <SelectValue />
                </SelectTrigger>
                <SelectContent>
                  <SelectItem value="all">{T.allStatuses}</SelectItem>
                  {STATUS_CHOICES.map((s) => (
                    <SelectItem key={s} value={s}>
                      {RENTAL_STATUS_LABELS[s]}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            </div>
            <CountCard count={list.total} word={T.countWord} testId="rental-contracts-count" />
            <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} />
            {newButton}
          </>
        }
        noMatch={{ title: T.noMatchTitle }}
        empty={
          filtering
            ? { title: T.noMatchTitle, action: <Button onClick={showAll}>{T.showAll}</Button> }
            : { title: T.emptyTitle, description: T.emptyText, action: newButton }
        }
      />
      {filtering && list.status === "ready" && rows.length === 0 && query.search.trim() !== "" && (
        <div className="flex justify-center">
          <Button variant="outline" onClick={showAll}>
            {T.showAll}
          </Button>
        </div>
      )}

      <RentalContractDialog
        open={is("new") || is("edit")}
        onOpenChange={(o) => !o && close()}
        contract={is("edit") ? current : null}
        items={items}
        today={today}
        onSave={(form, itemName) => (current && is("edit") ? writes.edit(current, form, itemName) : writes.add(form, itemName))}
      />
      <RentalActionDialog
        open={is("cancel")}
        onOpenChange={(o) => !o && close()}
        title={T.cancelTitle}
        description={current ? T.cancelDescription(contractName(current)) : undefined}
        actionLabel={T.cancelButton}
        busyLabel={T.cancelBusy}
        variant="destructive"
        onConfirm={() => (current ? writes.cancel(current) : Promise.resolve(false))}
        testId="rental-cancel-dialog"
      />
      <RentalActionDialog
        open={is("reopen")}
        onOpenChange={(o) => !o && close()}
        title={T.reopenTitle}
        description={current ? T.reopenDescription(contractName(current), formatCurrency(current.remaining, current.currency)) : undefined}
        actionLabel={T.reopenButton}
        busyLabel={T.reopenBusy}
        onConfirm={() => (current ? writes.reopen(current) : Promise.resolve(false))}
        testId="rental-reopen-dialog"
      />
      <ContractDeleteDialog
        contract={is("delete") ? current : null}
        onClose={close}
        countReceipts={writes.countReceipts}
        remove={writes.remove}
      />
      <ContractReturnDialog contract={is("return") ? current : null} onClose={close} giveBack={writes.giveBack} />
      <RentalReceiptsDialog
        contractId={is("receipts") ? (current?.id ?? null) : null}
        onClose={close}
        today={today}
        onPrint={(receipt) => current && setPrinting(printTarget(current, receipt))}
      />
      <RentalPrintDialog target={printing} onClose={() => setPrinting(null)} />
      <RentalContractView contractId={is("view") ? (current?.id ?? null) : null} onClose={close} today={today} />
    </div>
  );
}

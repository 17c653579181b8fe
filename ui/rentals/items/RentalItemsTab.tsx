// The items tab: one page of 15 items (archived ones too) read on every key of the search and on
// every "data-updated", the export, the add and edit dialogs, archiving and deleting.
import { Archive, ArchiveRestore, Pencil, Plus, Trash2 } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import { useRentals } from "../../data/context/rentalAccessors";
import { formatCurrency, toPersianDigits } from "../../data/format";
import type { RentalItem } from "../../data/rentals";
import { DataList, type DataListColumn, type ListLoader, usePagedList } from "../../documents/list";
import { ExportTableMenu, type ExportScope, useTableExport } from "../../documents/tableExport";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Tooltip } from "../../shell/ui/Tooltip";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { CountCard } from "../CountCard";
import { RentalActionDialog } from "../RentalActionDialog";
import { ITEM_TEXTS as T, PAGE_TEXTS } from "../texts";
import { RentalItemDeleteDialog } from "./RentalItemDeleteDialog";
import { RentalItemFormDialog } from "./RentalItemFormDialog";
import { costUnitLabel, RENTAL_ITEM_EXPORT_COLUMNS } from "./rentalItemForm";
import { useRentalItemWrites } from "./useRentalItemWrites";

export const RENTAL_PAGE_SIZE = 15;
const EXPORT_LIMIT = 100_000;

const orDash = (text: string): string => text || PAGE_TEXTS.dash;

export function RentalItemsTab() {
  const rentals = useRentals();
  const writes = useRentalItemWrites();
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<RentalItem | null>(null);
  const [archiving, setArchiving] = useState<RentalItem | null>(null);
  const [deleting, setDeleting] = useState<RentalItem | null>(null);

  const load = useCallback<ListLoader<RentalItem>>(
    async ({ page, pageSize, search }) => {
      const answer = await rentals.getRentalItemsPaginated(page, pageSize, search.trim());
      return { rows: answer.data, total: answer.totalCount };
    },
    [rentals],
  );
  const list = usePagedList({ load, pageSize: RENTAL_PAGE_SIZE });
  const { reload, query, rows } = list;

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  const resolveRows = useCallback(
    async (scope: ExportScope) => (await rentals.getRentalItemsPaginated(1, EXPORT_LIMIT, scope === "all" ? "" : query.search.trim())).data,
    [rentals, query.search],
  );
  const exporter = useTableExport<RentalItem>({
    columns: RENTAL_ITEM_EXPORT_COLUMNS,
    sheetName: T.sheetName,
    filePrefix: T.filePrefix,
    resolveRows,
  });

  const addButton = (
    <Button onClick={() => setAdding(true)}>
      <Plus aria-hidden="true" />
      {T.addButton}
    </Button>
  );

  const columns: DataListColumn<RentalItem>[] = [
    { key: "name", header: T.columns.name, cell: (i) => <span className="font-medium">{i.name}</span> },
    { key: "code", header: T.columns.code, cell: (i) => <bdi>{i.code ? toPersianDigits(i.code) : PAGE_TEXTS.dash}</bdi> },
    { key: "category", header: T.columns.category, cell: (i) => orDash(i.category) },
    { key: "cost", header: T.columns.cost, cell: (i) => formatCurrency(i.operatingCost, i.currency) },
    { key: "costUnit", header: T.columns.costUnit, cell: (i) => costUnitLabel(i.operatingCostUnit) ?? PAGE_TEXTS.dash },
    {
      key: "status",
      header: T.columns.status,
      cell: (i) => <Badge variant={i.isActive ? "success" : "destructive"}>{i.isActive ? T.active : T.archived}</Badge>,
    },
    {
      key: "actions",
      header: T.columns.actions,
      cell: (i) => {
        const archive = i.isActive ? T.archive : T.restore;
        const ArchiveIcon = i.isActive ? Archive : ArchiveRestore;
        return (
          <div className="flex items-center gap-1">
            <Tooltip content={T.editTooltip}>
              <Button size="icon-sm" variant="ghost" aria-label={T.editTooltip} onClick={() => setEditing(i)}>
                <Pencil aria-hidden="true" />
              </Button>
            </Tooltip>
            <Tooltip content={archive.tooltip}>
              <Button size="icon-sm" variant="ghost" aria-label={archive.tooltip} onClick={() => setArchiving(i)}>
                <ArchiveIcon aria-hidden="true" />
              </Button>
            </Tooltip>
            <Tooltip content={T.deleteTooltip}>
              <Button
                size="icon-sm"
                variant="ghost"
                className="text-destructive"
                aria-label={T.deleteTooltip}
                onClick={() => setDeleting(i)}
              >
                <Trash2 aria-hidden="true" />
              </Button>
            </Tooltip>
          </div>
        );
      },
    },
  ];

  const firstLoad = list.status === "loading" && rows.length === 0 && query.search === "";
  const archiveTexts = archiving?.isActive ? T.archive : T.restore;

  return (
    <div className="grid gap-3" data-testid="rental-items-tab">
      {firstLoad && <AppLoadingScreen />}
      <DataList
        list={list}
        columns={columns}
        rowKey={(i) => i.id}
        searchPlaceholder={T.searchPlaceholder}
        itemName={T.entityWord}
        toolbar={
          <>
            <CountCard count={list.total} word={T.countWord} testId="rental-items-count" />
            <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} />
            {addButton}
          </>
        }
        noMatch={{ title: T.noMatchTitle, description: T.noMatchText }}
        empty={{ title: T.emptyTitle, description: T.emptyText, action: addButton }}
      />
      <RentalItemFormDialog open={adding} onOpenChange={setAdding} item={null} onSave={writes.add} />
      <RentalItemFormDialog
        open={editing !== null}
        onOpenChange={(open) => !open && setEditing(null)}
        item={editing}
        onSave={(form) => (editing ? writes.edit(editing, form) : Promise.resolve(false))}
      />
      <RentalActionDialog
        open={archiving !== null}
        onOpenChange={(open) => !open && setArchiving(null)}
        title={archiveTexts.title}
        description={archiving ? archiveTexts.description(archiving.name) : undefined}
        actionLabel={archiveTexts.button}
        busyLabel={archiveTexts.busy}
        onConfirm={() => (archiving ? writes.toggleArchive(archiving, Boolean(archiving.isActive)) : Promise.resolve(false))}
        testId="rental-item-archive-dialog"
      />
      <RentalItemDeleteDialog
        item={deleting}
        onClose={() => setDeleting(null)}
        countContracts={writes.countContracts}
        remove={writes.remove}
        archive={(item) => writes.toggleArchive(item, true)}
      />
    </div>
  );
}

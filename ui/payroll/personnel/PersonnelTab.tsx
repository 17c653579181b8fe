// The personnel file: search, one page of 15 people, the selection with its batch delete, the
// export, and the dialogs of a person (add, edit, view, archive or restore, delete).
import { Plus, Search, Users } from "lucide-react";
import { useEffect, useState } from "react";
import { useCurrency, usePayroll } from "../../data/context";
import type { Personnel } from "../../data/payroll";
import { toPersianNumber } from "../../data/format/digits";
import { DataTablePagination } from "../../documents/DataTablePagination";
import { ExportTableMenu, type ExportScope, useTableExport } from "../../documents/tableExport";
import { Button } from "../../shell/ui/Button";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../../shell/ui/ConfirmDialog";
import { Input } from "../../shell/ui/Input";
import { EmptyState } from "../../shell/ui/Table";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { PersonnelConfirmDialog } from "./PersonnelConfirmDialog";
import { personnelExportColumns } from "./personnelExport";
import { PersonnelFormDialog } from "./PersonnelFormDialog";
import { PersonnelTable } from "./PersonnelTable";
import { PersonnelViewDialog } from "./PersonnelViewDialog";
import { PERSONNEL_TEXTS as T } from "./texts";
import { usePersonnelList } from "./usePersonnelList";
import { usePersonnelWrites } from "./usePersonnelWrites";

type Deleting = { person: Personnel; slips: number | null };

export function PersonnelTab() {
  const { currency } = useCurrency();
  const payroll = usePayroll();
  const [page, setPage] = useState(1);
  const [search, setSearch] = useState("");
  const list = usePersonnelList(page, search);
  const writes = usePersonnelWrites(list.reload);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [form, setForm] = useState<{ person: Personnel | null } | null>(null);
  const [viewing, setViewing] = useState<Personnel | null>(null);
  const [archiving, setArchiving] = useState<Personnel | null>(null);
  const [deleting, setDeleting] = useState<Deleting | null>(null);
  const [batch, setBatch] = useState(false);

  const exporter = useTableExport<Personnel>({
    columns: personnelExportColumns,
    sheetName: T.exportSheet,
    filePrefix: "personnel",
    resolveRows: async (scope: ExportScope) => {
      const rows = await payroll.getPersonnelList(scope === "filtered" ? search : "", 100000);
      return scope === "selected" ? rows.filter((p) => selected.has(p.id)) : rows;
    },
  });

  // Counting the slips before the delete is offered.
  const deletingId = deleting?.person.id ?? null;
  // biome-ignore lint/correctness/useExhaustiveDependencies: counted once per person asked about
  useEffect(() => {
    if (!deleting || deleting.slips !== null) return;
    let current = true;
    void writes.countSlips(deleting.person).then((slips) => {
      if (current) setDeleting((d) => (d && d.person.id === deleting.person.id ? { ...d, slips } : d));
    });
    return () => {
      current = false;
    };
  }, [deletingId]);

  const pageIds = list.rows.map((p) => p.id);
  const chosenOnPage = pageIds.filter((id) => selected.has(id)).length;
  const headerState = chosenOnPage === 0 ? false : chosenOnPage === pageIds.length ? true : "indeterminate";
  const toggleAll = () =>
    setSelected((held) => {
      const next = new Set(held);
      if (chosenOnPage === pageIds.length) for (const id of pageIds) next.delete(id);
      else for (const id of pageIds) next.add(id);
      return next;
    });

  if (!list.loaded) return <AppLoadingScreen />;

  let body: React.ReactNode;
  if (list.rows.length === 0) {
    body = search ? (
      <EmptyState className="rounded-lg border bg-card py-12" title={T.noMatchTitle} description={T.noMatchText} />
    ) : (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.emptyTitle}
        description={T.emptyText}
        action={
          <Button onClick={() => setForm({ person: null })}>
            <Plus aria-hidden="true" />
            {T.add}
          </Button>
        }
      />
    );
  } else {
    body = (
      <>
        <PersonnelTable
          rows={list.rows}
          selected={selected}
          headerState={headerState}
          onToggleAll={toggleAll}
          currency={currency}
          actions={{
            toggle: (id) =>
              setSelected((held) => {
                const next = new Set(held);
                if (!next.delete(id)) next.add(id);
                return next;
              }),
            view: setViewing,
            archive: setArchiving,
            edit: (person) => setForm({ person }),
            remove: (person) => setDeleting({ person, slips: null }),
          }}
        />
        <DataTablePagination currentPage={page} setCurrentPage={setPage} totalItems={list.total} itemsPerPage={15} itemName={T.itemName} />
      </>
    );
  }

  const archivingActive = archiving?.isActive === 1;
  const slips = deleting?.slips ?? null;

  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <div className="relative min-w-64 flex-1">
          <Search className="pointer-events-none absolute start-2.5 top-2.5 size-4 text-muted-foreground" aria-hidden="true" />
          <Input
            className="ps-8"
            value={search}
            placeholder={T.search}
            aria-label={T.search}
            onChange={(e) => {
              setSearch(e.target.value);
              setPage(1);
            }}
          />
        </div>
        <div className="flex h-9 items-center gap-2 rounded-lg border bg-card px-4 text-sm shadow-xs" data-testid="personnel-count">
          <Users className="size-4 text-muted-foreground" aria-hidden="true" />
          <span className="font-bold">{toPersianNumber(list.total)}</span>
          <span>{T.people}</span>
        </div>
        <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} hasSelection={selected.size > 0} />
        <Button onClick={() => setForm({ person: null })}>
          <Plus aria-hidden="true" />
          {T.add}
        </Button>
      </div>
      {selected.size > 0 && (
        <div
          className="flex flex-wrap items-center gap-3 rounded-lg border bg-muted/40 px-3 py-2 text-sm"
          data-testid="personnel-selection"
        >
          <span>{T.selected(selected.size)}</span>
          <Button size="sm" variant="destructive" onClick={() => setBatch(true)}>
            {T.batchDelete(selected.size)}
          </Button>
          <Button size="sm" variant="outline" onClick={() => setSelected(new Set())}>
            {T.clearSelection}
          </Button>
        </div>
      )}
      {body}

      <PersonnelFormDialog
        open={form !== null}
        onOpenChange={(open) => !open && setForm(null)}
        person={form?.person ?? null}
        currency={currency}
        onSave={(values) => writes.save(values, form?.person ?? null)}
      />
      <PersonnelViewDialog person={viewing} currency={currency} onClose={() => setViewing(null)} />
      <PersonnelConfirmDialog
        testId="personnel-archive-dialog"
        open={archiving !== null}
        onClose={() => setArchiving(null)}
        title={archivingActive ? T.archiveTitle : T.restoreTitle}
        actionLabel={archivingActive ? T.archive : T.restore}
        busyLabel={archivingActive ? T.archiving : T.restoring}
        variant={archivingActive ? "warning" : "default"}
        onConfirm={async () => (archiving ? writes.setActive(archiving, !archivingActive) : true)}
      >
        <p>{archiving ? (archivingActive ? T.archiveText(archiving.name) : T.restoreText(archiving.name)) : ""}</p>
      </PersonnelConfirmDialog>
      <PersonnelConfirmDialog
        testId="personnel-delete-dialog"
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        title={T.remove}
        actionLabel={slips !== null && slips > 0 ? T.archiveThis : T.deleteAction}
        busyLabel={slips !== null && slips > 0 ? T.archiving : undefined}
        variant={slips !== null && slips > 0 ? "warning" : "destructive"}
        disabled={slips === null}
        onConfirm={async () => {
          if (!deleting || slips === null) return false;
          if (slips > 0) return writes.setActive(deleting.person, false);
          const answer = await writes.remove(deleting.person);
          if (answer === "has_slips") {
            setDeleting({ person: deleting.person, slips: Math.max(1, await writes.countSlips(deleting.person)) });
            return false;
          }
          return answer === "deleted";
        }}
      >
        {deleting && slips === null && <p>{T.counting}</p>}
        {deleting && slips !== null && slips > 0 && (
          <>
            <p className="font-medium text-foreground">{T.hasSlips(deleting.person.name, slips)}</p>
            <p>{T.hasSlipsText}</p>
          </>
        )}
        {deleting && slips === 0 && (
          <>
            <p>{T.deleteAsk(deleting.person.name)}</p>
            <p>{T.noUndo}</p>
          </>
        )}
      </PersonnelConfirmDialog>
      <ConfirmDialog
        open={batch}
        onOpenChange={setBatch}
        title={T.batchTitle}
        description={T.batchAsk(selected.size)}
        confirmText={DELETE_ALL_PHRASE}
        confirmLabel={T.batchConfirmLabel}
        showConfirmText={false}
        copyLabel={T.copyPhrase}
        actionLabel={T.deleteAction}
        cancelLabel={T.cancel}
        onConfirm={async () => {
          await writes.removeBatch([...selected]);
          setSelected(new Set());
        }}
      >
        <div className="grid gap-1 text-sm text-muted-foreground">
          <p>{T.batchNoUndo}</p>
          <p>{T.batchSlips}</p>
        </div>
      </ConfirmDialog>
    </div>
  );
}

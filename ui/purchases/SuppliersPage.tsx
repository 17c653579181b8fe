// "/dashboard/purchases/suppliers": the supplier directory, thirty a page read in SQL, with a
// selection kept across pages for the batch delete and the export.
import { Trash2, Truck, X } from "lucide-react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { Link } from "react-router";
import { DATA_UPDATED_EVENT, useSuppliers } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianNumber } from "../data/format";
import { pageSelectionState, togglePage, toggleRow, withoutIds } from "../documents/invoices/selection";
import { DataList, type DataListColumn, type ListLoader, usePagedList } from "../documents/list";
import { PartyPhonesCell } from "../documents/parties/PartyPhonesCell";
import { AddSupplierDialog } from "../documents/suppliers/AddSupplierDialog";
import { ExportTableMenu, type ExportScope, type PartyExportRow, partyExportColumns, useTableExport } from "../documents/tableExport";
import { Button } from "../shell/ui/Button";
import { Card, CardContent } from "../shell/ui/Card";
import { Checkbox } from "../shell/ui/Checkbox";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { SupplierBatchDeleteDialog } from "./suppliers/SupplierBatchDeleteDialog";
import { cellText, supplierAddress, supplierTypeOf } from "./suppliers/supplierAddresses";
import { SupplierRowActions } from "./suppliers/SupplierRowActions";
import { SUPPLIER_LIST_TEXTS as T, SUPPLIER_PAGE_SIZE } from "./suppliers/texts";

// Every supplier, for the exports.
const EXPORT_LIMIT = 100_000;

const asExportRows = (parties: readonly Party[]): PartyExportRow[] => parties.map((party) => ({ ...party }));

export function SuppliersPage() {
  const { getSuppliersPaginated, getSuppliersTotal, getSuppliers } = useSuppliers();
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [total, setTotal] = useState<number | null>(null);
  const [askBatch, setAskBatch] = useState(false);

  const load = useCallback<ListLoader<Party>>(
    async ({ page, pageSize, search }) => {
      try {
        const answer = await getSuppliersPaginated(page, pageSize, search);
        return { rows: answer.data, total: answer.totalCount };
      } catch (error) {
        console.error(T.loadFailed, error);
        throw error;
      }
    },
    [getSuppliersPaginated],
  );
  const list = usePagedList({ load, pageSize: SUPPLIER_PAGE_SIZE });
  const { reload, rows, query } = list;

  const totalSeq = useRef(0);
  const readTotal = useCallback(() => {
    const mine = ++totalSeq.current;
    getSuppliersTotal()
      .then((count) => {
        if (mine === totalSeq.current) setTotal(count);
      })
      .catch((error: unknown) => console.error(T.totalFailed, error));
  }, [getSuppliersTotal]);

  useEffect(() => {
    readTotal();
    const onUpdated = () => {
      reload();
      readTotal();
    };
    window.addEventListener(DATA_UPDATED_EVENT, onUpdated);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, onUpdated);
  }, [reload, readTotal]);

  const resolveRows = useCallback(
    async (scope: ExportScope): Promise<readonly PartyExportRow[]> => {
      const all = await getSuppliers(scope === "filtered" ? query.search.trim() : "", EXPORT_LIMIT);
      if (scope === "selected") return asExportRows(all.filter((party) => selection.has(party.id)));
      return asExportRows(all);
    },
    [selection, getSuppliers, query.search],
  );
  const exporter = useTableExport<PartyExportRow>({
    columns: partyExportColumns(T.name),
    sheetName: T.sheetName,
    filePrefix: T.filePrefix,
    resolveRows,
  });

  const pageIds = useMemo(() => rows.map((row) => row.id), [rows]);
  const headerState = pageSelectionState(selection, pageIds);

  const columns: DataListColumn<Party>[] = [
    {
      key: "select",
      className: "w-10",
      header: (
        <Checkbox
          aria-label={T.selectPage}
          checked={headerState}
          disabled={pageIds.length === 0}
          onCheckedChange={() => setSelection((current) => togglePage(current, pageIds))}
        />
      ),
      cell: (row) => (
        <Checkbox
          aria-label={T.selectRow(row.name)}
          checked={selection.has(row.id)}
          onCheckedChange={(checked) => setSelection((current) => toggleRow(current, row.id, checked === true))}
        />
      ),
    },
    {
      key: "name",
      header: T.name,
      cell: (row) => (
        <Link
          to={supplierAddress(row.id)}
          className="inline-flex items-center gap-1.5 font-medium text-primary hover:underline"
          data-testid="supplier-name"
        >
          <Truck aria-hidden="true" className="size-4" />
          {row.name}
        </Link>
      ),
    },
    { key: "type", header: T.type, cell: (row) => supplierTypeOf(row) },
    { key: "phone", header: T.phone, cell: (row) => <PartyPhonesCell party={row} /> },
    { key: "address", header: T.address, className: "max-w-64 whitespace-normal", cell: (row) => cellText(row.address) },
    { key: "nationalCode", header: T.nationalCode, cell: (row) => <bdi>{cellText(row.nationalCode)}</bdi> },
    {
      key: "actions",
      header: T.actions,
      cell: (row) => <SupplierRowActions supplier={row} onDeleted={() => setSelection((current) => withoutIds(current, [row.id]))} />,
    },
  ];

  const selectionBar =
    selection.size > 0 ? (
      <div className="flex flex-wrap items-center gap-2" data-testid="supplier-selection">
        <span className="text-sm font-medium">
          {toPersianNumber(selection.size)}
          {T.selected}
        </span>
        <Button variant="destructive" size="sm" onClick={() => setAskBatch(true)}>
          <Trash2 aria-hidden="true" />
          {T.batchButton(toPersianNumber(selection.size))}
        </Button>
        <Button variant="ghost" size="sm" onClick={() => setSelection(new Set())}>
          <X aria-hidden="true" />
          {T.clearSelection}
        </Button>
      </div>
    ) : null;

  const firstLoad = list.status === "loading" && rows.length === 0 && query.search === "";

  return (
    <div className="grid gap-4" data-testid="suppliers-page">
      <PageHeader title={T.title} description={T.subtitle} icon={<Truck aria-hidden="true" />} actions={<AddSupplierDialog />} />
      <Card className="py-3">
        <CardContent className="flex items-center gap-2 text-sm" data-testid="suppliers-total">
          <span className="text-lg font-bold">{toPersianNumber(total ?? 0)}</span>
          {T.supplierWord}
        </CardContent>
      </Card>
      <div className="flex justify-end">
        <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} hasSelection={selection.size > 0} />
      </div>
      {firstLoad ? (
        <div role="status" className="grid gap-2" aria-busy="true" aria-label={T.loading}>
          <Skeleton className="h-10 w-full" />
          <Skeleton className="h-64 w-full" />
        </div>
      ) : (
        <DataList
          list={list}
          columns={columns}
          rowKey={(row) => row.id}
          searchPlaceholder={T.searchHint}
          itemName={T.supplierWord}
          toolbar={selectionBar}
          noMatch={{ title: T.noMatch, description: T.noMatchHint }}
          empty={{ title: T.noSuppliers, description: T.noSuppliersHint, action: <AddSupplierDialog /> }}
        />
      )}
      <SupplierBatchDeleteDialog
        open={askBatch}
        onOpenChange={setAskBatch}
        ids={[...selection]}
        onDeleted={(ids) => setSelection((current) => withoutIds(current, ids))}
      />
    </div>
  );
}

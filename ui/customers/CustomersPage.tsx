// "/dashboard/customers": the customer directory, thirty a page read in SQL, with a selection
// kept across pages for the batch delete and the export.
import { Trash2, Users, X } from "lucide-react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { Link } from "react-router";
import { DATA_UPDATED_EVENT, useCustomers } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianNumber } from "../data/format";
import { AddCustomerDialog } from "../documents/AddCustomerDialog";
import { pageSelectionState, togglePage, toggleRow, withoutIds } from "../documents/invoices/selection";
import { DataList, type DataListColumn, type ListLoader, usePagedList } from "../documents/list";
import { PartyPhonesCell } from "../documents/parties/PartyPhonesCell";
import { ExportTableMenu, type ExportScope, type PartyExportRow, partyExportColumns, useTableExport } from "../documents/tableExport";
import { Button } from "../shell/ui/Button";
import { Checkbox } from "../shell/ui/Checkbox";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { CustomerBatchDeleteDialog } from "./directory/CustomerBatchDeleteDialog";
import { CustomerRowActions } from "./directory/CustomerRowActions";
import { cellText, customerAddress, partyTypeOf } from "./directory/customerRules";
import { BATCH_DELETE_TEXTS, CUSTOMER_PAGE_SIZE, DIRECTORY_TEXTS as T } from "./directory/texts";

// Every customer, for the "all" export.
const EXPORT_LIMIT = 100_000;

const asExportRows = (parties: readonly Party[]): PartyExportRow[] => parties.map((party) => ({ ...party }));

export function CustomersPage() {
  const { getCustomersPaginated, getCustomersTotal, getCustomers } = useCustomers();
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [total, setTotal] = useState<number | null>(null);
  const [askBatch, setAskBatch] = useState(false);
  // The rows met on any page, so the selected ones can be exported from whichever page.
  const seen = useRef(new Map<string, Party>());

  const load = useCallback<ListLoader<Party>>(
    async ({ page, pageSize, search }) => {
      const answer = await getCustomersPaginated(page, pageSize, search);
      return { rows: answer.data, total: answer.totalCount };
    },
    [getCustomersPaginated],
  );
  const list = usePagedList({ load, pageSize: CUSTOMER_PAGE_SIZE });
  const { reload, rows, query } = list;

  for (const row of rows) seen.current.set(row.id, row);

  const readTotal = useCallback(() => {
    void getCustomersTotal().then(setTotal);
  }, [getCustomersTotal]);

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
      if (scope === "selected") return asExportRows([...selection].flatMap((id) => seen.current.get(id) ?? []));
      if (scope === "filtered") return asExportRows((await getCustomersPaginated(1, EXPORT_LIMIT, query.search.trim())).data);
      return asExportRows(await getCustomers("", EXPORT_LIMIT));
    },
    [selection, getCustomersPaginated, getCustomers, query.search],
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
          aria-label={`${T.selectRow} ${row.name}`}
          checked={selection.has(row.id)}
          onCheckedChange={(checked) => setSelection((current) => toggleRow(current, row.id, checked === true))}
        />
      ),
    },
    {
      key: "name",
      header: T.name,
      cell: (row) => (
        <Link to={customerAddress(row.id)} className="font-medium text-primary hover:underline" data-testid="customer-name">
          {row.name}
        </Link>
      ),
    },
    { key: "type", header: T.type, cell: (row) => partyTypeOf(row) },
    { key: "phone", header: T.phone, cell: (row) => <PartyPhonesCell party={row} /> },
    { key: "address", header: T.address, className: "max-w-64 whitespace-normal", cell: (row) => cellText(row.address) },
    { key: "nationalCode", header: T.nationalCode, cell: (row) => <bdi>{cellText(row.nationalCode)}</bdi> },
    { key: "actions", header: T.actions, cell: (row) => <CustomerRowActions customer={row} /> },
  ];

  const selectionBar =
    selection.size > 0 ? (
      <div className="flex flex-wrap items-center gap-2" data-testid="customer-selection">
        <span className="text-sm font-medium">{T.selected(selection.size)}</span>
        <Button variant="ghost" size="sm" onClick={() => setSelection(new Set())}>
          <X aria-hidden="true" />
          {T.clearSelection}
        </Button>
        <Button variant="destructive" size="sm" onClick={() => setAskBatch(true)}>
          <Trash2 aria-hidden="true" />
          {BATCH_DELETE_TEXTS.button(selection.size)}
        </Button>
      </div>
    ) : null;

  const firstLoad = list.status === "loading" && rows.length === 0 && query.search === "";

  return (
    <div className="grid gap-4" data-testid="customers-page">
      <PageHeader
        title={T.title}
        description={T.subtitle}
        icon={<Users aria-hidden="true" />}
        titleExtra={
          total !== null && (
            <span className="rounded-full bg-muted px-2.5 py-0.5 text-sm font-normal text-muted-foreground" data-testid="customers-total">
              {toPersianNumber(total)} {T.customerWord}
            </span>
          )
        }
        actions={
          <>
            <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} hasSelection={selection.size > 0} />
            <AddCustomerDialog />
          </>
        }
      />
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
          itemName={T.customerWord}
          toolbar={selectionBar}
          noMatch={{ title: T.noMatch, description: T.noMatchHint }}
          empty={{
            title: T.noCustomers,
            description: T.noCustomersHint,
            action: <AddCustomerDialog triggerSize="lg" />,
          }}
        />
      )}
      <CustomerBatchDeleteDialog
        open={askBatch}
        onOpenChange={setAskBatch}
        ids={[...selection]}
        onDeleted={(ids) => setSelection((current) => withoutIds(current, ids))}
      />
    </div>
  );
}

// The table of the purchase lists: one page of purchases with their status and row actions,
// sortable headers and a selection that is kept across pages for a batch delete.
import { Eye, Pencil, Printer, Trash2, X } from "lucide-react";
import { useMemo, useState } from "react";
import { Link } from "react-router";
import { formatCurrency, toPersianNumber } from "../../data/format";
import type { Purchase, PurchaseSortKey } from "../../data/purchases";
import { RowActionButton } from "../../documents/invoices/RowActionButton";
import { pageSelectionState, togglePage, toggleRow, withoutIds } from "../../documents/invoices/selection";
import { SortHead, type TableSort } from "../../documents/invoices/SortHead";
import { Badge, type BadgeVariant } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { cn } from "../../shell/ui/cn";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { ClosePurchaseDialog } from "../purchaseDetail/ClosePurchaseDialog";
import { DeletePurchaseDialog } from "../purchaseDetail/DeletePurchaseDialog";
import { PurchasePaymentDialog } from "../purchaseDetail/PurchasePaymentDialog";
import { purchaseRowStatus } from "./listSort";
import { PurchaseBatchDeleteDialog } from "./PurchaseBatchDeleteDialog";
import { PURCHASE_BATCH_TEXTS as B, PURCHASE_TABLE_TEXTS as T } from "./texts";

export interface PurchaseTableProps {
  rows: readonly Purchase[];
  handleSort: (key: PurchaseSortKey) => void;
  handleView: (purchase: Purchase) => void;
  handleEdit: (purchase: Purchase) => void;
  handlePrint: (purchase: Purchase) => void;
  /** False hides the supplier column (a supplier's own page). */
  withName?: boolean;
  sort?: TableSort | null;
}

const STATUS_LOOK: Record<ReturnType<typeof purchaseRowStatus>, { text: string; variant: BadgeVariant }> = {
  paid: { text: T.paid, variant: "success" },
  partial: { text: T.partial, variant: "partial" },
  waiting: { text: T.waiting, variant: "destructive" },
};

function supplierOf(purchase: Purchase): { id: string; name: string } {
  const supplier = (purchase.supplier ?? {}) as { id?: unknown; name?: unknown };
  const id = typeof supplier.id === "string" && supplier.id !== "" ? supplier.id : (purchase.supplierId ?? "");
  return { id, name: typeof supplier.name === "string" ? supplier.name : "" };
}

export function PurchaseTable({ rows, handleSort, handleView, handleEdit, handlePrint, withName = true, sort = null }: PurchaseTableProps) {
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [askBatch, setAskBatch] = useState(false);
  const pageIds = useMemo(() => rows.map((purchase) => purchase.id), [rows]);
  const headerState = pageSelectionState(selection, pageIds);

  return (
    <div className="grid gap-3">
      {selection.size > 0 && (
        <div
          className="flex flex-wrap items-center justify-between gap-2 rounded-lg border border-primary/30 bg-primary/10 px-4 py-2"
          data-testid="selection-bar"
        >
          <p className="text-sm font-medium">
            {toPersianNumber(selection.size)}
            {B.selected}
          </p>
          <div className="flex items-center gap-2">
            <Button variant="destructive" size="sm" onClick={() => setAskBatch(true)}>
              <Trash2 aria-hidden="true" />
              {B.batchDelete(toPersianNumber(selection.size))}
            </Button>
            <Button variant="outline" size="sm" onClick={() => setSelection(new Set())}>
              <X aria-hidden="true" />
              {B.clear}
            </Button>
          </div>
        </div>
      )}
      <Table data-testid="purchase-table" className="[&_td]:px-2 [&_th]:px-2">
        <TableHeader>
          <TableRow>
            <TableHead className="w-10">
              <Checkbox
                aria-label={T.selectPage}
                checked={headerState}
                disabled={pageIds.length === 0}
                onCheckedChange={() => setSelection((current) => togglePage(current, pageIds))}
              />
            </TableHead>
            <SortHead<PurchaseSortKey> label={T.number} sortKey="purchaseNumber" sort={sort} onSort={handleSort} />
            <SortHead<PurchaseSortKey> label={T.date} sortKey="date" sort={sort} onSort={handleSort} />
            {withName && <TableHead>{T.supplier}</TableHead>}
            <SortHead<PurchaseSortKey> label={T.amount} sortKey="total" sort={sort} onSort={handleSort} />
            <SortHead<PurchaseSortKey> label={T.debt} sortKey="debt" sort={sort} onSort={handleSort} />
            <TableHead>{T.status}</TableHead>
            <TableHead>{T.actions}</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {rows.map((purchase, index) => {
            const selected = selection.has(purchase.id);
            const status = STATUS_LOOK[purchaseRowStatus(purchase)];
            const supplier = supplierOf(purchase);
            const debt = Number(purchase.calculations?.debt) || 0;
            const closed = purchase.isClose === true;
            const number = toPersianNumber(purchase.purchaseNumber ?? "");
            return (
              <TableRow
                key={purchase.id}
                data-testid="purchase-row"
                data-state={selected ? "selected" : undefined}
                className={cn(index % 2 === 1 && "bg-muted/25", selected && "bg-primary/10")}
              >
                <TableCell>
                  <Checkbox
                    aria-label={T.selectRow(number)}
                    checked={selected}
                    onCheckedChange={(checked) => setSelection((current) => toggleRow(current, purchase.id, checked === true))}
                  />
                </TableCell>
                <TableCell className="font-medium [overflow-wrap:anywhere]" data-testid="purchase-number">
                  <Link className="hover:underline" to={`/dashboard/purchases/preview?id=${encodeURIComponent(purchase.id)}`}>
                    <bdi>{number}</bdi>
                  </Link>
                </TableCell>
                <TableCell className="whitespace-nowrap">{toPersianNumber(purchase.issueDate || purchase.date || "")}</TableCell>
                {withName && (
                  <TableCell className="min-w-24 [overflow-wrap:anywhere]">
                    {supplier.id ? (
                      <Link
                        className="hover:underline"
                        to={`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(supplier.id)}`}
                      >
                        {supplier.name || T.noName}
                      </Link>
                    ) : (
                      supplier.name || T.noName
                    )}
                  </TableCell>
                )}
                <TableCell className="tabular-nums">
                  {formatCurrency(purchase.calculations?.total ?? 0, purchase.currency ?? undefined)}
                </TableCell>
                <TableCell className="tabular-nums" data-testid="purchase-debt">
                  {debt > 0 ? <span className="text-destructive">{formatCurrency(debt, purchase.currency ?? undefined)}</span> : T.settled}
                </TableCell>
                <TableCell>
                  <Badge variant={status.variant} data-testid="purchase-badge">
                    {status.text}
                  </Badge>
                </TableCell>
                <TableCell>
                  <div className="grid w-max grid-cols-3 items-center gap-0.5">
                    <RowActionButton icon={Eye} label={T.view} onClick={() => handleView(purchase)} />
                    <RowActionButton
                      icon={Pencil}
                      label={T.edit}
                      hint={closed ? T.closedNotEditable : undefined}
                      disabled={closed}
                      onClick={() => handleEdit(purchase)}
                    />
                    <RowActionButton icon={Printer} label={T.print} onClick={() => handlePrint(purchase)} />
                    <PurchasePaymentDialog purchase={purchase} size="sm" />
                    <ClosePurchaseDialog purchase={purchase} size="sm" />
                    <DeletePurchaseDialog
                      purchase={purchase}
                      size="sm"
                      onSuccess={() => setSelection((current) => withoutIds(current, [purchase.id]))}
                    />
                  </div>
                </TableCell>
              </TableRow>
            );
          })}
        </TableBody>
      </Table>
      <PurchaseBatchDeleteDialog
        open={askBatch}
        onOpenChange={setAskBatch}
        ids={[...selection]}
        onDeleted={(ids) => setSelection((current) => withoutIds(current, ids))}
      />
    </div>
  );
}

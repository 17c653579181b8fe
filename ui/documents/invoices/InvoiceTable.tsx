// The table of the invoice lists: one page of invoices with their status and row actions,
// sortable headers and a selection that is kept across pages for a batch delete.
import { Eye, Pencil, Printer, Trash2, X } from "lucide-react";
import { useMemo, useState } from "react";
import { Link } from "react-router";
import { formatCurrency, toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { Badge, type BadgeVariant } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { cn } from "../../shell/ui/cn";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { PaymentDialog } from "../payments/PaymentDialog";
import { BatchDeleteDialog } from "./BatchDeleteDialog";
import { CloseInvoiceDialog } from "./CloseInvoiceDialog";
import { CopyInvoiceDialog } from "./CopyInvoiceDialog";
import { DeleteInvoiceDialog } from "./DeleteInvoiceDialog";
import { invoiceBadge, rowEdge, type BadgeTone } from "./invoiceStatus";
import { RowActionButton } from "./RowActionButton";
import { pageSelectionState, togglePage, toggleRow, withoutIds } from "./selection";
import { ShareInvoiceDialog } from "./ShareInvoiceDialog";
import { SortHead, type TableSort } from "./SortHead";
import { SELECTION_TEXTS, TABLE_TEXTS as T } from "./texts";

export type InvoiceSortKey = "invoiceNumber" | "date" | "total" | "debt";

export interface InvoiceTableProps {
  paginatedInvoices: readonly Invoice[];
  handleSort: (key: InvoiceSortKey) => void;
  handleViewInvoice: (invoice: Invoice) => void;
  handleEditInvoice: (invoice: Invoice) => void;
  handlePrintInvoice: (invoice: Invoice) => void;
  /** False hides the customer column (a customer's own page). */
  withName?: boolean;
  /** The sort in effect, for the headers' arrows. */
  sort?: TableSort | null;
}

const BADGE_LOOK: Record<BadgeTone, BadgeVariant> = {
  instalmentDone: "success",
  instalment: "default",
  paid: "success",
  cheque: "warning",
  partial: "partial",
  waiting: "destructive",
};

const EDGE_LOOK = { instalment: "border-s-primary", cheque: "border-s-warning", none: "border-s-transparent" } as const;

function customerOf(invoice: Invoice): { id: string; name: string } {
  const customer = (invoice.customer ?? {}) as { id?: unknown; name?: unknown };
  return { id: typeof customer.id === "string" ? customer.id : "", name: typeof customer.name === "string" ? customer.name : "" };
}

export function InvoiceTable({
  paginatedInvoices,
  handleSort,
  handleViewInvoice,
  handleEditInvoice,
  handlePrintInvoice,
  withName = true,
  sort = null,
}: InvoiceTableProps) {
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [askBatch, setAskBatch] = useState(false);
  const pageIds = useMemo(() => paginatedInvoices.map((invoice) => invoice.id), [paginatedInvoices]);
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
            {SELECTION_TEXTS.selected}
          </p>
          <div className="flex items-center gap-2">
            <Button variant="destructive" size="sm" onClick={() => setAskBatch(true)}>
              <Trash2 aria-hidden="true" />
              {SELECTION_TEXTS.batchDelete(toPersianNumber(selection.size))}
            </Button>
            <Button variant="outline" size="sm" onClick={() => setSelection(new Set())}>
              <X aria-hidden="true" />
              {SELECTION_TEXTS.clear}
            </Button>
          </div>
        </div>
      )}
      <Table data-testid="invoice-table" className="[&_td]:px-2 [&_th]:px-2">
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
            <SortHead label={T.number} sortKey="invoiceNumber" sort={sort} onSort={handleSort} />
            <SortHead label={T.date} sortKey="date" sort={sort} onSort={handleSort} />
            {withName && <TableHead>{T.customer}</TableHead>}
            <SortHead label={T.amount} sortKey="total" sort={sort} onSort={handleSort} />
            <SortHead label={T.debt} sortKey="debt" sort={sort} onSort={handleSort} />
            <TableHead>{T.status}</TableHead>
            <TableHead>{T.actions}</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {paginatedInvoices.map((invoice, index) => {
            const selected = selection.has(invoice.id);
            const badge = invoiceBadge(invoice);
            const customer = customerOf(invoice);
            const debt = Number(invoice.calculations?.debt) || 0;
            const instalment = invoice.isInstallment === true;
            const closed = invoice.isClose === true;
            const number = toPersianNumber(invoice.invoiceNumber ?? "");
            return (
              <TableRow
                key={invoice.id}
                data-testid="invoice-row"
                data-state={selected ? "selected" : undefined}
                data-edge={rowEdge(invoice)}
                className={cn("border-s-4", EDGE_LOOK[rowEdge(invoice)], index % 2 === 1 && "bg-muted/25", selected && "bg-primary/10")}
              >
                <TableCell>
                  <Checkbox
                    aria-label={T.selectRow(number)}
                    checked={selected}
                    onCheckedChange={(checked) => setSelection((current) => toggleRow(current, invoice.id, checked === true))}
                  />
                </TableCell>
                <TableCell className="font-medium [overflow-wrap:anywhere]">
                  <Link className="hover:underline" to={`/dashboard/invoices/preview?id=${encodeURIComponent(invoice.id)}`}>
                    <bdi>{number}</bdi>
                  </Link>
                </TableCell>
                <TableCell className="whitespace-nowrap">{toPersianNumber(invoice.issueDate || invoice.date || "")}</TableCell>
                {withName && (
                  <TableCell className="min-w-24 [overflow-wrap:anywhere]">
                    {customer.id ? (
                      <Link className="hover:underline" to={`/dashboard/customers/customer?id=${encodeURIComponent(customer.id)}`}>
                        {customer.name || T.noName}
                      </Link>
                    ) : (
                      customer.name || T.noName
                    )}
                  </TableCell>
                )}
                <TableCell className="tabular-nums">{formatCurrency(invoice.calculations?.total ?? 0, invoice.currency)}</TableCell>
                <TableCell className="tabular-nums" data-testid="invoice-debt">
                  {debt > 0 ? <span className="text-destructive">{formatCurrency(debt, invoice.currency)}</span> : T.settled}
                </TableCell>
                <TableCell>
                  <Badge variant={BADGE_LOOK[badge.tone]} data-testid="invoice-badge">
                    {badge.text}
                  </Badge>
                </TableCell>
                <TableCell>
                  {/* Two rows of four: every action stays in view beside the sidebar. */}
                  <div className="grid w-max grid-cols-4 items-center justify-items-center gap-0.5">
                    <RowActionButton icon={Eye} label={T.view} onClick={() => handleViewInvoice(invoice)} />
                    <RowActionButton
                      icon={Pencil}
                      label={T.edit}
                      hint={instalment ? T.instalmentNotEditable : closed ? T.closedNotEditable : undefined}
                      disabled={closed}
                      onClick={() => {
                        if (!instalment) handleEditInvoice(invoice);
                      }}
                    />
                    <PaymentDialog invoice={invoice} size="sm" />
                    <RowActionButton icon={Printer} label={T.print} onClick={() => handlePrintInvoice(invoice)} />
                    <ShareInvoiceDialog invoice={invoice} size="sm" />
                    <CopyInvoiceDialog invoice={invoice} size="sm" />
                    <CloseInvoiceDialog invoice={invoice} size="sm" />
                    <DeleteInvoiceDialog
                      invoice={invoice}
                      size="sm"
                      onSuccess={() => setSelection((current) => withoutIds(current, [invoice.id]))}
                    />
                  </div>
                </TableCell>
              </TableRow>
            );
          })}
        </TableBody>
      </Table>
      <BatchDeleteDialog
        open={askBatch}
        onOpenChange={setAskBatch}
        ids={[...selection]}
        onDeleted={(ids) => setSelection((current) => withoutIds(current, ids))}
      />
    </div>
  );
}

// The cheques received on sales, with their due status; a pending cheque can be collected
// here, a cheque the register holds as bounced cannot (that would credit the customer).
import { AlertTriangle, BadgeCheck, Eye, UserRound } from "lucide-react";
import { Link } from "react-router";
import { formatCurrency, toPersianDigits, toPersianNumber } from "../../data/format";
import type { InvoiceChequeView } from "../../data/cheques";
import { DataTablePagination } from "../../documents/DataTablePagination";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { Tooltip } from "../../shell/ui/Tooltip";
import { customerAddress } from "../directory/customerRules";
import { CUSTOMER_PAGE_SIZE } from "../directory/texts";
import { DUE_BADGES, dueStatus, type DueStatus } from "./dueStatus";
import { BADGE_LOOK, invoiceAddress, ROW_TINT } from "./InstalmentsTable";
import { BALANCES_TEXTS as T } from "./texts";
import type { PagedRead } from "../../documents/balances/usePagedRead";

export type ChequeFilter = "all" | "pending" | "collected";

/** The status a cheque row shows: the register's bounced state wins over the due dates. */
export function chequeStatus(cheque: InvoiceChequeView, bounced: boolean, today: string): DueStatus {
  if (cheque.isSubmitted) return "collected";
  if (bounced) return "bounced";
  return dueStatus(cheque.dueDate || cheque.cheque?.dueDate, today);
}

const EMPTY_TEXT: Record<ChequeFilter, string> = {
  pending: T.noPendingCheques,
  collected: T.noCollectedCheques,
  all: T.noChequesAtAll,
};

export interface ChequesTableProps {
  list: PagedRead<InvoiceChequeView>;
  filter: ChequeFilter;
  onFilter: (filter: ChequeFilter) => void;
  today: string;
  /** Keys (`chequeKey`) of the page's cheques that the register holds as bounced. */
  bounced: ReadonlySet<string>;
  onCollect: (cheque: InvoiceChequeView) => void;
}

/** One key per receivable cheque: the sale and the payment, or the instalment group. */
export const chequeKey = (cheque: Pick<InvoiceChequeView, "invoiceId" | "id" | "installmentId">) =>
  `${cheque.invoiceId}|${cheque.installmentId || cheque.id}`;

export function ChequesTable({ list, filter, onFilter, today, bounced, onCollect }: ChequesTableProps) {
  const statuses = list.rows.map((cheque) => chequeStatus(cheque, bounced.has(chequeKey(cheque)), today));
  const pending = list.rows.filter((c) => !c.isSubmitted).length;
  const overdue = statuses.filter((s) => s === "overdue").length;
  return (
    <div className="grid gap-2" data-testid="balances-cheques">
      <div className="flex flex-wrap items-center justify-between gap-2 text-sm">
        <p className="flex flex-wrap gap-2" data-testid="cheque-counts">
          <strong>
            {toPersianNumber(list.total)}
            {T.chequeCount}
          </strong>
          <span className="text-warning">{T.pendingCount(toPersianNumber(pending))}</span>
          <span className="text-destructive">{T.overdueCount(toPersianNumber(overdue))}</span>
        </p>
        <Select value={filter} onValueChange={(value) => onFilter(value as ChequeFilter)} dir="rtl">
          <SelectTrigger className="w-44" aria-label={T.status}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            <SelectItem value="all">{T.filterAll}</SelectItem>
            <SelectItem value="pending">{T.filterPending}</SelectItem>
            <SelectItem value="collected">{T.filterCollected}</SelectItem>
          </SelectContent>
        </Select>
      </div>
      <Table>
        <TableHeader>
          <TableRow>
            <TableHead>{T.invoiceNumber}</TableHead>
            <TableHead>{T.chequeNumber}</TableHead>
            <TableHead>{T.customer}</TableHead>
            <TableHead>{T.payee}</TableHead>
            <TableHead>{T.bank}</TableHead>
            <TableHead>{T.dueDate}</TableHead>
            <TableHead>{T.amount}</TableHead>
            <TableHead>{T.status}</TableHead>
            <TableHead>{T.actions}</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {list.rows.length === 0 ? (
            <TableEmpty colSpan={9} title={T.noCheques} description={EMPTY_TEXT[filter]} />
          ) : (
            list.rows.map((cheque, index) => {
              const status = statuses[index]!;
              const due = cheque.dueDate || cheque.cheque?.dueDate || "";
              const payer = cheque.payerName || cheque.cheque?.payerName || "";
              return (
                <TableRow
                  key={`${chequeKey(cheque)}-${cheque.number}-${cheque.dueDate}`}
                  data-testid="cheque-row"
                  data-status={status}
                  className={ROW_TINT[status]}
                >
                  <TableCell>{toPersianDigits(cheque.invoiceNumber)}</TableCell>
                  <TableCell>{cheque.number ? toPersianDigits(cheque.number) : "—"}</TableCell>
                  <TableCell>
                    <div className="grid">
                      <span className="font-medium">{cheque.customerName}</span>
                      {cheque.customerPhone && (
                        <bdi dir="ltr" className="text-xs text-muted-foreground">
                          {toPersianDigits(cheque.customerPhone)}
                        </bdi>
                      )}
                      {payer && <span className="text-xs text-muted-foreground">{T.chequeOwner(payer)}</span>}
                    </div>
                  </TableCell>
                  <TableCell>{cheque.payeeName || "-"}</TableCell>
                  <TableCell>{cheque.bankName || "—"}</TableCell>
                  <TableCell className={cn(status === "overdue" && "font-bold text-destructive", status === "upcoming" && "text-warning")}>
                    <span className="inline-flex items-center gap-1">
                      {status === "overdue" && <AlertTriangle className="size-4" aria-hidden="true" />}
                      {due ? toPersianDigits(due) : "—"}
                    </span>
                  </TableCell>
                  <TableCell>{formatCurrency(cheque.amount, cheque.currency || "IRT")}</TableCell>
                  <TableCell>
                    <Badge variant={BADGE_LOOK[status]} data-testid="due-badge">
                      {DUE_BADGES[status]}
                    </Badge>
                  </TableCell>
                  <TableCell>
                    <div className="flex items-center gap-0.5">
                      {cheque.isSubmitted ? (
                        <Button size="sm" variant="outline" disabled>
                          <BadgeCheck aria-hidden="true" />
                          {T.collected}
                        </Button>
                      ) : status === "bounced" ? (
                        <Tooltip content={T.bouncedHint}>
                          <span className="inline-flex" tabIndex={-1}>
                            <Button size="sm" variant="outline" disabled aria-description={T.bouncedHint}>
                              {T.collect}
                            </Button>
                          </span>
                        </Tooltip>
                      ) : (
                        <Button size="sm" variant="outline" onClick={() => onCollect(cheque)}>
                          {T.collect}
                        </Button>
                      )}
                      <Tooltip content={T.viewInvoice}>
                        <Button asChild variant="ghost" size="icon-sm">
                          <Link to={invoiceAddress(cheque.invoiceId)} aria-label={T.viewInvoice}>
                            <Eye aria-hidden="true" />
                          </Link>
                        </Button>
                      </Tooltip>
                      {cheque.customerId && (
                        <Tooltip content={T.viewCustomer}>
                          <Button asChild variant="ghost" size="icon-sm">
                            <Link to={customerAddress(cheque.customerId)} aria-label={T.viewCustomer}>
                              <UserRound aria-hidden="true" />
                            </Link>
                          </Button>
                        </Tooltip>
                      )}
                    </div>
                  </TableCell>
                </TableRow>
              );
            })
          )}
        </TableBody>
      </Table>
      <DataTablePagination
        currentPage={list.page}
        setCurrentPage={list.setPage}
        totalItems={list.total}
        itemsPerPage={CUSTOMER_PAGE_SIZE}
        itemName={T.chequeWord}
      />
    </div>
  );
}

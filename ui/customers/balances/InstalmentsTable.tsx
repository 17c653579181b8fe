// The unpaid instalments of every instalment sale, with their due status; paying one opens the
// instalment payment dialog for its sale.
import { AlertTriangle, Eye, HandCoins, UserRound } from "lucide-react";
import { Link } from "react-router";
import { formatCurrency, toPersianDigits, toPersianNumber } from "../../data/format";
import type { UnpaidInstallment } from "../../data/instalments";
import { DataTablePagination } from "../../documents/DataTablePagination";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { Tooltip } from "../../shell/ui/Tooltip";
import { customerAddress } from "../directory/customerRules";
import { CUSTOMER_PAGE_SIZE } from "../directory/texts";
import { DUE_BADGES, dueStatus, type DueStatus } from "./dueStatus";
import { BALANCES_TEXTS as T } from "./texts";
import type { PagedRead } from "../../documents/balances/usePagedRead";

export const BADGE_LOOK = {
  collected: "success",
  overdue: "destructive",
  upcoming: "warning",
  pending: "secondary",
  bounced: "destructive",
} as const;
export const ROW_TINT: Partial<Record<DueStatus, string>> = { overdue: "bg-destructive/5", upcoming: "bg-warning/10" };

export const invoiceAddress = (id: string) => `/dashboard/invoices/preview?id=${encodeURIComponent(id)}`;

export function InstalmentsTable({
  list,
  today,
  onPay,
}: {
  list: PagedRead<UnpaidInstallment>;
  today: string;
  onPay: (instalment: UnpaidInstallment) => void;
}) {
  return (
    <div className="grid gap-2" data-testid="balances-instalments">
      <Table>
        <TableHeader>
          <TableRow>
            <TableHead>{T.instalment}</TableHead>
            <TableHead>{T.customer}</TableHead>
            <TableHead>{T.invoiceNumber}</TableHead>
            <TableHead>{T.dueDate}</TableHead>
            <TableHead>{T.instalmentAmount}</TableHead>
            <TableHead>{T.status}</TableHead>
            <TableHead>{T.actions}</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {list.rows.length === 0 ? (
            <TableEmpty colSpan={7} title={T.noInstalments} description={T.allSettled} />
          ) : (
            list.rows.map((row) => {
              const status = dueStatus(row.dueDate, today);
              return (
                <TableRow key={`${row.invoiceId}-${row.id}`} data-testid="instalment-row" data-status={status} className={ROW_TINT[status]}>
                  <TableCell>{toPersianNumber(row.number)}</TableCell>
                  <TableCell>
                    <div className="grid">
                      <span className="font-medium">{row.customerName}</span>
                      {row.customerPhone && (
                        <bdi dir="ltr" className="text-xs text-muted-foreground">
                          {toPersianDigits(row.customerPhone)}
                        </bdi>
                      )}
                    </div>
                  </TableCell>
                  <TableCell>{toPersianDigits(row.invoiceNumber)}</TableCell>
                  <TableCell
                    className={cn(status === "overdue" && "font-bold text-destructive", status === "upcoming" && "text-warning")}
                    data-testid="instalment-due"
                  >
                    <span className="inline-flex items-center gap-1">
                      {status === "overdue" && <AlertTriangle className="size-4" aria-hidden="true" />}
                      {row.dueDate ? toPersianDigits(row.dueDate) : "—"}
                    </span>
                  </TableCell>
                  <TableCell>{formatCurrency(row.remaining, row.currency || "IRT")}</TableCell>
                  <TableCell>
                    <Badge variant={BADGE_LOOK[status]} data-testid="due-badge">
                      {DUE_BADGES[status]}
                    </Badge>
                  </TableCell>
                  <TableCell>
                    <div className="flex items-center gap-0.5">
                      <Button size="sm" variant="outline" onClick={() => onPay(row)}>
                        <HandCoins aria-hidden="true" />
                        {T.payInstalment}
                      </Button>
                      <Tooltip content={T.viewInvoice}>
                        <Button asChild variant="ghost" size="icon-sm">
                          <Link to={invoiceAddress(row.invoiceId)} aria-label={T.viewInvoice}>
                            <Eye aria-hidden="true" />
                          </Link>
                        </Button>
                      </Tooltip>
                      {row.customerId && (
                        <Tooltip content={T.viewCustomer}>
                          <Button asChild variant="ghost" size="icon-sm">
                            <Link to={customerAddress(row.customerId)} aria-label={T.viewCustomer}>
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
        itemName={T.instalmentWord}
      />
    </div>
  );
}

// The due dates of the month and pending tabs: one row per due date with what is paid, the
// cheques still pending, its status, and the pay and history buttons.
import { CreditCard, History } from "lucide-react";
import { formatCurrency } from "../../data/format/currency";
import { Button } from "../../shell/ui/Button";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import type { ShownOccurrence } from "./expenseLists";
import { OccurrenceStatusBadge } from "./OccurrenceStatusBadge";
import { EXPENSE_TEXTS as T } from "./texts";

export interface OccurrenceTableProps {
  occurrences: readonly ShownOccurrence[];
  empty: string;
  onPay: (occurrence: ShownOccurrence) => void;
  onHistory: (expenseId: string) => void;
  testId: string;
}

export function OccurrenceTable({ occurrences, empty, onPay, onHistory, testId }: OccurrenceTableProps) {
  return (
    <Table data-testid={testId}>
      <TableHeader>
        <TableRow>
          <TableHead>{T.colExpense}</TableHead>
          <TableHead>{T.colDue}</TableHead>
          <TableHead>{T.colAmount}</TableHead>
          <TableHead>{T.colPaid}</TableHead>
          <TableHead>{T.colStatus}</TableHead>
          <TableHead>{T.colActions}</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {occurrences.length === 0 ? (
          <TableEmpty colSpan={6} title={empty} />
        ) : (
          occurrences.map((o) => (
            <TableRow key={o.key} data-testid="occurrence-row" data-key={o.key}>
              <TableCell>
                <div className="font-medium">{o.title}</div>
                {o.category && <div className="text-xs text-muted-foreground">{o.category}</div>}
              </TableCell>
              <TableCell className="tabular-nums">{o.dueDate}</TableCell>
              <TableCell className="whitespace-nowrap">{formatCurrency(o.amount, o.currency)}</TableCell>
              <TableCell className="whitespace-nowrap" data-testid="occurrence-paid">
                <div>{formatCurrency(o.paidAmount, o.currency)}</div>
                {o.pendingChequeAmount > 0 && (
                  <div className="text-xs text-warning">{T.chequeInFlow(formatCurrency(o.pendingChequeAmount, o.currency))}</div>
                )}
              </TableCell>
              <TableCell>
                <OccurrenceStatusBadge status={o.status} />
              </TableCell>
              <TableCell>
                <div className="flex gap-1">
                  <Button
                    size="icon-sm"
                    variant="ghost"
                    disabled={o.isPaid}
                    title={o.isPaid ? T.occurrencePaid : T.pay}
                    aria-label={o.isPaid ? T.occurrencePaid : T.pay}
                    onClick={() => onPay(o)}
                  >
                    <CreditCard aria-hidden="true" />
                  </Button>
                  <Button
                    size="icon-sm"
                    variant="ghost"
                    title={T.showHistory}
                    aria-label={T.showHistory}
                    onClick={() => onHistory(o.expenseId)}
                  >
                    <History aria-hidden="true" />
                  </Button>
                </div>
              </TableCell>
            </TableRow>
          ))
        )}
      </TableBody>
    </Table>
  );
}

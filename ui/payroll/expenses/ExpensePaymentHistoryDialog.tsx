// Every payment of one expense, newest first, whether or not the schedule still produces its
// due date, with collecting a pending cheque and deleting a payment.
import { BadgeCheck, Trash2 } from "lucide-react";
import { useState } from "react";
import {
  EXPENSE_METHOD_LABELS,
  type Expense,
  type ExpenseMethod,
  type ExpensePayment,
  isExpensePaymentCounted,
  sumCountedExpensePayments,
  sumPendingExpenseCheques,
} from "../../data/expenses";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { EXPENSE_TEXTS } from "./texts";
import type { ChequeActions } from "./useChequeActions";

const T = EXPENSE_TEXTS.history;

export interface ExpensePaymentHistoryDialogProps {
  expense: Expense | null;
  payments: readonly ExpensePayment[];
  onClose: () => void;
  cheques: ChequeActions;
}

const sortText = (p: ExpensePayment): string => p.paymentDate || p.createdAt || "";

export function expenseHistory(expenseId: string, payments: readonly ExpensePayment[]): ExpensePayment[] {
  return payments
    .filter((p) => p.expenseId === expenseId)
    .sort((a, b) => (sortText(a) < sortText(b) ? 1 : sortText(a) > sortText(b) ? -1 : 0));
}

const isCheque = (p: ExpensePayment): boolean => p.method === "cheque" && Boolean(p.chequeId);

export function ExpensePaymentHistoryDialog({ expense, payments, onClose, cheques }: ExpensePaymentHistoryDialogProps) {
  const [acting, setActing] = useState(false);
  const own = expense ? expenseHistory(expense.id, payments) : [];
  const currency = expense?.currency ?? "IRT";
  const counted = sumCountedExpensePayments(own);
  const pending = sumPendingExpenseCheques(own);
  const title = expense?.title || T.untitled;
  const act = async (run: () => Promise<void>) => {
    setActing(true);
    try {
      await run();
    } finally {
      setActing(false);
    }
  };

  return (
    <Dialog open={expense !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-4xl overflow-y-auto" data-testid="expense-history-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>
            {T.describe(title, formatCurrency(counted, currency))}
            {pending > 0 && T.pendingPart(formatCurrency(pending, currency))}
          </DialogDescription>
        </DialogHeader>
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>{T.colPaymentDate}</TableHead>
              <TableHead>{T.colDue}</TableHead>
              <TableHead>{T.colAmount}</TableHead>
              <TableHead>{T.colMethod}</TableHead>
              <TableHead>{T.colNumber}</TableHead>
              <TableHead>{T.colChequeState}</TableHead>
              <TableHead>{T.colNote}</TableHead>
              <TableHead>{EXPENSE_TEXTS.colActions}</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {own.length === 0 ? (
              <TableEmpty colSpan={8} title={T.empty} />
            ) : (
              own.map((p) => {
                const cheque = isCheque(p);
                const collected = cheque && isExpensePaymentCounted(p);
                return (
                  <TableRow key={p.id} data-testid="history-row">
                    <TableCell className="tabular-nums">{p.paymentDate || EXPENSE_TEXTS.none}</TableCell>
                    <TableCell className="tabular-nums">{p.dueDate || EXPENSE_TEXTS.none}</TableCell>
                    <TableCell className="whitespace-nowrap">{formatCurrency(p.amount, p.currency)}</TableCell>
                    <TableCell>{EXPENSE_METHOD_LABELS[p.method as ExpenseMethod] ?? p.method}</TableCell>
                    <TableCell className="tabular-nums">{p.chequeNumber ? toPersianDigits(p.chequeNumber) : EXPENSE_TEXTS.none}</TableCell>
                    <TableCell>
                      {cheque ? (
                        <Badge variant={collected ? "success" : "warning"}>{collected ? T.collectedState : T.pendingState}</Badge>
                      ) : (
                        EXPENSE_TEXTS.none
                      )}
                    </TableCell>
                    <TableCell className="max-w-48 truncate">{p.note || EXPENSE_TEXTS.none}</TableCell>
                    <TableCell>
                      <div className="flex gap-1">
                        {cheque && !collected && (
                          <Button size="sm" variant="success" disabled={acting} onClick={() => void act(() => cheques.collect(p))}>
                            <BadgeCheck aria-hidden="true" />
                            {T.collect}
                          </Button>
                        )}
                        <Button
                          size="icon-sm"
                          variant="ghost"
                          className="text-destructive"
                          disabled={acting}
                          title={T.remove}
                          aria-label={T.remove}
                          onClick={() => void act(() => cheques.remove(p, "payment"))}
                        >
                          <Trash2 aria-hidden="true" />
                        </Button>
                      </div>
                    </TableCell>
                  </TableRow>
                );
              })
            )}
          </TableBody>
        </Table>
      </DialogContent>
    </Dialog>
  );
}

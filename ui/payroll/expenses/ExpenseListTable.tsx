// The expense list: one row per stored expense with its schedule, its state and its buttons.
import { CreditCard, History, Pencil, Trash2 } from "lucide-react";
import { EXPENSE_TYPE_LABELS, type Expense } from "../../data/expenses";
import { formatCurrency } from "../../data/format/currency";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { EXPENSE_TEXTS as T } from "./texts";

export interface ExpenseRowActions {
  pay: (expense: Expense) => void;
  history: (expenseId: string) => void;
  edit: (expense: Expense) => void;
  remove: (expense: Expense) => void;
}

export interface ExpenseListTableProps {
  expenses: readonly Expense[];
  loading: boolean;
  isPaidOnce: (expense: Expense) => boolean;
  actions: ExpenseRowActions;
}

function repeatText(expense: Expense): string {
  const label = EXPENSE_TYPE_LABELS[expense.type] ?? EXPENSE_TYPE_LABELS.monthly;
  return expense.type !== "once" && expense.interval > 1 ? `${label}${T.everyInterval(expense.interval)}` : label;
}

export function ExpenseListTable({ expenses, loading, isPaidOnce, actions }: ExpenseListTableProps) {
  return (
    <Table data-testid="expense-table">
      <TableHeader>
        <TableRow>
          <TableHead>{T.colTitle}</TableHead>
          <TableHead>{T.colCategory}</TableHead>
          <TableHead>{T.colAmount}</TableHead>
          <TableHead>{T.colRepeat}</TableHead>
          <TableHead>{T.colStart}</TableHead>
          <TableHead>{T.colRemind}</TableHead>
          <TableHead>{T.colStatus}</TableHead>
          <TableHead>{T.colActions}</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {expenses.length === 0 ? (
          <TableEmpty colSpan={8} title={loading ? T.loading : T.listEmpty} />
        ) : (
          expenses.map((expense) => {
            const paid = isPaidOnce(expense);
            return (
              <TableRow key={expense.id} data-testid="expense-row" data-id={expense.id}>
                <TableCell>
                  <div className="font-medium">{expense.title}</div>
                  {expense.description && <div className="text-xs text-muted-foreground">{expense.description}</div>}
                </TableCell>
                <TableCell>{expense.category || T.none}</TableCell>
                <TableCell className="whitespace-nowrap">{formatCurrency(expense.amount, expense.currency)}</TableCell>
                <TableCell className="whitespace-nowrap">{repeatText(expense)}</TableCell>
                <TableCell className="tabular-nums">{expense.startDate}</TableCell>
                <TableCell className="whitespace-nowrap">{expense.type === "once" ? T.none : T.remindDays(expense.remindDays)}</TableCell>
                <TableCell>
                  <div className="flex flex-wrap gap-1">
                    <Badge variant={expense.isActive === 1 ? "success" : "secondary"}>
                      {expense.isActive === 1 ? T.active : T.inactive}
                    </Badge>
                    {paid && <Badge variant="success">{T.status.paid}</Badge>}
                  </div>
                </TableCell>
                <TableCell>
                  <div className="flex gap-1">
                    <Button
                      size="icon-sm"
                      variant="ghost"
                      disabled={paid}
                      title={paid ? T.paidOnceTitle : T.pay}
                      aria-label={paid ? T.paidOnceTitle : T.pay}
                      onClick={() => actions.pay(expense)}
                    >
                      <CreditCard aria-hidden="true" />
                    </Button>
                    <Button
                      size="icon-sm"
                      variant="ghost"
                      title={T.showHistory}
                      aria-label={T.showHistory}
                      onClick={() => actions.history(expense.id)}
                    >
                      <History aria-hidden="true" />
                    </Button>
                    <Button
                      size="icon-sm"
                      variant="ghost"
                      disabled={paid}
                      title={paid ? T.paidOnceNoEdit : T.edit}
                      aria-label={paid ? T.paidOnceNoEdit : T.edit}
                      onClick={() => actions.edit(expense)}
                    >
                      <Pencil aria-hidden="true" />
                    </Button>
                    <Button
                      size="icon-sm"
                      variant="ghost"
                      className="text-destructive"
                      title={T.remove}
                      aria-label={T.remove}
                      onClick={() => actions.remove(expense)}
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
  );
}

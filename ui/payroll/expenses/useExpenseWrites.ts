// Saving the expense form and deleting an expense, with what each answers the user.
import { useCallback } from "react";
import { toast } from "sonner";
import { addExpense, deleteExpense, type Expense, saveExpensePaidInCash, updateExpense } from "../../data/expenses";
import { checkExpenseForm, type ExpenseFormValues } from "./expenseForm";
import { EXPENSE_TEXTS as T } from "./texts";

export interface ExpenseWrites {
  save: (values: ExpenseFormValues, expense: Expense | null, alreadyPaid: boolean) => Promise<boolean>;
  remove: (expense: Expense) => Promise<boolean>;
}

export function useExpenseWrites(reload: () => Promise<void>, today: string): ExpenseWrites {
  const save = useCallback(
    async (values: ExpenseFormValues, expense: Expense | null, alreadyPaid: boolean): Promise<boolean> => {
      const check = checkExpenseForm(values);
      if (!check.ok) {
        toast.warning(check.message);
        return false;
      }
      if (check.warning) toast.warning(check.warning);
      const payNow = values.type === "once" && values.paid && !alreadyPaid;
      try {
        const stored = payNow
          ? await saveExpensePaidInCash(expense?.id ?? null, check.record, today)
          : expense
            ? await updateExpense(expense.id, check.record)
            : await addExpense(check.record);
        if (!stored) throw new Error("no such expense");
      } catch (error) {
        console.error("Could not save the expense:", error);
        toast.error(T.form.saveFailed);
        return false;
      }
      toast.success(expense ? T.form.edited : T.form.added);
      await reload();
      return true;
    },
    [reload, today],
  );

  const remove = useCallback(
    async (expense: Expense): Promise<boolean> => {
      try {
        await deleteExpense(expense.id);
      } catch (error) {
        console.error("Could not delete the expense:", error);
        toast.error(T.deleteFailed);
        return false;
      }
      toast.success(T.deleted);
      await reload();
      return true;
    },
    [reload],
  );

  return { save, remove };
}

// The expenses page's data: every expense and every payment, read whole and in parallel. After
// each load the shell is told, so its expense reminders follow at once.
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { type Expense, type ExpensePayment, getExpensePayments, getExpenses, getTodayJalali } from "../../data/expenses";
import { notifyExpenseDataChanged } from "../../data/notifications";
import { EXPENSE_TEXTS as T } from "./texts";

export interface ExpenseData {
  expenses: Expense[];
  payments: ExpensePayment[];
  loading: boolean;
  /** Set by the first load that succeeded. */
  loaded: boolean;
  today: string;
  reload: () => Promise<void>;
}

export function useExpenseData(): ExpenseData {
  const [expenses, setExpenses] = useState<Expense[]>([]);
  const [payments, setPayments] = useState<ExpensePayment[]>([]);
  const [loading, setLoading] = useState(true);
  const [loaded, setLoaded] = useState(false);
  const [today, setToday] = useState(getTodayJalali);
  // Only the latest load lands: an older answer arriving late never replaces a newer one.
  const generation = useRef(0);

  const reload = useCallback(async () => {
    const mine = ++generation.current;
    setLoading(true);
    try {
      const [nextExpenses, nextPayments] = await Promise.all([getExpenses(), getExpensePayments()]);
      if (mine !== generation.current) return;
      setExpenses(nextExpenses);
      setPayments(nextPayments);
      setToday(getTodayJalali());
      setLoaded(true);
      notifyExpenseDataChanged();
    } catch (error) {
      console.error("Could not load the expenses:", error);
      if (mine === generation.current) toast.error(T.loadFailed);
    } finally {
      if (mine === generation.current) setLoading(false);
    }
  }, []);

  useEffect(() => {
    void reload();
  }, [reload]);

  return { expenses, payments, loading, loaded, today, reload };
}

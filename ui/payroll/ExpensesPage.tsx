// The expenses page: the expense list, the month's due dates and what is still unpaid, with
// the expense form, the payment dialog and each expense's payment history.
import { ChevronLeft, ChevronRight, Plus, Search, Wallet } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useCurrency } from "../data/context";
import { type Expense, JALALI_MONTH_NAMES, parseJalali } from "../data/expenses";
import { toPersianDigits } from "../data/format/digits";
import { Button } from "../shell/ui/Button";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Input } from "../shell/ui/Input";
import { Label } from "../shell/ui/Label";
import { PageHeader } from "../shell/ui/PageHeader";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../shell/ui/Select";
import { Switch } from "../shell/ui/Switch";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { ExpenseFormDialog } from "./expenses/ExpenseFormDialog";
import {
  buildExpenseLists,
  filterPending,
  isPaidOnce,
  listedExpenses,
  type Occurrence,
  type PendingFilter,
  type ShownMonth,
  stepMonth,
  withCurrentPayments,
} from "./expenses/expenseLists";
import { ExpenseListTable, type ExpenseRowActions } from "./expenses/ExpenseListTable";
import { ExpensePaymentDialog } from "./expenses/ExpensePaymentDialog";
import { ExpensePaymentHistoryDialog } from "./expenses/ExpensePaymentHistoryDialog";
import { ExpenseSummaryCards } from "./expenses/ExpenseSummaryCards";
import { OccurrenceTable } from "./expenses/OccurrenceTable";
import { EXPENSE_TEXTS as T } from "./expenses/texts";
import { useChequeActions } from "./expenses/useChequeActions";
import { useExpenseData } from "./expenses/useExpenseData";
import { useExpenseWrites } from "./expenses/useExpenseWrites";

const PAGE_PATH = "/dashboard/expenses";
type TabKey = "expenses" | "due" | "pending";
const FILTERS: readonly PendingFilter[] = ["all", "overdue", "today", "upcoming"];

function monthOfToday(today: string): ShownMonth {
  const date = parseJalali(today);
  return date ? { y: date.y, m: date.m } : { y: 1403, m: 1 };
}

interface FormState {
  expense: Expense | null;
}

export function ExpensesPage() {
  const { currency } = useCurrency();
  const data = useExpenseData();
  const writes = useExpenseWrites(data.reload, data.today);
  const cheques = useChequeActions(data.reload);
  const [tab, setTab] = useState<TabKey>("expenses");
  const [search, setSearch] = useState("");
  const [onlyActive, setOnlyActive] = useState(false);
  const [filter, setFilter] = useState<PendingFilter>("all");
  const [month, setMonth] = useState<ShownMonth>(() => monthOfToday(data.today));
  const [historyId, setHistoryId] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<Expense | null>(null);
  const [form, setForm] = useState<FormState | null>(null);
  const [paying, setPaying] = useState<{ occurrence: Occurrence | null } | null>(null);

  const lists = useMemo(
    () => buildExpenseLists(data.expenses, data.payments, data.today, month),
    [data.expenses, data.payments, data.today, month],
  );
  const listed = useMemo(() => listedExpenses(data.expenses, search, onlyActive), [data.expenses, search, onlyActive]);
  const pendingShown = useMemo(() => filterPending(lists.pending, filter), [lists.pending, filter]);
  const payingNow = paying?.occurrence ? withCurrentPayments(paying.occurrence, data.payments) : null;

  // "?id=" opens that expense's history once, and the address loses the parameter; an id that
  // names no expense opens nothing and stays.
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const askedId = params.get("id");
  const handledId = useRef(false);
  useEffect(() => {
    if (handledId.current || !askedId || !data.loaded) return;
    handledId.current = true;
    if (!data.expenses.some((e) => e.id === askedId)) return;
    setHistoryId(askedId);
    navigate(PAGE_PATH, { replace: true });
  }, [askedId, data.loaded, data.expenses, navigate]);

  const paidOnce = (expense: Expense) => isPaidOnce(expense, lists.once);
  const alreadyPaidOf = (expense: Expense | null): boolean => {
    if (expense?.type !== "once") return false;
    const occurrence = lists.once.get(expense.id);
    if (!occurrence) return false;
    // Every payment of the date counts here, pending cheques included.
    return occurrence.payments.length > 0 && occurrence.payments.reduce((sum, p) => sum + p.amount, 0) >= occurrence.amount;
  };

  const rowActions: ExpenseRowActions = {
    pay: (expense) =>
      setPaying({ occurrence: (expense.type === "once" ? lists.once.get(expense.id) : lists.nextToPay.get(expense.id)) ?? null }),
    history: (id) => setHistoryId(id),
    edit: (expense) => setForm({ expense }),
    remove: (expense) => setDeleting(expense),
  };
  const historyExpense = historyId ? (data.expenses.find((e) => e.id === historyId) ?? null) : null;
  const monthLabel = `${JALALI_MONTH_NAMES[month.m - 1] ?? ""} ${toPersianDigits(String(month.y))}`;

  return (
    <div className="grid gap-4" dir="rtl">
      <PageHeader
        title={T.title}
        description={T.subtitle}
        icon={<Wallet aria-hidden="true" />}
        actions={
          <Button onClick={() => setForm({ expense: null })}>
            <Plus aria-hidden="true" />
            {T.addExpense}
          </Button>
        }
      />
      <ExpenseSummaryCards summary={lists.summary} overdueCount={lists.overdueCount} fallbackCurrency={currency} />
      <Tabs value={tab} onValueChange={(v) => setTab(v as TabKey)}>
        <TabsList>
          <TabsTrigger value="expenses">{T.tabList}</TabsTrigger>
          <TabsTrigger value="due">{T.tabMonth}</TabsTrigger>
          <TabsTrigger value="pending">{T.tabPending(lists.pending.length)}</TabsTrigger>
        </TabsList>
        <TabsContent value="expenses" className="mt-3 grid gap-3">
          <div className="flex flex-wrap items-center justify-between gap-3">
            <h2 className="text-base font-semibold">{T.listTitle(listed.length)}</h2>
            <div className="flex flex-wrap items-center gap-3">
              <div className="relative">
                <Search className="pointer-events-none absolute start-2.5 top-2.5 size-4 text-muted-foreground" aria-hidden="true" />
                <Input
                  className="w-64 ps-8"
                  value={search}
                  placeholder={T.searchPlaceholder}
                  aria-label={T.searchPlaceholder}
                  onChange={(e) => setSearch(e.target.value)}
                />
              </div>
              <Label className="gap-2">
                <Switch checked={onlyActive} onCheckedChange={setOnlyActive} />
                {T.onlyActive}
              </Label>
            </div>
          </div>
          <ExpenseListTable expenses={listed} loading={data.loading && !data.loaded} isPaidOnce={paidOnce} actions={rowActions} />
        </TabsContent>
        <TabsContent value="due" className="mt-3 grid gap-3">
          <div className="flex flex-wrap items-center justify-between gap-3">
            <h2 className="text-base font-semibold">{T.monthTitle(monthLabel, lists.month.length)}</h2>
            <div className="flex items-center gap-2">
              <Button variant="outline" size="sm" onClick={() => setMonth((m) => stepMonth(m, -1))}>
                <ChevronRight aria-hidden="true" />
                {T.previousMonth}
              </Button>
              <Button variant="ghost" size="sm" data-testid="month-label" onClick={() => setMonth(monthOfToday(data.today))}>
                {monthLabel}
              </Button>
              <Button variant="outline" size="sm" onClick={() => setMonth((m) => stepMonth(m, 1))}>
                {T.nextMonth}
                <ChevronLeft aria-hidden="true" />
              </Button>
            </div>
          </div>
          <OccurrenceTable
            testId="month-table"
            occurrences={lists.month}
            empty={T.monthEmpty}
            onPay={(o) => setPaying({ occurrence: o })}
            onHistory={setHistoryId}
          />
        </TabsContent>
        <TabsContent value="pending" className="mt-3 grid gap-3">
          <div className="flex flex-wrap items-center justify-between gap-3">
            <h2 className="text-base font-semibold">{T.pendingTitle(pendingShown.length)}</h2>
            <Select dir="rtl" value={filter} onValueChange={(v) => setFilter(v as PendingFilter)}>
              <SelectTrigger className="w-48" aria-label={T.statusFilter}>
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {FILTERS.map((f) => (
                  <SelectItem key={f} value={f}>
                    {f === "all" ? T.filterAll : T.status[f]}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <OccurrenceTable
            testId="pending-table"
            occurrences={pendingShown}
            empty={T.pendingEmpty}
            onPay={(o) => setPaying({ occurrence: o })}
            onHistory={setHistoryId}
          />
        </TabsContent>
      </Tabs>

      <ExpenseFormDialog
        open={form !== null}
        onOpenChange={(open) => !open && setForm(null)}
        expense={form?.expense ?? null}
        alreadyPaid={alreadyPaidOf(form?.expense ?? null)}
        defaultCurrency={currency}
        today={data.today}
        onSave={(values, alreadyPaid) => writes.save(values, form?.expense ?? null, alreadyPaid)}
      />
      <ExpensePaymentDialog
        open={paying !== null}
        onOpenChange={(open) => !open && setPaying(null)}
        occurrence={payingNow}
        today={data.today}
        cheques={cheques}
        onSaved={data.reload}
      />
      <ExpensePaymentHistoryDialog expense={historyExpense} payments={data.payments} onClose={() => setHistoryId(null)} cheques={cheques} />
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && setDeleting(null)}
        title={T.deleteTitle}
        description={deleting ? T.deleteText(deleting.title) : undefined}
        cancelLabel={T.cancel}
        actionLabel={T.deleteYes}
        variant="destructive"
        onConfirm={async () => (deleting ? writes.remove(deleting) : true)}
      />
    </div>
  );
}

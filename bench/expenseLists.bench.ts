// The expenses page's derived lists (the month, the pending window, the pay buttons, the cards)
// over 300 expenses with 20,000 payments, as the page builds them once per change of data,
// today or month. Pure computation, no host.
//
//   npx vitest run --config bench/vitest.config.ts bench/expenseLists.bench.ts
import { describe, it } from "vitest";
import type { Expense, ExpensePayment } from "../ui/data/expenses";
import { addJalaliMonths, formatJalali } from "../ui/data/expenses";
import { buildExpenseLists } from "../ui/payroll/expenses/expenseLists";
import { ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const EXPENSES = 300;
const PAYMENTS = 20000;
const TYPES = ["monthly", "monthly", "monthly", "weekly", "yearly", "once"] as const;

function book(): { expenses: Expense[]; payments: ExpensePayment[] } {
  const expenses: Expense[] = [];
  for (let i = 0; i < EXPENSES; i++) {
    const type = TYPES[i % TYPES.length]!;
    expenses.push({
      id: `e${i}`,
      title: `هزینه ${i}`,
      category: i % 3 === 0 ? "اجاره" : "قبوض",
      description: "",
      amount: 100 + i,
      currency: i % 10 === 0 ? "USD" : "IRT",
      type,
      interval: 1 + (i % 2),
      startDate: formatJalali({ y: 1395 + (i % 8), m: 1 + (i % 12), d: 1 + (i % 28) }),
      endDate: "",
      dueDay: i % 4 === 0 ? 5 : null,
      remindDays: 3,
      isActive: 1,
      createdAt: "",
      updatedAt: "",
    });
  }
  const payments: ExpensePayment[] = [];
  for (let p = 0; p < PAYMENTS; p++) {
    const expense = expenses[p % EXPENSES]!;
    const dueDate = addJalaliMonths(expense.startDate, Math.floor(p / EXPENSES));
    payments.push({
      id: `p${p}`,
      expenseId: expense.id,
      dueDate,
      amount: expense.amount,
      currency: expense.currency,
      paymentDate: dueDate,
      method: p % 7 === 0 ? "cheque" : "cash",
      note: "",
      chequeId: p % 7 === 0 ? `c${p}` : null,
      chequeNumber: null,
      isSubmitted: p % 14 === 0 ? 1 : 0,
      createdAt: "",
    });
  }
  return { expenses, payments };
}

describe("expense lists", () => {
  it(`derives the page's lists of ${EXPENSES} expenses with ${PAYMENTS} payments`, async () => {
    const { expenses, payments } = book();
    const today = formatJalali({ y: 1403, m: 5, d: 20 });
    let pending = 0;
    const time = await timeRuns(RUNS, async () => {
      pending = buildExpenseLists(expenses, payments, today, { y: 1403, m: 5 }).pending.length;
    });
    const text = textTable(["operation", "median ms"], [[`buildExpenseLists (${pending} pending due dates)`, ms(time)]]);
    addToSummary(`Expense lists over ${EXPENSES} expenses and ${PAYMENTS} payments (${RUNS} runs)`, text);
  });
});

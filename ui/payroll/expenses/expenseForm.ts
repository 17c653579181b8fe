// The expense form's values, what it starts from, and the checks of a save in their order.
import { type Expense, type ExpenseFields, type ExpenseType, isDueDayBeforeStartDay, parseJalali } from "../../data/expenses";
import { toLatinDigits } from "../../data/format/digits";
import { EXPENSE_TEXTS } from "./texts";

const T = EXPENSE_TEXTS.form;

export interface ExpenseFormValues {
  title: string;
  category: string;
  currency: string;
  /** Latin digits as the number field gives them; empty when nothing is typed. */
  amount: string;
  type: ExpenseType;
  interval: string;
  remindDays: string;
  startDate: string;
  endDate: string;
  dueDay: string;
  description: string;
  active: boolean;
  paid: boolean;
}

export function emptyExpenseForm(currency: string, today: string): ExpenseFormValues {
  return {
    title: "",
    category: "",
    currency: currency || "IRT",
    amount: "0",
    type: "monthly",
    interval: "1",
    remindDays: "3",
    startDate: today,
    endDate: "",
    dueDay: "",
    description: "",
    active: true,
    paid: false,
  };
}

export function expenseFormOf(expense: Expense, paid: boolean): ExpenseFormValues {
  return {
    title: expense.title,
    category: expense.category,
    currency: expense.currency,
    amount: String(expense.amount),
    type: expense.type,
    interval: String(expense.interval),
    remindDays: String(expense.remindDays),
    startDate: expense.startDate,
    endDate: expense.endDate,
    dueDay: expense.dueDay === null ? "" : String(expense.dueDay),
    description: expense.description,
    active: expense.isActive === 1,
    paid,
  };
}

const numberOf = (text: string): number => {
  const n = Number(toLatinDigits(text).trim());
  return Number.isFinite(n) ? n : Number.NaN;
};

export type ExpenseFormCheck = { ok: false; message: string } | { ok: true; record: ExpenseFields; warning: string | null };

/** The first problem of the form, or the record to store with the due-day warning, if any. */
export function checkExpenseForm(values: ExpenseFormValues): ExpenseFormCheck {
  const amount = numberOf(values.amount);
  if (values.title.trim() === "") return { ok: false, message: T.needTitle };
  if (!(amount > 0)) return { ok: false, message: T.needAmount };
  if (values.startDate.trim() === "") return { ok: false, message: T.needStart };

  const once = values.type === "once";
  const start = parseJalali(values.startDate);
  const end = once ? null : parseJalali(values.endDate);
  // Only the year and month are compared: an end earlier in the start's month is accepted.
  if (start && end && 12 * end.y + end.m < 12 * start.y + start.m) return { ok: false, message: T.endBeforeStart };

  const interval = numberOf(values.interval);
  const remindDays = numberOf(values.remindDays);
  const dueDay = numberOf(values.dueDay);
  const record: ExpenseFields = {
    title: values.title.trim(),
    category: values.category.trim(),
    description: values.description.trim(),
    amount,
    currency: values.currency || "IRT",
    type: values.type,
    interval: once ? 1 : Math.max(1, Math.floor(Number.isNaN(interval) ? 1 : interval)),
    startDate: values.startDate,
    endDate: once ? "" : values.endDate,
    dueDay: once || values.dueDay.trim() === "" || Number.isNaN(dueDay) ? null : Math.min(31, Math.max(1, Math.floor(dueDay))),
    remindDays: once ? 0 : Math.max(0, Math.floor(Number.isNaN(remindDays) ? 0 : remindDays)),
    isActive: values.active,
  };
  const warning =
    isDueDayBeforeStartDay(record) && start && typeof record.dueDay === "number" ? T.dueDayBeforeStart(record.dueDay, start.d) : null;
  return { ok: true, record, warning };
}

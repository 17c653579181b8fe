// Due dates of an expense: computed from its schedule every time, never stored.
import { toAmount } from "./amounts";
import { clampJalaliDay, formatDayNumber, formatJalali, jalaliDayNumber, jalaliMonthIndex, monthOfIndex, parseJalali } from "./dateToolkit";
import type { ExpenseOccurrence, ExpenseScheduleInput, ExpenseType, OccurrenceWindow } from "./types";

const EXPENSE_TYPES: readonly ExpenseType[] = ["monthly", "weekly", "yearly", "once"];
const DEFAULT_MAX_COUNT = 500;
const DEFAULT_REMIND_DAYS = 3;

/** The schedule type; absent or unknown reads as "monthly". */
export function expenseTypeOf(expense: ExpenseScheduleInput): ExpenseType {
  const type = expense.type;
  return EXPENSE_TYPES.find((t) => t === type) ?? "monthly";
}

/** The repeat interval; below 1 or unreadable reads as 1. */
export function expenseIntervalOf(expense: ExpenseScheduleInput): number {
  const n = Math.floor(toAmount(expense.interval));
  return Math.max(n, 1);
}

/** The due day asked for; null when absent or not above 0 (then the start's day is used). */
export function expenseDueDayOf(expense: ExpenseScheduleInput): number | null {
  const n = Math.floor(toAmount(expense.dueDay));
  return n > 0 ? n : null;
}

/** Days ahead an occurrence counts as coming: absent 3, below 0 reads as 0. */
export function expenseRemindDaysOf(expense: ExpenseScheduleInput): number {
  const raw = expense.remindDays;
  if (raw === null || raw === undefined || raw === "") return DEFAULT_REMIND_DAYS;
  const n = Number(raw);
  if (!Number.isFinite(n)) return DEFAULT_REMIND_DAYS;
  return Math.max(0, Math.floor(n));
}

function maxCountOf(window: OccurrenceWindow | null | undefined): number {
  const n = Math.floor(toAmount(window?.maxCount));
  return n > 0 ? n : DEFAULT_MAX_COUNT;
}

/** True for a monthly or yearly expense whose due day comes before the day of its start, so
 * that its first due date falls one interval after the start. */
export function isDueDayBeforeStartDay(expense: ExpenseScheduleInput | null | undefined): boolean {
  if (!expense) return false;
  const type = expenseTypeOf(expense);
  if (type !== "monthly" && type !== "yearly") return false;
  const start = parseJalali(expense.startDate);
  const dueDay = expenseDueDayOf(expense);
  return start !== null && dueDay !== null && dueDay < start.d;
}

function occurrenceOf(expense: ExpenseScheduleInput, dueDate: string): ExpenseOccurrence {
  const expenseId = String(expense.id ?? "");
  return {
    key: `${expenseId}::${dueDate}`,
    expenseId,
    title: String(expense.title ?? ""),
    category: String(expense.category ?? ""),
    dueDate,
    amount: toAmount(expense.amount),
    currency: expense.currency || "IRT",
    type: expenseTypeOf(expense),
    interval: expenseIntervalOf(expense),
    remindDays: expenseRemindDaysOf(expense),
  };
}

/** The due dates of one expense inside a window (both bounds inclusive), in date order. */
export function expandExpenseOccurrences(
  expense: ExpenseScheduleInput | null | undefined,
  window: OccurrenceWindow = {},
): ExpenseOccurrence[] {
  if (!expense) return [];
  const start = parseJalali(expense.startDate);
  const S = jalaliDayNumber(expense.startDate);
  if (!start || S === null) return [];

  const type = expenseTypeOf(expense);
  const interval = expenseIntervalOf(expense);
  const wanted = expenseDueDayOf(expense) ?? start.d;
  const maxCount = maxCountOf(window);
  const E = jalaliDayNumber(expense.endDate);
  const F = jalaliDayNumber(window?.from);
  const T = jalaliDayNumber(window?.to);

  const occurrences: ExpenseOccurrence[] = [];
  const seen = new Set<string>();
  const add = (candidate: string): void => {
    if (!candidate || seen.has(candidate)) return;
    const n = jalaliDayNumber(candidate);
    if (n === null || n < S) return;
    if ((E !== null && n > E) || (F !== null && n < F) || (T !== null && n > T)) return;
    seen.add(candidate);
    occurrences.push(occurrenceOf(expense, candidate));
  };
  const onDay = (y: number, m: number): string => formatJalali({ y, m, d: clampJalaliDay(y, m, wanted) });

  if (type === "once") {
    add(onDay(start.y, start.m));
    return occurrences;
  }

  if (type === "weekly") {
    // Only the step limit and the end date stop the walk; the window just filters. The walk
    // goes by day numbers and writes out only the dates inside the window: a long weekly
    // schedule takes thousands of steps, and reading and writing each date was most of the
    // page's work.
    const steps = maxCount * interval + 10;
    const step = 7 * interval;
    for (let i = 0; i < steps; i++) {
      const n = S + i * step;
      if (E !== null && n > E) break;
      if (T !== null && n > T) break;
      if (F !== null && n < F) continue;
      // The first date is the start exactly as stored; the later ones are written out.
      const candidate = i === 0 ? String(expense.startDate) : formatDayNumber(n);
      if (!candidate) break;
      add(candidate);
    }
    return occurrences;
  }

  if (type === "yearly") {
    for (let t = 0; t < maxCount; t++) {
      const candidate = onDay(start.y + t * interval, start.m);
      const n = jalaliDayNumber(candidate);
      if (n === null || (E !== null && n > E)) break;
      add(candidate);
      if (T !== null && n > T) break;
    }
    return occurrences;
  }

  // Monthly: jump straight to the first step that can reach the window.
  const N = jalaliMonthIndex(start);
  const from = parseJalali(window?.from);
  const gap = from ? jalaliMonthIndex(from) - N : 0;
  const k0 = gap > 0 ? Math.ceil(gap / interval) : 0;
  for (let k = k0; k <= k0 + maxCount + 9; k++) {
    const { y, m } = monthOfIndex(N + k * interval);
    const candidate = onDay(y, m);
    const n = jalaliDayNumber(candidate);
    if (n === null || (E !== null && n > E)) break;
    add(candidate);
    if ((T !== null && n > T) || occurrences.length >= maxCount) break;
  }
  return occurrences;
}

/** Which period of a schedule a date falls in, counted from its start (negative before it);
 * null when the date or the start cannot be read. */
export function expensePeriodIndex(date: string | null | undefined, expense: ExpenseScheduleInput): number | null {
  const value = parseJalali(date);
  const start = parseJalali(expense.startDate);
  if (!value || !start) return null;
  const interval = expenseIntervalOf(expense);
  switch (expenseTypeOf(expense)) {
    case "once":
      return 0;
    case "weekly": {
      const a = jalaliDayNumber(date);
      const b = jalaliDayNumber(expense.startDate);
      return a === null || b === null ? null : Math.floor((a - b) / (7 * interval));
    }
    case "yearly":
      return Math.floor((jalaliMonthIndex(value) - jalaliMonthIndex(start)) / (12 * interval));
    default:
      return Math.floor((jalaliMonthIndex(value) - jalaliMonthIndex(start)) / interval);
  }
}

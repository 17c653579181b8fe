// The `expenses` row: built from form values on insert, merged over the stored row on update,
// and normalised on read.
import { toAmount } from "../amounts";
import type { Expense, ExpenseType } from "../types";
import type { ExpenseFields } from "./types";
import { activeFlag, textOf } from "../rowValues";

const EXPENSE_TYPES: readonly ExpenseType[] = ["monthly", "weekly", "yearly", "once"];
const DEFAULT_REMIND_DAYS = 3;

/** Columns in the order of every INSERT and UPDATE below. */
export const EXPENSE_COLUMNS = [
  "title",
  "category",
  "description",
  "amount",
  "currency",
  "type",
  "interval",
  "startDate",
  "endDate",
  "dueDay",
  "remindDays",
  "isActive",
  "createdAt",
  "updatedAt",
] as const;

const has = (fields: object, key: string): boolean => Object.hasOwn(fields, key) && (fields as Record<string, unknown>)[key] !== undefined;

const validType = (value: unknown): ExpenseType | null => EXPENSE_TYPES.find((t) => t === value) ?? null;

/** A repeat interval: a whole number of at least 1, else 1. */
function intervalOf(value: unknown): number {
  const n = Math.floor(toAmount(value));
  return Math.max(n, 1);
}

/** The due day as a number, or null when it is not given. */
function dueDayOf(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  const n = Number(value);
  return Number.isFinite(n) ? Math.floor(n) : null;
}

/** Reminder days when they are a number of 0 or more, else null (the caller's fallback applies). */
function remindDaysOf(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  const n = Number(value);
  return Number.isFinite(n) && n >= 0 ? Math.floor(n) : null;
}

/** A one-off expense has no repeat, no end, no due day and no reminder days of its own. */
function withOnceRules(expense: Expense): Expense {
  if (expense.type !== "once") return expense;
  return { ...expense, interval: 1, endDate: "", dueDay: null, remindDays: 0 };
}

export function newExpenseRow(fields: ExpenseFields, now: string): Expense {
  return withOnceRules({
    id: fields.id ? String(fields.id) : crypto.randomUUID(),
    title: textOf(fields.title).trim(),
    category: textOf(fields.category),
    description: textOf(fields.description),
    amount: toAmount(fields.amount),
    currency: fields.currency || "IRT",
    type: validType(fields.type) ?? "monthly",
    interval: intervalOf(fields.interval),
    startDate: textOf(fields.startDate),
    endDate: textOf(fields.endDate),
    dueDay: dueDayOf(fields.dueDay),
    remindDays: remindDaysOf(fields.remindDays) ?? DEFAULT_REMIND_DAYS,
    isActive: activeFlag(fields.isActive),
    createdAt: now,
    updatedAt: now,
  });
}

/** The stored expense with the given fields laid over it; fields not given keep their values. */
export function mergeExpense(stored: Expense, fields: ExpenseFields, now: string): Expense {
  const merged: Expense = { ...stored, updatedAt: now };
  if (has(fields, "title")) merged.title = textOf(fields.title).trim();
  if (has(fields, "category")) merged.category = textOf(fields.category);
  if (has(fields, "description")) merged.description = textOf(fields.description);
  if (has(fields, "amount")) merged.amount = toAmount(fields.amount);
  if (has(fields, "currency")) merged.currency = fields.currency || "IRT";
  merged.type = validType(fields.type) ?? stored.type;
  if (has(fields, "interval")) merged.interval = intervalOf(fields.interval);
  if (has(fields, "startDate")) merged.startDate = textOf(fields.startDate);
  if (has(fields, "endDate")) merged.endDate = textOf(fields.endDate);
  if (has(fields, "dueDay")) merged.dueDay = dueDayOf(fields.dueDay);
  const remindDays = remindDaysOf(fields.remindDays);
  if (remindDays !== null) merged.remindDays = remindDays;
  if (has(fields, "isActive")) merged.isActive = activeFlag(fields.isActive);
  return withOnceRules(merged);
}

export function expenseRowValues(expense: Expense): unknown[] {
  return EXPENSE_COLUMNS.map((column) => expense[column]);
}

/** A stored row as the rules read it. */
export function readExpense(row: Record<string, unknown>): Expense {
  const remindDays = row.remindDays === null || row.remindDays === undefined ? DEFAULT_REMIND_DAYS : toAmount(row.remindDays);
  return {
    id: textOf(row.id),
    title: textOf(row.title),
    category: textOf(row.category),
    description: textOf(row.description),
    amount: toAmount(row.amount),
    currency: textOf(row.currency) || "IRT",
    type: validType(row.type) ?? "monthly",
    interval: toAmount(row.interval) || 1,
    startDate: textOf(row.startDate),
    endDate: textOf(row.endDate),
    dueDay: row.dueDay === null || row.dueDay === undefined || row.dueDay === "" ? null : toAmount(row.dueDay),
    remindDays,
    isActive: row.isActive === 1 || row.isActive === true ? 1 : 0,
    createdAt: textOf(row.createdAt),
    updatedAt: textOf(row.updatedAt),
  };
}

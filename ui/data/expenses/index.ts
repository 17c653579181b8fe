// Public names of the expense rules and of the Jalali date toolkit shared with payroll and rentals.
export type * from "./types";
export { EXPENSE_METHOD_LABELS, EXPENSE_TYPE_LABELS } from "./labels";
export {
  JALALI_MONTH_NAMES,
  addJalaliDays,
  addJalaliMonths,
  formatJalali,
  formatJalaliLatin,
  getJalaliMonthBounds,
  getTodayJalali,
  jalaliDayNumber,
  jalaliMonthLength,
  normalizeJalaliDate,
  parseJalali,
} from "./dateToolkit";
export { expandExpenseOccurrences, isDueDayBeforeStartDay } from "./schedule";
export {
  buildExpenseOccurrences,
  coversAmount,
  getPendingExpenseChequePayments,
  isExpensePaymentCounted,
  sumCountedExpensePayments,
  sumPendingExpenseCheques,
  summarizeOccurrencesByCurrency,
} from "./payments";
export { buildReminderText, expenseReminderId, getOccurrenceStatus } from "./reminders";
export { buildPaymentDateMigration } from "./migration";
export * from "./store";

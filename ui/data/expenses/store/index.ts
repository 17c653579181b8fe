// Expense storage: the expenses, the payments against their due dates and their cheques.
export type { ExpenseChequeFields, ExpenseFields, ExpensePaymentFields, ExpensePaymentRefusal } from "./types";
export {
  addExpense,
  addExpenseWith,
  deleteExpense,
  deleteExpenseWith,
  getExpenseByIdWith,
  getExpenses,
  getExpensesWith,
  updateExpense,
  updateExpenseWith,
} from "./expenseStore";
export {
  addExpensePayment,
  addExpensePaymentWith,
  deleteExpensePayment,
  deleteExpensePaymentWith,
  getExpensePayments,
  getExpensePaymentsWith,
  setExpensePaymentSubmitted,
  setExpensePaymentSubmittedWith,
} from "./expensePaymentStore";
export { expenseChequeSourceKey, getExpenseChequeDueDates } from "./expenseCheques";
export { onceDueDate, saveExpensePaidInCash, saveExpensePaidInCashWith } from "./paidOnceExpense";

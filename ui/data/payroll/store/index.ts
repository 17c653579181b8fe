// Personnel and payroll storage: the personnel file, payroll items, yearly rates and runs.
export type * from "./types";
export {
  addPersonnel,
  addPersonnelWith,
  deletePersonnel,
  deletePersonnelBatch,
  deletePersonnelBatchWith,
  deletePersonnelWith,
  findPersonnelDuplicate,
  findPersonnelDuplicateWith,
  getActivePersonnel,
  getActivePersonnelWith,
  getPersonnel,
  getPersonnelById,
  getPersonnelByIdWith,
  getPersonnelPaginated,
  getPersonnelWith,
  setPersonnelActive,
  updatePersonnel,
  updatePersonnelWith,
} from "./personnelStore";
export {
  addPayrollItem,
  addPayrollItemWith,
  deletePayrollItem,
  deletePayrollItemsBatch,
  getPayrollItemById,
  getPayrollItemByIdWith,
  getPayrollItems,
  getPayrollItemsPaginated,
  getPayrollItemsWith,
  markPayrollPaid,
  markPayrollPaidWith,
  updatePayrollItem,
  updatePayrollItemWith,
  type PayrollPaymentOptions,
} from "./payrollItemStore";
export {
  getPayrollExpenseOccurrences,
  getPayrollSummary,
  getPayrollYearSummary,
  type PayrollSummaryQuery,
  type PayrollYearSummaryAnswer,
} from "./payrollReports";
export { ratesFor, savePayrollRates } from "./payrollRatesStore";
export { buildMonthlyDraft, outstandingAdvancesWith, savePayrollRun, savePayrollRunWith, type PayrollRunOptions } from "./payrollRun";

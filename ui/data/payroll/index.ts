// Public names of the payroll computation.
export type * from "./types";
export {
  CONTRACT_EARNINGS,
  CONTRACT_TYPES,
  DEFAULT_RATES,
  ONE_OFF_KINDS,
  PAYROLL_CATEGORY,
  PAYROLL_KINDS,
  PAYROLL_KIND_LABELS,
  PAYROLL_STATUSES,
  defaultRates,
} from "./constants";
export { roundWhole } from "./rounding";
export { addPeriods, monthBounds, periodLabel, periodYear, toPeriod } from "./periods";
export { bracketTax, pickRates } from "./rates";
export { computeOneOffSlip, computePayrollSlip, contractEarnings, isPayrollSlip, oneOffLineTitle, slipDataPayload } from "./slip";
export type { OneOffSlipRequest, PayrollSlipRequest } from "./slip";
export { bonusSuggestion, contractTotal, senovatatSuggestion } from "./suggestions";
export { buildYearSummary, payrollYearsOf } from "./yearSummary";
export * from "./store";

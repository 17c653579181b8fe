// The instalment schedule, shared by the instalment sale form and the calculator.
export {
  automaticSchedule,
  countOr,
  interestTypeOf,
  offsetOf,
  type AutoScheduleInput,
  type InterestType,
  type ScheduleResult,
} from "./automatic";
export { calculatorSchedule, type CalculatorInput, type CalculatorResult, type CalculatorRow } from "./calculator";
export { dueDateOf, nextMonthOf, offsetUnitOf, type OffsetUnit } from "./dueDates";
export { manualRowsOf, manualSchedule, proposedNextDueDate, type ManualScheduleResult, type NextDueInput, type TypedRow } from "./manual";
export { regularInstalment, roundingUnit } from "./rounding";

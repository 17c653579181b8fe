// Public names of the rental rules.
export type * from "./types";
export {
  CLOSED_RENTAL_HINT,
  MAX_RENTAL_PERIODS,
  OPERATING_COST_UNIT_LABELS,
  RENTAL_INCOME_CATEGORY,
  RENTAL_STATUS_LABELS,
  RENTAL_UNIT_LABELS,
  rentRateLabel,
  rentalColumnLabels,
  rentalUnitNoun,
} from "./labels";
export { contractEndDate, rentalPeriodCount, rentalPeriods, stepRentalDate } from "./periods";
export {
  addRentalBalances,
  decorateRentals,
  depositRefund,
  isDepositOwing,
  periodNetRent,
  receiptsByRental,
  rentalBalance,
  rentalTotalRent,
  unpaidPeriodShare,
} from "./money";
export { rentalAutoClosePlan, rentalReturnCountdown } from "./closing";
export { buildRentalIncomeOccurrences } from "./income";
export * from "./store";

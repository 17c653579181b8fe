// Profit and loss: the report of one currency over a date range, and its costing rules.
export type * from "./types";
export { getProfitLossData, payrollInRange } from "./getProfitLossData";
export {
  computeProfitLoss,
  DEFAULT_FALLBACK_PROFIT_PERCENT,
  DEFAULT_REPORT_CURRENCY,
  fallbackPercentOf,
  MAX_UNMATCHED_LINES,
} from "./profitLossEngine";
export { PurchaseCostIndex, purchaseDiscountFactor } from "./purchaseCostIndex";
export { CatalogueIndex, type CatalogueEntry } from "./catalogueIndex";
export { nameKey } from "./nameKey";
export { rnd } from "./rounding";
export { UNKNOWN_MONTH_LABEL } from "./monthBuckets";
export { NO_CATEGORY } from "./expenseRows";
export { UNNAMED_ITEM } from "./itemRows";

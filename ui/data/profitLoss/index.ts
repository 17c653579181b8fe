// Profit and loss: the report of one currency over a date range.
export type * from "./types";
export { getProfitLossData, profitLossOf } from "./getProfitLossData";
export { readProfitLossInput } from "./readProfitLossInput";
export {
  computeProfitLoss,
  DEFAULT_FALLBACK_PROFIT_PERCENT,
  fallbackPercentOf,
  MAX_UNMATCHED_LINES,
} from "./profitLossEngine";

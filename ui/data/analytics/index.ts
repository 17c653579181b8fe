// Analytics: the figures of sales invoices and of purchases over a date range.
export type {
  AnalyticsData,
  AnalyticsItemSold,
  AnalyticsMonth,
  AnalyticsSummary,
  AnalyticsTopCustomer,
  PurchaseAnalyticsData,
} from "./types";
export { getAnalyticsData, getAnalyticsDataPurchases, getAnalyticsDataPurchasesWith, getAnalyticsDataWith } from "./analytics";

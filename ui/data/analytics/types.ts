// The figures of the analytics page and of the home dashboard.

/** Counts and sums of the documents in range. The sums are null when no document is in it;
 * every document is counted exactly once as paid, partly paid or unpaid. */
export interface AnalyticsSummary {
  count: number;
  totalAmount: number | null;
  paidAmount: number | null;
  unpaidAmount: number | null;
  /** Debt 0 or less (a document of total 0 counts here only). */
  paidCount: number;
  /** Debt above 0 and something paid. */
  partialCount: number;
  /** Debt above 0 and nothing paid. */
  unpaidCount: number;
}

export interface AnalyticsMonth {
  /** "YYYY/MM" in Persian digits. */
  monthKey: string;
  totalAmount: number | null;
  paidAmount: number | null;
  unpaidAmount: number | null;
  count: number;
}

export interface AnalyticsTopCustomer {
  /** Null for the group of invoices without a customer. */
  customerId: string | null;
  name: string | null;
  invoiceCount: number;
  totalAmount: number | null;
}

export interface AnalyticsItemSold {
  name: string;
  unit: string | null;
  totalQuantity: number;
}

export interface PurchaseAnalyticsData {
  summary: AnalyticsSummary;
  monthly: AnalyticsMonth[];
}

export interface AnalyticsData extends PurchaseAnalyticsData {
  topCustomers: AnalyticsTopCustomer[];
  itemsSold: AnalyticsItemSold[];
}

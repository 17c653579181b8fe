// The profit-and-loss report: its options, the facts the engine reads, and its answer.

export interface ProfitLossOptions {
  /** Default "IRT". */
  currency?: string | null;
  /** Business dates "YYYY/MM/DD" in any digit script; both are required. */
  startDate?: string | null;
  endDate?: string | null;
  /** Percent of profit assumed for a line without any cost basis; default 20, read as a
   * number (0 when not one) and kept between 0 and 100. */
  fallbackProfitPercent?: unknown;
}

/** What the engine reads of one document line. */
export interface DocumentLine {
  description?: unknown;
  quantity?: unknown;
  unitPrice?: unknown;
  discountType?: unknown;
  discountValue?: unknown;
  orgId?: unknown;
  unit?: unknown;
}

/** What the engine reads of a sales invoice or instalment sale. */
export interface SaleFacts {
  id: string;
  invoiceNumber: string;
  issueDate: string;
  lines: DocumentLine[];
  /** `calculations` values as stored; null or undefined when absent. */
  amountAfterDiscount?: unknown;
  total?: unknown;
  taxAmount?: unknown;
  isInstallment: boolean;
  /** `installmentData.totalInterest` as stored; null or undefined when absent. */
  totalInterest?: unknown;
}

/** What the engine reads of a purchase. */
export interface PurchaseFacts {
  id: string;
  issueDate: string;
  lines: DocumentLine[];
  amountAfterDiscount?: unknown;
  discountAmount?: unknown;
}

/** A catalogue item as the engine reads it. */
export interface CatalogueFacts {
  id?: unknown;
  name?: unknown;
  unit?: unknown;
  buyPrice?: unknown;
}

/** An expense, payroll or rental line due in the range. */
export interface ProfitLossOccurrence {
  dueDate: string;
  amount: unknown;
  currency?: string | null;
  category?: string | null;
  title?: string | null;
  /** Rental profit: income, not an expense. */
  rental?: boolean;
}

/** The options of a read: the fallback percent is applied later, by the compute. */
export type ProfitLossReadOptions = Omit<ProfitLossOptions, "fallbackProfitPercent">;

export interface ProfitLossInput {
  sales: readonly SaleFacts[];
  purchases: readonly PurchaseFacts[];
  catalogue: readonly CatalogueFacts[];
  /** In the order expenses, payroll, rentals. */
  occurrences: readonly ProfitLossOccurrence[];
}

/** Sold lines of one item (catalogue id, description and unit as the lines hold them,
 * trimmed) summed over the range or one day. */
export interface KeptSoldGroup {
  orgId: string;
  description: string;
  unit: string;
  lines: number;
  quantity: number;
  revenue: number;
}

export interface KeptDayGroup extends KeptSoldGroup {
  /** y*10000 + m*100 + d. */
  dateNumber: number;
}

/** A month's sales, and the cost of the lines costed alike on every day: from the catalogue,
 * and the revenue the margin costs. */
export interface KeptMonthSales {
  /** y*100 + m. */
  month: number;
  documents: number;
  netSale: number;
  interest: number;
  catalogCost: number;
  marginRevenue: number;
}

/** A margin-costed line, in document order. */
export interface KeptMarginLine {
  orgId: string;
  description: string;
  invoiceNumber: string;
  issueDate: string;
  quantity: number;
  unitPrice: number;
  revenue: number;
}

/** The sales of the range as the kept sold lines sum them. */
export interface KeptSales {
  months: KeptMonthSales[];
  /** Items without purchases, costed once over the range. */
  groups: KeptSoldGroup[];
  /** Items with purchases, per sale day. */
  days: KeptDayGroup[];
  /** The first margin-costed lines, at most the report's list length. */
  marginLines: KeptMarginLine[];
}

/** The engine's input as read for one currency and range. */
export interface ProfitLossInputRead {
  startDate: string;
  endDate: string;
  currency: string;
  input: ProfitLossInput;
  /** The sales summed from the kept lines; `input.sales` is then empty. */
  kept?: KeptSales;
}

export type CostSource = "purchase" | "catalog" | "margin";

export interface ProfitLossRange {
  startDate: string;
  endDate: string;
  currency: string;
  /** The clamped percent actually used. */
  fallbackProfitPercent: number;
}

export interface ProfitLossSummary {
  salesRevenue: number;
  interestIncome: number;
  rentalIncome: number;
  totalRevenue: number;
  cogs: number;
  grossProfit: number;
  expenses: number;
  netProfit: number;
  marginPercent: number;
  invoiceCount: number;
  lineCount: number;
}

export interface ProfitLossMonth {
  /** "YYYY/MM" in Latin digits; "0000/00" for unreadable dates. */
  key: string;
  year: number;
  month: number;
  label: string;
  salesRevenue: number;
  interestIncome: number;
  rentalIncome: number;
  cogs: number;
  grossProfit: number;
  expenses: number;
  netProfit: number;
}

export interface ExpenseCategoryRow {
  category: string;
  amount: number;
}

export interface ExpenseTitleRow {
  title: string;
  category: string;
  amount: number;
  count: number;
}

export interface ItemProfitRow {
  key: string;
  name: string;
  unit: string;
  quantity: number;
  salesRevenue: number;
  cogs: number;
  profit: number;
  marginPercent: number;
  costSource: CostSource | "mixed";
}

export interface UnmatchedLine {
  invoiceNumber: string;
  issueDate: string;
  description: string;
  quantity: number;
  unitPrice: number;
  netRevenue: number;
  appliedPercent: number;
}

export interface ProfitLossData {
  range: ProfitLossRange;
  summary: ProfitLossSummary;
  monthly: ProfitLossMonth[];
  expensesByCategory: ExpenseCategoryRow[];
  expensesByTitle: ExpenseTitleRow[];
  itemProfit: ItemProfitRow[];
  costSources: Record<CostSource, number>;
  unmatchedLines: UnmatchedLine[];
}

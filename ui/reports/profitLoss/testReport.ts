// A profit-and-loss answer built by hand for the page's Node tests.
import type { ItemProfitRow, ProfitLossData, ProfitLossMonth } from "../../data/profitLoss";

export function month(key: string, label: string, fields: Partial<ProfitLossMonth> = {}): ProfitLossMonth {
  const [year, m] = key.split("/").map(Number);
  return {
    key,
    year: year ?? 0,
    month: m ?? 0,
    label,
    salesRevenue: 0,
    interestIncome: 0,
    rentalIncome: 0,
    cogs: 0,
    grossProfit: 0,
    expenses: 0,
    netProfit: 0,
    ...fields,
  };
}

export function itemRows(count: number): ItemProfitRow[] {
  return Array.from({ length: count }, (_, i) => ({
    key: `item-${i}`,
    name: i % 2 === 0 ? `Pen ${i}` : `دفتر ${i}`,
    unit: "عدد",
    quantity: 2,
    salesRevenue: 1000,
    cogs: 800,
    profit: 200,
    marginPercent: 20,
    costSource: i % 3 === 0 ? "purchase" : "margin",
  }));
}

export function report(fields: Partial<ProfitLossData> = {}): ProfitLossData {
  return {
    range: { startDate: "۱۴۰۳/۰۲/۰۱", endDate: "۱۴۰۳/۰۵/۲۰", currency: "IRT", fallbackProfitPercent: 20 },
    summary: {
      salesRevenue: 10_000,
      interestIncome: 500,
      rentalIncome: 0,
      totalRevenue: 10_500,
      cogs: 6_000,
      grossProfit: 4_000,
      expenses: 1_000,
      netProfit: 3_500,
      marginPercent: 33.33,
      invoiceCount: 4,
      lineCount: 9,
    },
    monthly: [
      month("1403/02", "اردیبهشت", { salesRevenue: 4_000, cogs: 2_500, grossProfit: 1_500, expenses: 400, netProfit: 1_100 }),
      month("1403/03", "خرداد", {
        salesRevenue: 6_000,
        interestIncome: 500,
        cogs: 3_500,
        grossProfit: 2_500,
        expenses: 600,
        netProfit: 2_400,
      }),
    ],
    expensesByCategory: [
      { category: "اجاره", amount: 600 },
      { category: "حمل", amount: 400 },
    ],
    expensesByTitle: [],
    itemProfit: itemRows(3),
    costSources: { purchase: 1, catalog: 0, margin: 2 },
    unmatchedLines: [],
    ...fields,
  };
}

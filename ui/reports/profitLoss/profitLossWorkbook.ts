// The profit-and-loss workbook: four right-to-left sheets (summary, months, items, expenses)
// with the figures as plain numbers. Every item row goes in, not only those the page shows.
import type { ProfitLossData } from "../../data/profitLoss";
import { expenseRows, rentalShown } from "./profitLossView";
import { WORKBOOK_TEXTS as W } from "./texts";

type ExcelModule = typeof import("exceljs");
type Worksheet = import("exceljs").Worksheet;

function sheetOf(workbook: import("exceljs").Workbook, name: string, widths: readonly number[]): Worksheet {
  const sheet = workbook.addWorksheet(name, { views: [{ rightToLeft: true }] });
  sheet.columns = widths.map((width) => ({ width }));
  return sheet;
}

function header(sheet: Worksheet, titles: readonly string[]): void {
  sheet.addRow([...titles]).font = { bold: true };
}

export async function profitLossWorkbookBytes(excel: ExcelModule, data: ProfitLossData): Promise<Uint8Array> {
  const workbook = new excel.Workbook();
  const rental = rentalShown(data);
  const s = data.summary;
  const n = (value: number | null | undefined) => value ?? 0;

  const summary = sheetOf(workbook, W.summarySheet, [34, 22]);
  const title = summary.addRow([W.reportTitle]);
  title.font = { bold: true, size: 14 };
  summary.addRow([W.range, `${data.range.startDate}${W.rangeJoin}${data.range.endDate}`]);
  summary.addRow([W.currency, data.range.currency]);
  summary.addRow([W.percent, data.range.fallbackProfitPercent]);
  summary.addRow([]);
  summary.addRow([W.sales, n(s.salesRevenue)]);
  summary.addRow([W.interest, n(s.interestIncome)]);
  if (rental) summary.addRow([W.rental, n(s.rentalIncome)]);
  summary.addRow([W.totalRevenue, n(s.totalRevenue)]);
  summary.addRow([W.cogs, n(s.cogs)]);
  summary.addRow([W.gross, n(s.grossProfit)]);
  summary.addRow([W.expenses, n(s.expenses)]);
  summary.addRow([W.net, n(s.netProfit)]);
  summary.addRow([W.margin, n(s.marginPercent)]);
  summary.addRow([]);
  summary.addRow([W.invoiceCount, n(s.invoiceCount)]);
  summary.addRow([W.lineCount, n(s.lineCount)]);

  const monthly = sheetOf(workbook, W.monthlySheet, rental ? [16, 18, 18, 18, 18, 18, 18, 18] : [16, 18, 18, 18, 18, 18, 18]);
  // The rental column is the fourth; it is left out with the rental figures.
  header(monthly, rental ? W.monthHeader : W.monthHeader.filter((_, i) => i !== 3));
  for (const m of data.monthly) {
    const label = `${m.label} ${m.year}`.trim();
    monthly.addRow(
      rental
        ? [label, m.salesRevenue, m.interestIncome, m.rentalIncome, m.cogs, m.grossProfit, m.expenses, m.netProfit]
        : [label, m.salesRevenue, m.interestIncome, m.cogs, m.grossProfit, m.expenses, m.netProfit],
    );
  }

  const items = sheetOf(workbook, W.itemsSheet, [36, 12, 18, 18, 18, 12, 16]);
  header(items, W.itemsHeader);
  for (const r of data.itemProfit) items.addRow([r.name, r.quantity, r.salesRevenue, r.cogs, r.profit, r.marginPercent, r.costSource]);

  const expenses = sheetOf(workbook, W.expensesSheet, [34, 24, 20]);
  header(expenses, W.expensesHeader);
  for (const r of expenseRows(data).rows) expenses.addRow([r.title, r.category, r.amount]);

  const buffer = await workbook.xlsx.writeBuffer();
  return new Uint8Array(buffer as ArrayBuffer);
}

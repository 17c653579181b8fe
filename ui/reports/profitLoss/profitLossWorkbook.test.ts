import ExcelJS from "exceljs";
import { describe, expect, it } from "vitest";
import type { ProfitLossData } from "../../data/profitLoss";
import { profitLossWorkbookBytes } from "./profitLossWorkbook";
import { itemRows, month, report } from "./testReport";

async function readBack(data: ProfitLossData) {
  const bytes = await profitLossWorkbookBytes(ExcelJS, data);
  const workbook = new ExcelJS.Workbook();
  await workbook.xlsx.load(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer);
  const rows = (name: string) => {
    const sheet = workbook.getWorksheet(name)!;
    const out: unknown[][] = [];
    sheet.eachRow({ includeEmpty: true }, (row) => {
      out.push((row.values as unknown[]).slice(1));
    });
    return out;
  };
  return { workbook, rows };
}

describe("the profit-and-loss workbook", () => {
  it("holds four right-to-left sheets with every item row", async () => {
    const { workbook, rows } = await readBack(report({ itemProfit: itemRows(450) }));
    expect(workbook.worksheets.map((s) => s.name)).toEqual(["خلاصه", "ماهانه", "اقلام", "هزینه‌ها"]);
    expect(workbook.worksheets.map((s) => s.views[0]?.rightToLeft)).toEqual([true, true, true, true]);
    expect(workbook.getWorksheet("خلاصه")!.columns.map((c) => c.width)).toEqual([34, 22]);
    expect(workbook.getWorksheet("اقلام")!.columns.map((c) => c.width)).toEqual([36, 12, 18, 18, 18, 12, 16]);

    const summary = rows("خلاصه");
    expect(summary[0]).toEqual(["گزارش سود و زیان"]);
    expect(workbook.getWorksheet("خلاصه")!.getRow(1).font).toMatchObject({ bold: true, size: 14 });
    expect(summary.slice(1, 4)).toEqual([
      ["بازه", "۱۴۰۳/۰۲/۰۱ تا ۱۴۰۳/۰۵/۲۰"],
      ["واحد پول", "IRT"],
      ["درصد سود پیش‌فرض", 20],
    ]);
    expect(summary.map((r) => r[0])).not.toContain("سود اجاره‌دهی");
    expect(summary).toContainEqual(["سود / زیان خالص", 3500]);
    expect(summary).toContainEqual(["حاشیه سود خالص (٪)", 33.33]);
    expect(summary.at(-1)).toEqual(["تعداد ردیف فروش", 9]);

    const months = rows("ماهانه");
    expect(months[0]).toEqual(["ماه", "فروش خالص", "سود اقساط", "بهای تمام‌شده", "سود ناخالص", "هزینه‌ها", "سود / زیان خالص"]);
    expect(months[1]).toEqual(["اردیبهشت 1403", 4000, 0, 2500, 1500, 400, 1100]);

    const items = rows("اقلام");
    expect(items.length).toBe(451);
    expect(items[0]).toEqual(["کالا / خدمت", "تعداد", "فروش خالص", "بهای تمام‌شده", "سود", "حاشیه (٪)", "منبع هزینه"]);
    expect(items[1]).toEqual(["Pen 0", 2, 1000, 800, 200, 20, "purchase"]);

    expect(rows("هزینه‌ها")).toEqual([
      ["عنوان", "دسته", "مبلغ"],
      ["اجاره", "اجاره", 600],
      ["حمل", "حمل", 400],
    ]);
  });

  it("adds the rental rows and column when a month has rental income", async () => {
    const data = report({
      summary: { ...report().summary, rentalIncome: 700 },
      monthly: [month("1403/02", "اردیبهشت", { salesRevenue: 10, rentalIncome: 700, netProfit: 710 })],
      expensesByTitle: [{ title: "اجاره مغازه", category: "اجاره", amount: 600, count: 1 }],
    });
    const { workbook, rows } = await readBack(data);
    expect(rows("خلاصه")).toContainEqual(["سود اجاره‌دهی", 700]);
    expect(rows("ماهانه")).toEqual([
      ["ماه", "فروش خالص", "سود اقساط", "سود اجاره", "بهای تمام‌شده", "سود ناخالص", "هزینه‌ها", "سود / زیان خالص"],
      ["اردیبهشت 1403", 10, 0, 700, 0, 0, 0, 710],
    ]);
    expect(workbook.getWorksheet("ماهانه")!.columns.length).toBe(8);
    expect(rows("هزینه‌ها")[1]).toEqual(["اجاره مغازه", "اجاره", 600]);
  });
});

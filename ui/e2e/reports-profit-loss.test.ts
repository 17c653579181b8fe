// The profit-and-loss page as the owner meets it: the default period, 450 items shown as 300,
// the expenses without titles, the workbook through the save dialog, the fallback percent read
// after the typing stops and applied without reading again, and a reversed custom range that
// keeps the report on screen.
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import ExcelJS from "exceljs";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addExpense, formatCurrency } from "../data";
import { launchBrowser } from "../testing/browser";
import { pickDate } from "./support/expenses";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { choose, countReads, eventually, fa, openReport, seedSale, SHOTS } from "./support/reports";

const money = (amount: number) => formatCurrency(amount, "IRT");
const ITEM_NAMES = Array.from({ length: 450 }, (_, i) => `کالای ${i + 1}`);
// The report's catalogue read: one per report read.
const REPORT_READ = "buyPrice FROM items";

const card = (page: Page, id: string) => page.getByTestId(`pl-card-${id}-value`).innerText();
const caption = async (page: Page) => (await page.getByTestId("range-caption").textContent()) ?? "";
const applied = (page: Page) => page.getByTestId("profit-loss-page").getAttribute("data-percent");
const settledRead = async (page: Page) => (await page.getByTestId("profit-loss-page").getAttribute("data-loading")) === "false";

/** Types into the percent field without waiting for frames, so it works while the clock stands. */
const typePercent = (page: Page, text: string) =>
  page.evaluate((value) => {
    const input = document.querySelector<HTMLInputElement>("[data-testid=fallback-percent]")!;
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);

describe("the profit-and-loss page", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let dir: string;

  beforeAll(async () => {
    dir = mkdtempSync(join(tmpdir(), "vorna-profit-loss-"));
    browser = await launchBrowser();
    host = await startInvoiceHost({}, ["--dialog-answer", join(dir, "report.xlsx")]);
    await seedSale({ issueDate: "1403/04/10", unitPrice: 10_000, names: ITEM_NAMES });
    await addExpense({ title: "", category: "حمل و نقل", type: "once", startDate: fa("1403/04/12"), amount: 400_000, currency: "IRT" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
    rmSync(dir, { recursive: true, force: true });
  });

  it("shows 300 of 450 items, no rental, the categories as titles, and saves all 450 in the workbook", async () => {
    for (const theme of ["light", "dark"]) {
      const { page, context, errors } = await openReport(browser, host.host, "/dashboard/profit-loss", { theme });
      try {
        await eventually(() => caption(page)).toBe(`از ${fa("1403/02/01")} تا ${fa("1403/05/20")}`);
        await eventually(() => card(page, "sales")).toBe(money(4_500_000));
        expect(await card(page, "expenses")).toBe(money(400_000));
        expect(await page.getByTestId("pl-card-expenses").innerText()).toContain("۱ دسته هزینه");
        expect(await page.getByTestId("pl-card-rental").count()).toBe(0);
        expect(await page.getByTestId("pl-monthly").innerText()).not.toContain("سود اجاره");
        expect(await page.getByTestId("pl-month-total").innerText()).toContain("جمع");
        expect(await page.getByTestId("pl-method").innerText()).toContain("سود خالص = سود ناخالص + درآمد سود اقساط − هزینه‌های عملیاتی.");
        expect(await page.getByTestId("pl-source-margin").innerText()).toBe("درصد سود: ۴۵۰ ردیف");
        await page.locator("[data-testid=pl-trend] .recharts-bar-rectangle").first().waitFor();
        await page.screenshot({ path: `${SHOTS}/profit-loss-overview-${theme}.png`, fullPage: true });

        await page.getByRole("tab", { name: "سود اقلام" }).click();
        await eventually(() => page.getByTestId("pl-item-row").count()).toBe(300);
        expect(await page.getByTestId("pl-hidden-rows").innerText()).toBe("۱۵۰ قلم دیگر نمایش داده نشده است. جستجو را محدودتر کنید.");
        expect(await page.getByTestId("pl-unmatched-row").count()).toBe(30);
        expect(await page.getByTestId("pl-unmatched-row").first().innerText()).toContain("۲۰٪");
        await page.getByTestId("pl-items").scrollIntoViewIfNeeded();
        await page.screenshot({ path: `${SHOTS}/profit-loss-items-${theme}.png`, fullPage: false });
        await page.getByPlaceholder("جستجوی کالا...").fill("کالای 45");
        await eventually(() => page.getByTestId("pl-item-row").count()).toBe(2);
        expect(await page.getByTestId("pl-hidden-rows").count()).toBe(0);

        await page.getByRole("tab", { name: "هزینه‌ها" }).click();
        await eventually(() => page.getByTestId("pl-expense-row").allInnerTexts()).toEqual([
          ["حمل و نقل", "حمل و نقل", money(400_000), "۱۰۰٪"].join("\t"),
        ]);
        await page.locator("[data-testid=pl-expense-mix] .recharts-pie-sector").first().waitFor();
        await page.getByTestId("pl-expense-mix").scrollIntoViewIfNeeded();
        await page.screenshot({ path: `${SHOTS}/profit-loss-expenses-${theme}.png`, fullPage: false });
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }

    const { page, context, errors } = await openReport(browser, host.host, "/dashboard/profit-loss");
    try {
      await eventually(() => card(page, "sales")).toBe(money(4_500_000));
      await page.getByRole("button", { name: "خروجی اکسل" }).click();
      await page.locator("[data-sonner-toast]").filter({ hasText: "فایل اکسل با موفقیت ذخیره شد" }).first().waitFor();
      const saves = [...host.host.stderr().matchAll(/^dialog: save (.*)$/gm)].map((m) => JSON.parse(m[1]!) as Record<string, unknown>);
      expect(JSON.stringify(saves.at(-1))).toContain("profit-loss-1403-02-01-1403-05-20.xlsx");
      expect(JSON.stringify(saves.at(-1))).toContain("ذخیره گزارش سود و زیان");
      const file = join(dir, "report.xlsx");
      expect(existsSync(file)).toBe(true);
      const workbook = new ExcelJS.Workbook();
      await workbook.xlsx.load(readFileSync(file) as unknown as ArrayBuffer);
      expect(workbook.worksheets.map((s) => [s.name, s.views[0]?.rightToLeft])).toEqual([
        ["خلاصه", true],
        ["ماهانه", true],
        ["اقلام", true],
        ["هزینه‌ها", true],
      ]);
      expect(workbook.getWorksheet("اقلام")!.rowCount).toBe(451);
      expect(workbook.getWorksheet("هزینه‌ها")!.getRow(2).values).toEqual([undefined, "حمل و نقل", "حمل و نقل", 400_000]);
      expect(workbook.getWorksheet("خلاصه")!.getColumn(1).values).not.toContain("سود اجاره‌دهی");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("applies 150 as 100 and 3 then 35 as 35 without reading again, and keeps the report for a reversed range", async () => {
    const { page, context, errors } = await openReport(browser, host.host, "/dashboard/profit-loss", { running: true });
    const reads = countReads(page, REPORT_READ);
    try {
      await eventually(() => card(page, "sales")).toBe(money(4_500_000));
      await eventually(() => settledRead(page)).toBe(true);
      const oneRead = reads();
      expect(oneRead).toBeGreaterThan(0);
      const grossAt20 = await card(page, "gross");

      await typePercent(page, "150");
      await eventually(() => applied(page)).toBe("100");
      await eventually(() => settledRead(page)).toBe(true);
      await eventually(() => card(page, "gross")).not.toBe(grossAt20);
      // Nothing sold has a cost basis: at 100 every line costs nothing.
      expect(await card(page, "gross")).toBe(money(4_500_000));
      expect(reads()).toBe(oneRead);
      expect(await page.getByTestId("fallback-percent").inputValue()).toBe("۱۵۰");
      expect(await page.getByRole("button", { name: "بازنشانی", exact: true }).count()).toBe(1);

      // With the clock standing, "3" and then "35" a tenth of a second later: only 35 is applied.
      await page.clock.pauseAt(Date.now() + 10 * 60 * 1000);
      await typePercent(page, "3");
      await page.clock.runFor(100);
      await typePercent(page, "35");
      await page.clock.runFor(349);
      expect(await applied(page)).toBe("100");
      await page.clock.runFor(1);
      await page.clock.resume();
      await eventually(() => applied(page)).toBe("35");
      await eventually(() => card(page, "gross")).toBe(money(4_500_000 * 0.35));
      expect(reads()).toBe(oneRead);

      // A start after the end: the message, no read, the report stays.
      const shown = await card(page, "gross");
      await choose(page, "period-select", "بازه دلخواه");
      await pickDate(page, page.getByRole("button", { name: "از تاریخ" }), 0);
      await pickDate(page, page.getByRole("button", { name: "تا تاریخ" }), -1);
      await page.locator("[data-sonner-toast]").filter({ hasText: "تاریخ شروع باید قبل از تاریخ پایان باشد" }).first().waitFor();
      expect(await card(page, "gross")).toBe(shown);
      expect(await caption(page)).toBe(`از ${fa("1403/02/01")} تا ${fa("1403/05/20")}`);
      expect(reads()).toBe(oneRead);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

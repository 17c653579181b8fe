// The analytics page as the owner meets it: the period presets, the figures of sales and of
// purchases, the chart kinds, and a slow answer for an earlier filter that never replaces a
// newer one, in a browser whose clock reads 1403/05/20.
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { formatCurrency } from "../data";
import { launchBrowser } from "../testing/browser";
import { seedCustomer, startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { choose, delayAnswers, eventually, fa, NEW_YEAR_CLOCK, openReport, seedPurchase, seedSale, settle, SHOTS } from "./support/reports";

const money = (amount: number) => formatCurrency(amount, "IRT");
const value = (page: Page, card: string) => page.getByTestId(`card-${card}-value`).innerText();
const caption = async (page: Page) => (await page.getByTestId("range-caption").textContent()) ?? "";

describe("the analytics page", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    const customer = await seedCustomer({ name: "مریم احمدی" });
    await seedSale({ issueDate: "1403/03/10", unitPrice: 1_000_000, paid: 1_000_000, customer });
    await seedSale({ issueDate: "1403/05/05", unitPrice: 1_500_000, names: ["دفتر", "دفتر"], customer });
    await seedSale({ issueDate: "1403/12/30", unitPrice: 500_000 });
    await seedSale({ issueDate: "1403/01/05", unitPrice: 2_000 });
    await seedPurchase("1403/04/01", 7_000_000);
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("reads the default period, the current year and the purchases tab, and drops a slow sales answer", async () => {
    const { page, context, errors } = await openReport(browser, host.host, "/dashboard/analytics");
    try {
      await page.getByTestId("analytics-page").waitFor();
      await eventually(() => caption(page)).toBe(`از تاریخ ${fa("1403/02/01")} تا ${fa("1403/05/20")}`);
      await eventually(() => value(page, "total")).toBe(money(4_000_000));
      expect(await value(page, "count")).toBe("۲ عدد");
      expect(await page.getByTestId("card-count").innerText()).toContain("۱ پرداخت");
      expect(await value(page, "paid")).toBe(money(1_000_000));
      expect(await page.getByTestId("paid-rate").innerText()).toBe("۲۵ %");
      expect(await page.getByTestId("unpaid-rate").innerText()).toBe("۷۵ %");
      expect(await page.getByTestId("top-customers").innerText()).not.toContain("مشتری فعالی در این بازه وجود ندارد");
      const sold = await page.getByTestId("item-sold").allInnerTexts();
      expect(sold).toHaveLength(2);
      expect(sold.find((row) => row.includes("دفتر"))).toMatch(/۲\s+عدد/);
      expect(await page.getByText("بازنشانی فیلترها").count()).toBe(0);

      // The year runs to day 30 of month 12, which holds the last day of every year.
      await choose(page, "period-select", "سال جاری");
      await eventually(() => caption(page)).toBe(`از تاریخ ${fa("1403/01/01")} تا ${fa("1403/12/30")}`);
      await eventually(() => value(page, "total")).toBe(money(4_502_000));
      expect(await page.getByText("بازنشانی فیلترها").count()).toBe(1);
      for (const [kind, mark] of [
        ["نمودار ناحیه‌ای", ".recharts-area"],
        ["نمودار خطی", ".recharts-line"],
        ["نمودار میله‌ای", ".recharts-bar-rectangle"], // spelling-allow: "میله" (a bar) is no verb
      ] as const) {
        await page.getByRole("radio", { name: kind }).click();
        await page.locator(`[data-testid=monthly-chart] ${mark}`).first().waitFor();
      }

      await page.getByRole("tab", { name: "فاکتورهای خرید" }).click();
      await eventually(() => value(page, "total")).toBe(money(7_000_000));
      expect(await page.getByTestId("card-total").innerText()).toContain("کل خرید");
      expect(await page.getByTestId("card-unpaid").innerText()).toContain("بدهی‌ها");
      expect(await page.getByTestId("monthly-chart").innerText()).toContain("روند خرید ماهانه");
      expect(await page.getByTestId("top-customers").count()).toBe(0);
      expect(await page.getByTestId("items-sold").count()).toBe(0);

      // No purchase this month: a total of 0 is collected at 0 % and owed at 100 %.
      await choose(page, "period-select", "این ماه");
      await eventually(() => caption(page)).toBe(`از تاریخ ${fa("1403/05/01")} تا ${fa("1403/05/20")}`);
      await eventually(() => value(page, "total")).toBe(money(0));
      expect(await page.getByTestId("paid-rate").innerText()).toBe("۰ %");
      expect(await page.getByTestId("unpaid-rate").innerText()).toBe("۱۰۰ %");
      expect(await page.getByTestId("monthly-chart").innerText()).toContain("داده‌ای برای نمایش وجود ندارد");

      // A sales answer held back until the purchases are on screen never replaces them.
      await page.getByText("بازنشانی فیلترها").click();
      await eventually(() => value(page, "total")).toBe(money(7_000_000));
      await page.getByRole("tab", { name: "فاکتورهای فروش" }).click();
      await eventually(() => value(page, "total")).toBe(money(4_000_000));
      const sales = await delayAnswers(page, "invoices d");
      sales.hold();
      await choose(page, "period-select", "سال جاری");
      await eventually(() => sales.held()).toBeGreaterThan(0);
      await page.getByRole("tab", { name: "فاکتورهای خرید" }).click();
      await eventually(() => value(page, "total")).toBe(money(7_000_000));
      sales.release();
      await eventually(() => sales.delivered()).toBe(sales.held());
      await settle(page);
      expect(await value(page, "total")).toBe(money(7_000_000));
      expect(await page.getByTestId("card-total").innerText()).toContain("کل خرید");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("opens on 1403/01/15 with the period from the first of month 10 of 1402", async () => {
    const { page, context, errors } = await openReport(browser, host.host, "/dashboard/analytics", { clock: NEW_YEAR_CLOCK });
    try {
      await eventually(() => caption(page)).toBe(`از تاریخ ${fa("1402/10/01")} تا ${fa("1403/01/15")}`);
      await eventually(() => value(page, "total")).toBe(money(2_000));
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("draws both tabs right to left in the light and the dark theme", async () => {
    for (const theme of ["light", "dark"]) {
      const { page, context, errors } = await openReport(browser, host.host, "/dashboard/analytics", { theme });
      try {
        await eventually(() => value(page, "total")).toBe(money(4_000_000));
        await page.locator("[data-testid=monthly-chart] .recharts-bar-rectangle").first().waitFor();
        await page.screenshot({ path: `${SHOTS}/analytics-sales-${theme}.png`, fullPage: true });
        await page.getByRole("tab", { name: "فاکتورهای خرید" }).click();
        await eventually(() => value(page, "total")).toBe(money(7_000_000));
        await page.screenshot({ path: `${SHOTS}/analytics-purchases-${theme}.png`, fullPage: true });
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }
  });
});

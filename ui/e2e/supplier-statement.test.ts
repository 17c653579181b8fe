// The supplier statement and the supplier balances as a shop owner reads them: the period's
// purchases with every payment, the footer's balances taken from the ledger rows before and
// up to the period in the supplier's sense, and the balances page's two sides per currency.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { adjustSupplierBalance, formatCurrency, issuePurchase, type PaymentRecord } from "../data";
import { launchBrowser } from "../testing/browser";
import { startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { cashPay, chequePay, openPurchaseScreen, seedSupplier, type SeededSupplier } from "./support/purchase";
import { footerTexts, monthDates, pickMonth, rowTexts } from "./support/statement";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("purch23");
const { day, before, after } = monthDates();
const irt = (n: number) => formatCurrency(n, "IRT");

async function purchase(supplier: SeededSupplier, total: number, issueDate: string, payments: PaymentRecord[] = []) {
  await issuePurchase(
    {
      supplier: { id: supplier.id, name: supplier.name },
      issueDate,
      currency: "IRT",
      dateType: "fa",
      items: [
        {
          id: crypto.randomUUID(),
          description: "کالای خرید",
          extraDescriptions: [],
          quantity: 1,
          unitPrice: total,
          total,
          unit: "عدد",
          discountType: "fixed",
          discountValue: 0,
        },
      ],
      discountType: "fixed",
      discountValue: 0,
      taxRate: 0,
      calculations: { subtotal: total, discountAmount: 0, amountAfterDiscount: total, taxAmount: 0, total },
      paymentData: payments,
    },
    {},
  );
}

async function produce(page: Page): Promise<void> {
  await page.getByTestId("statement-produce").click();
  await page.locator('[data-testid="statement-pages"][data-measuring="false"]').waitFor({ timeout: 60000 });
}

describe("the supplier statement and balances", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let counter = 0;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    mkdirSync(SHOTS, { recursive: true });
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  it.each<[string, (s: SeededSupplier) => Promise<void>, string[], (rows: string[]) => void]>([
    [
      "1,000 with debt 400 in the range and 500 owed before it",
      async (s) => {
        await purchase(s, 500, before);
        await purchase(s, 1000, day(5), [cashPay(600, day(6))]);
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(600)}`, `بستانکار از قبل : ${irt(500)}`, `بستانکار نهایی (کل) : ${irt(900)}`],
      (rows) => expect(rows).toHaveLength(2),
    ],
    [
      "no purchases in the range but a balance: only the closing line",
      async (s) => {
        await adjustSupplierBalance(s.id, 700, "IRT", "مانده قبلی", before);
      },
      [`بستانکار نهایی (کل) : ${irt(700)}`],
      (rows) => expect(rows).toEqual([]),
    ],
    [
      "a settled supplier",
      async (s) => {
        await purchase(s, 1000, day(5), [cashPay(1000, day(6))]);
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(1000)}`, "مانده نهایی (کل) : حساب تسویه"],
      (rows) => expect(rows).toHaveLength(2),
    ],
    [
      "a pending cheque is listed though it does not lower the debt",
      async (s) => {
        await purchase(s, 1000, day(5), [chequePay(600, false, "778899")]);
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(0)}`, `بستانکار نهایی (کل) : ${irt(1000)}`],
      (rows) => expect(rows.some((row) => row.includes("پرداختی (فاکتور خرید") && row.includes(irt(600)))).toBe(true),
    ],
    [
      "a later purchase changes neither figure",
      async (s) => {
        await purchase(s, 1000, day(5));
        await purchase(s, 700, after);
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(0)}`, `بستانکار نهایی (کل) : ${irt(1000)}`],
      (rows) => expect(rows).toHaveLength(1),
    ],
  ])("%s", async (_name, seed, footer, checkRows) => {
    counter += 1;
    const supplier = await seedSupplier({ name: `تامین‌کننده صورت‌حساب ${counter}`, phone: `0913000${String(counter).padStart(4, "0")}` });
    await seed(supplier);
    const opened = await openPurchaseScreen(
      browser,
      host.host,
      `/dashboard/purchases/suppliers/statement?supplierId=${supplier.id}`,
      "statement-supplier",
    );
    try {
      const { page } = opened;
      await pickMonth(page);
      await produce(page);
      expect(await footerTexts(page)).toEqual(footer);
      checkRows(await rowTexts(page));
      expect(await page.getByTestId("statement-party-line").innerText()).toBe(`تامین‌کننده: ${supplier.name}`);
      if (counter === 1) await page.screenshot({ path: join(SHOTS, "supplier-statement.png"), fullPage: true });
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("asks for the end date and reads nothing without it", async () => {
    const supplier = await seedSupplier({ name: "تامین‌کننده بی‌تاریخ", phone: "09139990000" });
    const opened = await openPurchaseScreen(
      browser,
      host.host,
      `/dashboard/purchases/suppliers/statement?supplierId=${supplier.id}`,
      "statement-supplier",
    );
    try {
      const { page } = opened;
      await page.getByRole("button", { name: "از تاریخ", exact: true }).click();
      await page.locator(".rmdp-wrapper").waitFor();
      await page.locator(".rmdp-day:not(.rmdp-deactive):not(.rmdp-day-hidden) span").getByText("۱", { exact: true }).click();
      await page.locator(".rmdp-wrapper").waitFor({ state: "detached" });
      await page.getByTestId("statement-produce").click();
      await toast(page, "لطفاً تاریخ پایان را انتخاب کنید").waitFor();
      expect(await page.getByTestId("statement-pages").count()).toBe(0);
    } finally {
      await opened.context.close();
    }
  });

  it("lists a supplier owing in one currency and owed in another in both tabs", async () => {
    const supplier = await seedSupplier({ name: "تامین‌کننده دو ارزی", phone: "09138887777" });
    await adjustSupplierBalance(supplier.id, 2500, "IRT", "بدهی ما", before);
    await adjustSupplierBalance(supplier.id, -40, "USD", "بستانکاری ما", before);
    const opened = await openPurchaseScreen(browser, host.host, "/dashboard/purchases/suppliers/balances", "supplier-balances");
    try {
      const { page } = opened;
      const debtors = page.getByTestId("balances-debtors");
      await debtors.getByText(supplier.name).waitFor();
      expect(await debtors.locator(`[data-testid="balance-row"]`).filter({ hasText: supplier.name }).getAttribute("data-currency")).toBe(
        "IRT",
      );
      await page.getByRole("tab", { name: /بستانکاران/ }).click();
      const creditors = page.getByTestId("balances-creditors");
      await creditors.getByText(supplier.name).waitFor();
      const row = creditors.locator(`[data-testid="balance-row"]`).filter({ hasText: supplier.name });
      expect(await row.getAttribute("data-currency")).toBe("USD");
      expect(await page.getByTestId("balances-summary").innerText()).toContain("مجموع بدهی‌های ما");
      await page.screenshot({ path: join(SHOTS, "supplier-balances.png") });
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });
});

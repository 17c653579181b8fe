// The sales statement journal as a shop owner prints it: both dates asked for, sales only by
// default, the name column and the sales lines switched on the shown report without reading
// again, then purchases included: a USD purchase from a supplier with only a card number beside
// the IRT sales, its bank row, and a footer block per currency; saved as PDF. The book is seeded
// through the data layer.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { formatCurrency, type PaymentRecord } from "../data";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { openCustomerPage, seedCustomer } from "./support/customers";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, seedSale, toast } from "./support/invoiceList";
import { seedPurchase, seedSupplier } from "./support/purchase";
import { codeIsolated, monthDates, pickMonth, rowTexts } from "./support/statement";

const { day, after } = monthDates();
const SHOTS = process.env.VORNA_CUSTOMER_SHOTS ?? join(REPO_ROOT, "test-results", "customers");
const irt = (n: number) => formatCurrency(n, "IRT");
const usd = (n: number) => formatCurrency(n, "USD");
const paid = (amount: number): PaymentRecord => ({ date: day(5), amount, description: "" });

async function produce(page: Page): Promise<void> {
  await page.getByRole("button", { name: "صدور گزارش" }).click();
  await toast(page, "گزارش با موفقیت صادر شد").waitFor();
  await settled(page);
}

async function settled(page: Page): Promise<void> {
  await page.locator('[data-testid="journal-pages"][data-measuring="false"]').waitFor({ timeout: 60000 });
}

const headerCells = (page: Page) =>
  page
    .locator("[data-page-index]")
    .first()
    .locator("thead th")
    .evaluateAll((ths) => ths.map((th) => (th.textContent ?? "").trim()));

const footerBlocks = (page: Page) =>
  page.getByTestId("journal-currency").evaluateAll((blocks) =>
    blocks.map((block) => ({
      currency: block.getAttribute("data-currency"),
      title: (block.querySelector(".journal-currency-title")?.textContent ?? "").trim(),
      sums: [...block.querySelectorAll("[data-testid=journal-sum]")].map((sum) =>
        [...sum.children].map((part) => (part.textContent ?? "").replace(/\s+/g, " ").trim()).join(" | "),
      ),
    })),
  );

describe("the sales statement journal", () => {
  let browser: Browser;
  let host: InvoiceHost;
  const saved = mkdtempSync(join(tmpdir(), "vorna-journal-"));
  const pdf = join(saved, "journal.pdf");
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost({}, ["--dialog-answer", pdf]);
    mkdirSync(SHOTS, { recursive: true });
    const buyer = await seedCustomer({ name: "مشتری دفتر معین" });
    await seedSale({ customer: buyer, total: 1000, issueDate: day(5), number: "J-1", payments: [paid(400)] });
    await seedSale({ customer: buyer, total: 500, issueDate: day(6), number: "J-2", payments: [paid(500)] });
    // Outside the period: in no row and no total.
    await seedSale({ customer: buyer, total: 9000, issueDate: after, number: "J-9" });
    const supplier = await seedSupplier({ name: "تامین‌کننده کارتی", card: "6104337812345678" });
    await seedPurchase(supplier, 20, [], { issueDate: day(7), currency: "USD" });
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
    rmSync(saved, { recursive: true, force: true });
  });

  it("asks for both dates, shows sales only, applies the switches at once, includes purchases at the next report and saves a PDF", async () => {
    const { page, context, errors } = await openCustomerPage(browser, host.host, "/dashboard/sale-statment");
    await page.getByText("فیلترهای گزارش گیری").waitFor();
    const report = page.getByRole("button", { name: "صدور گزارش" });
    await report.click();
    await toast(page, "لطفاً تاریخ شروع را انتخاب کنید").waitFor();
    expect(await page.getByRole("button", { name: "PDF" }).isDisabled()).toBe(true);
    // Usable only with purchases included.
    expect(await page.getByRole("switch", { name: "نمایش اقلام فاکتورهای خرید" }).isDisabled()).toBe(true);
    expect(await page.getByRole("switch", { name: "نمایش اطلاعات بانکی فاکتورهای خرید" }).isDisabled()).toBe(true);
    await pickMonth(page);
    await produce(page);

    // Sales only: no purchase counts and no purchase sums.
    expect(await headerCells(page)).toEqual(["#", "تاریخ", "نوع", "سند", "مشتری", "مبلغ کل", "پرداختی", "مانده"]);
    expect(await rowTexts(page)).toEqual([
      `۱ | ${day(5)} | فروش | J-۱ | مشتری دفتر معین | ${irt(1000)} | ${irt(400)} | ${irt(600)}`,
      `۲ | ${day(6)} | فروش | J-۲ | مشتری دفتر معین | ${irt(500)} | ${irt(500)} | تسویه`,
    ]);
    // A document number with a dash prints left to right, as it was typed.
    expect(await codeIsolated(page, "J-۱")).toBe(true);
    expect(await footerBlocks(page)).toEqual([
      {
        currency: "IRT",
        title: "تومان",
        sums: [`جمع فروش‌ها | مبلغ کل: ${irt(1500)} | پرداختی‌ها: ${irt(900)} | مانده (بدهی): ${irt(600)}`],
      },
    ]);
    expect(await page.getByTestId("journal-period").first().innerText()).toBe(`دوره : ${day(1)} تا ${day(29)}`);

    // The name switch off and the sales lines on change the shown report without reading again.
    // The journal reads sales by their issue date; the shell's instalment reminders, on their own
    // timer, read the open sales without it.
    const reads: string[] = [];
    page.on("request", (request) => {
      const body = request.postData() ?? "";
      if (/FROM invoices/.test(body) && /issueDate/.test(body)) reads.push(request.url());
    });
    await page.getByRole("switch", { name: "نام فروشنده / تامین‌کننده" }).click();
    await page.getByRole("switch", { name: "نمایش اقلام فاکتورهای فروش" }).click();
    await eventually(() => page.locator("[data-page-index] tbody tr[data-layout=item-row]").count()).toBe(2);
    await settled(page);
    expect(await headerCells(page)).toEqual(["#", "تاریخ", "نوع", "سند", "مبلغ کل", "پرداختی", "مانده"]);
    const itemRow = page.locator("[data-page-index] tbody tr[data-layout=item-row]").first();
    expect(await itemRow.locator("td").evaluateAll((tds) => tds.map((td) => (td as HTMLTableCellElement).colSpan))).toEqual([4, 1, 1, 1]);
    expect((await rowTexts(page))[1]).toMatch(/^کالا [۰-۹]+ \| ۱ عدد \| /);
    expect(reads).toEqual([]);

    // Purchases take effect at the next report: a USD purchase, grey, with its bank row.
    await page.getByRole("switch", { name: "نام فروشنده / تامین‌کننده" }).click();
    await page.getByRole("switch", { name: "نمایش اقلام فاکتورهای فروش" }).click();
    await page.getByRole("switch", { name: "شامل فاکتورهای خرید" }).click();
    await page.getByRole("switch", { name: "نمایش اطلاعات بانکی فاکتورهای خرید" }).click();
    await settled(page);
    expect(await page.locator("[data-page-index] tbody tr[data-type=purchase]").count()).toBe(0);
    // The first report's toast may still show: the new report is there once its purchase is.
    await page.getByRole("button", { name: "صدور گزارش" }).click();
    await page.locator("[data-page-index] tbody tr[data-type=purchase]").waitFor();
    await settled(page);
    const texts = await rowTexts(page);
    expect(texts).toEqual([
      `۱ | ${day(5)} | فروش | J-۱ | مشتری دفتر معین | ${irt(1000)} | ${irt(400)} | ${irt(600)}`,
      `۲ | ${day(6)} | فروش | J-۲ | مشتری دفتر معین | ${irt(500)} | ${irt(500)} | تسویه`,
      `۳ | ${day(7)} | خرید | ۱ | تامین‌کننده کارتی | ${usd(20)} | ${usd(0)} | ${usd(20)}`,
      "اطلاعات بانکی: کارت: ۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸",
    ]);
    const shades = await page
      .locator("[data-page-index] tbody tr[data-layout=ledger-row]")
      .evaluateAll((trs) => trs.map((tr) => getComputedStyle(tr).backgroundColor));
    expect(shades[0]).toBe("rgb(255, 255, 255)");
    expect(shades[2]).not.toBe(shades[0]);
    expect(await footerBlocks(page)).toEqual([
      {
        currency: "IRT",
        title: "تومان",
        sums: [`جمع فروش‌ها | مبلغ کل: ${irt(1500)} | پرداختی‌ها: ${irt(900)} | مانده (بدهی): ${irt(600)}`],
      },
      {
        currency: "USD",
        title: "دلار (فروش: ۰ سند | خرید:۱ سند)",
        sums: [`جمع خریدها | مبلغ کل: ${usd(20)} | پرداختی‌ها: ${usd(0)} | مانده (بدهی): ${usd(20)}`],
      },
    ]);
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.screenshot({ path: `${SHOTS}/general-ledger.png`, fullPage: true });

    await page.getByRole("button", { name: "PDF" }).click();
    await eventually(() => existsSync(pdf) && readFileSync(pdf).subarray(0, 5).toString() === "%PDF-").toBe(true);
    await expect.poll(() => host.host.stderr()).toContain('"defaultPath":"invoice-general-ledger-statement.pdf"');
    expect(errors).toEqual([]);
    await context.close();
  });
});

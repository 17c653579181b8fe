// The customer statement as a shop owner prints it: the customer picked by the quick search,
// the period's documents and adjustments in order, and the footer's balances taken from the
// ledger rows before and up to the period, over books seeded through the data layer.
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { adjustCustomerBalance, formatCurrency, payInstallment, type PaymentRecord, toPersianDigits } from "../data";
import { installmentSale } from "../data/testing/chequeFixtures";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { openCustomerPage, seedCustomer } from "./support/customers";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, seedSale } from "./support/invoiceList";
import { footerTexts, monthDates, pickMonth, produceStatement, rowTexts } from "./support/statement";

const { day, before, after } = monthDates();
const SHOTS = process.env.VORNA_CUSTOMER_SHOTS ?? join(REPO_ROOT, "test-results", "customers");
const irt = (n: number) => formatCurrency(n, "IRT");
const paid = (amount: number, date = day(12)): PaymentRecord => ({ date, amount, description: "" });

async function statementOf(browser: Browser, host: InvoiceHost, customerId: string): Promise<{ page: Page; close: () => Promise<void> }> {
  const { page, context } = await openCustomerPage(browser, host.host, `/dashboard/customers/statement?customerId=${customerId}`);
  await page.getByTestId("statement-customer").waitFor();
  await pickMonth(page);
  await produceStatement(page);
  return { page, close: () => context.close() };
}

describe("the customer statement", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    mkdirSync(SHOTS, { recursive: true });
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  it.each<[string, (customer: { id: string; name: string }) => Promise<void>, string[]]>([
    [
      "the balance equals the period's debt: no carried line",
      async (c) => {
        await seedSale({ customer: c, total: 1000, issueDate: day(5), payments: [paid(400)] });
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(400)}`, `مانده نهایی حساب (بدهی کل) : ${irt(600)}`],
    ],
    [
      "a credit of 2,000,000 before the period and no documents: only the final credit",
      async (c) => {
        await adjustCustomerBalance(c.id, -2_000_000, "IRT", "بستانکاری قبلی", before);
      },
      [`بستانکار نهایی (کل) : ${irt(2_000_000)}`],
    ],
    [
      "an invoice after the period changes neither figure; one before is carried in",
      async (c) => {
        await seedSale({ customer: c, total: 300, issueDate: before });
        await seedSale({ customer: c, total: 1000, issueDate: day(5) });
        await seedSale({ customer: c, total: 700, issueDate: after });
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(0)}`, `مانده از قبل : ${irt(300)}`, `مانده نهایی حساب (بدهی کل) : ${irt(1300)}`],
    ],
    [
      "an adjustment before the period marks the carried figure",
      async (c) => {
        await adjustCustomerBalance(c.id, -100, "IRT", "تخفیف", before);
        // The sale takes the credit of 100 as paid.
        await seedSale({ customer: c, total: 1000, issueDate: day(5) });
      },
      [
        `جمع فاکتورها : ${irt(1000)}`,
        `پرداختی‌ها : ${irt(100)}`,
        `بستانکار از قبل (شامل اصلاحیه‌ها) : ${irt(100)}`,
        `مانده نهایی حساب (بدهی کل) : ${irt(900)}`,
      ],
    ],
    [
      "every currency settled",
      async (c) => {
        await seedSale({ customer: c, total: 1000, issueDate: day(5), payments: [paid(1000)] });
      },
      [`جمع فاکتورها : ${irt(1000)}`, `پرداختی‌ها : ${irt(1000)}`, "مانده نهایی (کل) : حساب تسویه"],
    ],
  ])("%s", async (_name, seed, footer) => {
    const customer = await seedCustomer();
    await seed(customer);
    const { page, close } = await statementOf(browser, host, customer.id);
    expect(await footerTexts(page)).toEqual(footer);
    await close();
  });

  it("puts a document before an adjustment of the same day, and labels an instalment sale's payments", async () => {
    const customer = await seedCustomer();
    await adjustCustomerBalance(customer.id, 50, "IRT", "اصلاح همان روز", day(10));
    await seedSale({ customer, total: 800, issueDate: day(10), number: "D-1" });
    const sale = await installmentSale(customer, 2, 500);
    const { getDb } = await import("../data");
    await (await getDb()).execute("UPDATE invoices SET issueDate = ? WHERE id = ?", [day(11), sale.id]);
    const first = (sale.installmentData!.installments as { id: string }[])[0]!;
    await payInstallment(sale.id, first.id, { amount: 500, date: day(12) });
    const { page, close } = await statementOf(browser, host, customer.id);
    const texts = await rowTexts(page);
    expect(texts[0]?.startsWith("۱ | فاکتور فروش شماره D-۱ |")).toBe(true);
    expect(texts[1]?.startsWith("۲ | اصلاح همان روز |")).toBe(true);
    expect(texts[2]).toContain("- اقساطی");
    expect(texts[3]).toContain("- قسط ۱");
    expect(texts.join(" ")).not.toContain("پیش پرداخت");
    const rows = page.locator("[data-page-index] tbody tr");
    // A positive adjustment (the customer owes more) is red.
    expect(await rows.nth(1).locator("[data-tone]").getAttribute("data-tone")).toBe("debt");
    await close();
  });

  it("lays 60 detailed documents on A4 pages: a header on every page, split blocks without a repeated header, the footer last", async () => {
    const customer = await seedCustomer({ name: "ث صورت‌حساب بلند" });
    for (let i = 0; i < 60; i += 1) {
      await seedSale({
        customer,
        total: 1000 + i,
        issueDate: day(1 + (i % 28)),
        number: `L-${String(i).padStart(2, "0")}`,
        payments: [paid(100), paid(200)],
      });
    }
    const { page, context } = await openCustomerPage(browser, host.host, `/dashboard/customers/statement?customerId=${customer.id}`);
    await page.getByTestId("statement-customer").waitFor();
    await pickMonth(page);
    await page.getByText("با جزئیات فاکتور").click();
    await produceStatement(page);
    const boxes = page.locator("[data-page-index]");
    const count = await boxes.count();
    expect(count).toBeGreaterThan(1);
    const facts = await boxes.evaluateAll((all) =>
      all.map((box) => {
        const bottom = box.getBoundingClientRect().bottom;
        const rows = [...box.querySelectorAll("tbody tr")];
        return {
          header: box.querySelector("[data-layout=header]") !== null,
          pageLine: box.querySelector("[data-testid=statement-page-number]")?.textContent ?? "",
          footer: box.querySelector("[data-testid=statement-footer]") !== null,
          firstKind: rows[0]?.getAttribute("data-layout") ?? "",
          outside: rows.filter((row) => row.getBoundingClientRect().bottom > bottom + 0.5).length,
          footerOutside: (box.querySelector("[data-testid=statement-footer]")?.getBoundingClientRect().bottom ?? 0) > bottom + 0.5,
        };
      }),
    );
    const total = toPersianDigits(String(count));
    expect(facts.map((f) => f.header)).toEqual(facts.map(() => true));
    expect(facts.map((f) => f.pageLine)).toEqual(facts.map((_, i) => `صفحه ${toPersianDigits(String(i + 1))} از ${total}`));
    expect(facts.map((f) => f.footer)).toEqual(facts.map((_, i) => i === count - 1));
    expect(facts.every((f) => f.outside === 0 && !f.footerOutside)).toBe(true);
    // Every block of three (its header, its line, its payments) is placed once: 60 headers in all.
    expect(await page.locator("[data-page-index] tbody tr[data-layout=invoice-row]").count()).toBe(60);
    expect(await page.locator("[data-page-index] tbody tr[data-layout=item-row]").count()).toBe(60);
    expect(await page.locator("[data-page-index] tbody tr[data-layout=payment-row]").count()).toBe(120);
    // A page that starts inside a block shows no header row for it there.
    const continued = facts.filter((f, i) => i > 0 && f.firstKind !== "invoice-row");
    for (const f of continued) expect(["item-row", "payment-row"]).toContain(f.firstKind);
    await page.screenshot({ path: `${SHOTS}/statement-pages.png`, fullPage: false });
    await boxes.nth(1).screenshot({ path: `${SHOTS}/statement-page-2.png` });
    await context.close();
  });

  it("finds a customer by the Persian digits of a second phone, and sends nothing for blanks", async () => {
    const customer = await seedCustomer({ name: "پ جستجو دوم", secondPhone: "09387776655" });
    const { page, context } = await openCustomerPage(browser, host.host, "/dashboard/customers/statement");
    await page.getByText("لطفاً از نوار بالا یک مشتری را جستجو و انتخاب کنید.").waitFor();
    const sent: string[] = [];
    page.on("request", (request) => {
      const body = request.postData() ?? "";
      // Any read of the customer list, whatever its search; other pages' background reads differ.
      if (/FROM customers WHERE/.test(body)) sent.push(body);
    });
    const box = page.getByRole("searchbox", { name: "جستجوی مشتری" });
    // The page's clock is driven by hand from here: well past the box's wait, nothing was
    // asked and no list is open.
    await page.clock.install();
    await box.fill("  ");
    await page.clock.runFor(2000);
    expect(sent).toEqual([]);
    expect(await page.getByRole("listbox").count()).toBe(0);
    await box.fill("۷۷۷۶۶");
    await page.clock.runFor(400);
    const hit = page.getByRole("option", { name: /پ جستجو دوم/ });
    await hit.waitFor();
    expect(await hit.innerText()).toContain("۰۹۳۸۷۷۷۶۶۵۵ (تلفن دوم)");
    await box.press("Enter");
    await eventually(() => new URL(page.url()).searchParams.get("customerId")).toBe(customer.id);
    await page.getByTestId("statement-customer").getByText("پ جستجو دوم").waitFor();
    expect(await box.inputValue()).toBe("");
    await context.close();
  });
});

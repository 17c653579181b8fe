// The customer balances page as a shop owner meets it: debtors and creditors per currency, the
// unpaid instalments with their due status, and the cheques received on sales, where a group
// cheque is collected and a bounced one cannot be.
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addJalaliDays, dateToJalali } from "../data/calendar/jalali";
import {
  addInvoice,
  adjustCustomerBalance,
  calculateInvoiceAmounts,
  setInstallmentGroupCheque,
  toPersianDigits,
  updateCheque,
} from "../data";
import { line } from "../data/testing/invoiceFixtures";
import { chequePayment, chequeRowsOf, installmentSale, saleDocument, saleWith } from "../data/testing/chequeFixtures";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { openCustomerPage, seedCustomer } from "./support/customers";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, seedSale, toast } from "./support/invoiceList";

const SHOTS = process.env.VORNA_CUSTOMER_SHOTS ?? join(REPO_ROOT, "test-results", "customers");
const pad = (n: number) => String(n).padStart(2, "0");
/** Today plus some days, as the date field writes it (Jalali, Persian digits). */
function inDays(days: number): string {
  const d = addJalaliDays(dateToJalali(new Date()), days);
  return toPersianDigits(`${d.year}/${pad(d.month)}/${pad(d.day)}`);
}

/** An instalment sale of 1,000 an instalment, due on the given dates (an empty one has none). */
async function instalmentSaleDue(customer: { id: string; name: string }, dueDates: readonly string[]) {
  const total = dueDates.length * 1000;
  const doc = { items: [line(1, total)], discountType: "fixed", discountValue: 0, taxRate: 0 };
  const number = `DUE-${dueDates.length}`;
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer,
    issueDate: inDays(-10),
    currency: "IRT",
    isInstallment: true,
    dateType: "fa",
    calculations: calculateInvoiceAmounts(doc),
    installmentData: {
      cashPrice: total,
      finalTotal: total,
      totalInterest: 0,
      forgivenAmount: 0,
      installments: dueDates.map((dueDate, k) => ({
        id: crypto.randomUUID(),
        number: k + 1,
        dueDate,
        amount: 1000,
        paidAmount: 0,
        isPaid: false,
        paidDate: null,
        paymentId: null,
      })),
    },
    paymentData: [],
  });
}

async function openTab(page: Page, name: string): Promise<void> {
  await page.getByRole("tab", { name: new RegExp(`^${name}`) }).click();
}

describe("the customer balances page", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let both: { id: string; name: string };
  let grouped: Awaited<ReturnType<typeof installmentSale>>;
  let bouncedSale: Awaited<ReturnType<typeof saleWith>>;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    mkdirSync(SHOTS, { recursive: true });
    // Owes 5,000,000 tomans and is owed 100 dollars.
    both = await seedCustomer({ name: "ت دو ارزی", type: "حقوقی" });
    await seedSale({ customer: both, total: 5_000_000 });
    await adjustCustomerBalance(both.id, -100, "USD", "پیش دریافت دلاری", inDays(0));
    // Instalments due 7 and 8 days ahead, and one without a due date.
    await instalmentSaleDue(await seedCustomer({ name: "ت اقساطی" }), [inDays(7), inDays(8), ""]);
    // A pending group cheque over the three instalments of another sale.
    grouped = await installmentSale(await seedCustomer({ name: "ت چک گروهی" }), 3, 200);
    const ids = (await saleDocument(grouped.id)).installmentData.installments.map((i) => i.id);
    await setInstallmentGroupCheque(grouped.id, ids, { cheque: { number: "GRP-1", dueDate: inDays(30) } });
    // A cheque the register holds as bounced.
    bouncedSale = await saleWith(await seedCustomer({ name: "ت چک برگشتی" }), 900, [chequePayment(900, false, "BNC-1")]);
    const [row] = await chequeRowsOf({ invoiceId: bouncedSale.id });
    await updateCheque(row!.id, { status: "bounced" });
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  it("lists a customer once among the debtors (IRT) and once among the creditors (USD)", async () => {
    const { page, context, errors } = await openCustomerPage(browser, host.host, "/dashboard/customers/balances");
    const debtors = page.getByTestId("balances-debtors");
    const row = debtors.getByTestId("balance-row").filter({ hasText: both.name });
    await row.waitFor();
    expect(await row.count()).toBe(1);
    expect(await row.getAttribute("data-currency")).toBe("IRT");
    expect(await row.innerText()).toContain("حقوقی");
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.screenshot({ path: `${SHOTS}/balances-debtors.png` });
    await openTab(page, "بستانکاران");
    const credit = page.getByTestId("balances-creditors").getByTestId("balance-row").filter({ hasText: both.name });
    await credit.waitFor();
    expect(await credit.count()).toBe(1);
    expect(await credit.getAttribute("data-currency")).toBe("USD");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("marks 7 days ahead as soon, 8 as not yet due and no due date as overdue", async () => {
    const { page, context } = await openCustomerPage(browser, host.host, "/dashboard/customers/balances");
    await openTab(page, "اقساط");
    const rows = page.getByTestId("balances-instalments").getByTestId("instalment-row").filter({ hasText: "ت اقساطی" });
    await eventually(() => rows.count()).toBe(3);
    const byDue = await rows.evaluateAll((trs) =>
      trs.map((tr) => [tr.querySelector("[data-testid=instalment-due]")?.textContent?.trim(), tr.getAttribute("data-status")]),
    );
    expect(byDue).toEqual(
      expect.arrayContaining([
        [inDays(7), "upcoming"],
        [inDays(8), "pending"],
        ["—", "overdue"],
      ]),
    );
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.screenshot({ path: `${SHOTS}/balances-instalments.png` });
    await context.close();
  });

  it("collects a group cheque over three instalments, which then leave the instalments tab", async () => {
    const { page, context } = await openCustomerPage(browser, host.host, "/dashboard/customers/balances");
    await openTab(page, "اقساط");
    const groupRows = page.getByTestId("instalment-row").filter({ hasText: "ت چک گروهی" });
    await eventually(() => groupRows.count()).toBe(3);
    await openTab(page, "چک‌ها");
    const cheque = page.getByTestId("cheque-row").filter({ hasText: "ت چک گروهی" });
    await cheque.waitFor();
    await cheque.getByRole("button", { name: "وصول چک" }).click();
    await page.getByRole("dialog").getByText("با ثبت وصول، این قسط پرداخت‌شده می‌شود", { exact: false }).waitFor();
    await page.getByRole("dialog").getByRole("button", { name: "تأیید" }).click();
    await toast(page, "چک وصول شد").getByText("هر 3 قسط این چک مشترک پرداخت‌شده شدند.").waitFor();
    await eventually(() => cheque.getAttribute("data-status")).toBe("collected");
    await openTab(page, "اقساط");
    await page.getByTestId("instalment-row").first().waitFor();
    await eventually(() => groupRows.count()).toBe(0);
    await context.close();
  });

  it("shows a bounced cheque as bounced and offers no collect", async () => {
    const { page, context } = await openCustomerPage(browser, host.host, "/dashboard/customers/balances");
    await openTab(page, "چک‌ها");
    const cheque = page.getByTestId("cheque-row").filter({ hasText: "ت چک برگشتی" });
    await eventually(() => cheque.getAttribute("data-status")).toBe("bounced");
    expect(await cheque.getByTestId("due-badge").innerText()).toBe("برگشتی");
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.screenshot({ path: `${SHOTS}/balances-cheques.png` });
    expect(await cheque.getByRole("button", { name: "وصول چک" }).isDisabled()).toBe(true);
    const doc = await saleDocument(bouncedSale.id);
    expect(doc.paymentData[0]?.isSubmitted).toBe(false);
    await context.close();
  });
});

// The invoice detail page's blocks and header actions as a user meets them.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { getInvoiceById, toPersianNumber } from "../data";
import { launchBrowser } from "../testing/browser";
import { fillNumber, seedCustomer, startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { cash, chequePay, openDetail, S20B_SHOTS, seedInstalmentSale, seedSale } from "./support/invoiceDetail";

const header = (page: Page) => page.getByTestId("invoice-detail").locator("header").first();

describe("the invoice detail page", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let customer: { id: string; name: string };

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    customer = await seedCustomer({ name: "رضا کریمی", phone: "09121112233" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it.each(["light", "dark"])("shows a sale and an instalment sale in full (%s)", async (theme) => {
    const sale = await seedSale(customer, 1000, [cash(200), chequePay(500, false)], {
      notes: "تحویل درب فروشگاه",
      showPaymentInfo: true,
      selectedBankAccount: ["1700000000000"],
    });
    const instalment = await seedInstalmentSale(customer, 4, 1000);
    for (const [name, id] of [
      ["sale", sale.id],
      ["instalment-sale", instalment.id],
    ] as const) {
      const { page, context, errors } = await openDetail(browser, host.host, id, theme);
      try {
        await page.getByTestId("payment-history").waitFor();
        if (name === "sale") {
          await expect.poll(() => page.getByTestId("detail-status").innerText()).toBe("پرداخت جزئی");
          await expect.poll(() => page.getByTestId("history-paid").innerText()).toContain("۲۰۰");
          expect(await page.getByTestId("history-pending").innerText()).toContain("۵۰۰");
          expect(await page.getByTestId("detail-bank").innerText()).toContain("۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸");
        } else {
          await page.getByTestId("installment-table").waitFor();
          // An instalment sale takes no direct payment and lists its payments read-only.
          expect(await header(page).getByTestId("add-payment").count()).toBe(0);
          expect(await page.getByTestId("installment-row").count()).toBe(4);
        }
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.screenshot({ path: `${S20B_SHOTS}/detail-${name}-${theme}.png`, fullPage: true });
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }
  });

  it("after closing, editing and the payments' edit and delete are disabled", async () => {
    const sale = await seedSale(customer, 1000, [cash(1000)]);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      const row = page.getByTestId("history-row").first();
      await row.waitFor();
      expect(await row.getByRole("button", { name: "ویرایش پرداخت" }).isDisabled()).toBe(false);
      await header(page).getByRole("button", { name: "بستن فاکتور" }).click();
      await page.getByRole("alertdialog").or(page.getByRole("dialog")).getByRole("button", { name: "بستن فاکتور" }).click();
      await toast(page, "فاکتور بسته شد").first().waitFor();
      await expect.poll(() => header(page).getByTestId("edit-invoice").isDisabled()).toBe(true);
      await expect.poll(() => row.getByRole("button", { name: "ویرایش پرداخت" }).isDisabled()).toBe(true);
      expect(await row.getByRole("button", { name: "حذف پرداخت" }).isDisabled()).toBe(true);
      // Ctrl+E does nothing on a closed invoice.
      await page.keyboard.press("Control+KeyE");
      expect(new URL(page.url()).pathname).toBe("/dashboard/invoices/preview");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("Ctrl+E opens the edit page, Ctrl+P the print page", async () => {
    const sale = await seedSale(customer, 700, []);
    const { page, context } = await openDetail(browser, host.host, sale.id);
    try {
      await page.keyboard.press("Control+KeyE");
      await page.waitForURL((url) => url.pathname === "/dashboard/invoices/edit" && url.searchParams.get("id") === sale.id);
      await page.goBack();
      await page.getByTestId("detail-title").waitFor();
      await page.keyboard.press("Control+KeyP");
      await page.waitForURL((url) => url.pathname === "/dashboard/invoices/print" && url.searchParams.get("id") === sale.id);
    } finally {
      await context.close();
    }
  });

  it("a payment made here shows on return to the list, and deleting returns to the list", async () => {
    const sale = await seedSale(customer, 900, []);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      await header(page).getByTestId("add-payment").click();
      const dialog = page.getByTestId("payment-dialog");
      await dialog.getByRole("button", { name: "امروز" }).click();
      await fillNumber(dialog.locator("#payment-amount"), "900");
      await dialog.getByTestId("save-payment").click();
      await toast(page, "پرداخت با موفقیت ثبت شد").first().waitFor();
      await expect.poll(() => page.getByTestId("detail-status").innerText()).toBe("تسویه شده");
      await page.goto(`${host.host.url}/dashboard/invoices`);
      const row = page.getByRole("row").filter({ hasText: toPersianNumber(sale.invoiceNumber ?? "") });
      await expect.poll(() => row.first().innerText(), { timeout: 60000 }).toContain("پرداخت شده");
      await page.goBack();
      await page.getByTestId("detail-title").waitFor();

      await header(page).getByRole("button", { name: "حذف فاکتور" }).click();
      await page.getByPlaceholder("شماره فاکتور را اینجا وارد کنید").fill(sale.invoiceNumber ?? "");
      await page.getByRole("alertdialog").or(page.getByRole("dialog")).getByRole("button", { name: "حذف فاکتور" }).click();
      await page.waitForURL((url) => url.pathname === "/dashboard/invoices");
      expect(await getInvoiceById(sale.id)).toBeNull();
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

// Pictures of the invoice list and its dialogs in both themes, for a person to look at: right
// to left, Persian digits, nothing cut off.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { chequePayment, installmentSale, newCustomer, saleWith } from "../data/testing/chequeFixtures";
import { animationsEnded, launchBrowser } from "../testing/browser";
import { shoot, startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, headerBox, openListPage, rowAction, rows } from "./support/invoiceList";

describe("pictures of the invoice list", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let number = "";
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    const customer = await newCustomer("سعید توکلی");
    await installmentSale(customer, 4, 2500000);
    await saleWith(customer, 1800000, [chequePayment(600000, false, "4411")]);
    await saleWith(null, 950000, [{ date: "۱۴۰۳/۰۵/۰۲", amount: 950000, description: "" }]);
    await saleWith(customer, 12500000, [{ date: "۱۴۰۳/۰۵/۰۲", amount: 4000000, description: "" }]);
    number = (await saleWith(customer, 320000, [])).invoiceNumber!;
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  const dialogShot = async (page: Page, button: string, name: string) => {
    await rowAction(page, number, button).click();
    await page.getByRole("dialog").waitFor();
    await animationsEnded(page.locator("body")); // the dialog's opening animation
    await shoot(page, name);
    await page.keyboard.press("Escape");
    await page.getByRole("dialog").waitFor({ state: "detached" });
  };

  it.each(["light", "dark"])("in the %s theme", async (theme) => {
    const { page, context, errors } = await openListPage(browser, host.host, { theme });
    await page.setViewportSize({ width: 1200, height: 800 });
    await eventually(() => rows(page).count()).toBe(5);
    await headerBox(page).click();
    await rows(page).first().getByRole("checkbox").click();
    await shoot(page, `invoice-list-${theme}.png`);
    await page.getByRole("button", { name: /^حذف گروهی \(/ }).click();
    await page.getByRole("dialog").waitFor();
    await animationsEnded(page.locator("body"));
    await shoot(page, `invoice-list-batch-${theme}.png`);
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "لغو انتخاب" }).click();
    await dialogShot(page, "حذف فاکتور", `invoice-list-delete-${theme}.png`);
    await dialogShot(page, "کپی فاکتور", `invoice-list-copy-${theme}.png`);
    await rowAction(page, number, "اشتراک‌گذاری فاکتور").click();
    await page.getByRole("radio", { name: "کامل" }).click();
    await expect.poll(() => page.getByRole("radio", { name: "کامل" }).isChecked()).toBe(true);
    await animationsEnded(page.locator("body"));
    await shoot(page, `invoice-list-share-${theme}.png`);
    await page.keyboard.press("Escape");
    expect(errors).toEqual([]);
    await context.close();
  });
});

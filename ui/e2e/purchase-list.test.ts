// The purchase list as a user works it: the sort, the unpaid-only switch, search by a second
// phone, and a batch delete that spans pages.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { getPurchasesPaginated, toPersianNumber } from "../data";
import { launchBrowser } from "../testing/browser";
import { startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { cashPay, openPurchaseScreen, seedPurchase, seedSupplier, type SeededSupplier } from "./support/purchase";

const numbers = (page: Page) => page.getByTestId("purchase-number").allInnerTexts();
const persian = (list: number[]) => list.map((n) => toPersianNumber(n));

describe("the purchase list", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let owing: SeededSupplier;
  let settled: SeededSupplier;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    owing = await seedSupplier({ name: "بنکداری امید", phone: "09127770000", secondPhone: "09357771111" });
    settled = await seedSupplier({ name: "پخش سپهر", phone: "09128880000", nationalCode: "0012345678" });
    // Numbers 1 to 31 owe; 32 and 33 are paid.
    for (let i = 0; i < 31; i++) await seedPurchase(owing, 100 + i);
    for (let i = 0; i < 2; i++) await seedPurchase(settled, 500, [cashPay(500)]);
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  const open = () => openPurchaseScreen(browser, host.host, "/dashboard/purchases", "purchase-table");

  it("sorts by number, newest first, then up and down again", async () => {
    const { page, context, errors } = await open();
    try {
      await expect.poll(async () => (await numbers(page)).slice(0, 3)).toEqual(persian([33, 32, 31]));
      expect(await page.getByTestId("purchase-row").count()).toBe(30);
      const header = page.getByRole("button", { name: "شماره", exact: true });
      await header.click();
      await expect.poll(async () => (await numbers(page)).slice(0, 3)).toEqual(persian([1, 2, 3]));
      await header.click();
      await expect.poll(async () => (await numbers(page)).slice(0, 3)).toEqual(persian([33, 32, 31]));
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows only owing purchases with «بدهکار», and the cards stay as they were", async () => {
    const { page, context } = await open();
    try {
      const cards = page.getByTestId("purchase-stats");
      await expect.poll(() => cards.getByTestId("stats-count").allInnerTexts()).toEqual(["۳۳ عدد", "۲ عدد", "۳۱ عدد"]);
      await page.getByRole("radio", { name: "بدهکار" }).click();
      await expect.poll(async () => (await numbers(page)).slice(0, 2)).toEqual(persian([31, 30]));
      expect(await page.getByTestId("purchase-badge").allInnerTexts()).not.toContain("پرداخت شده");
      expect(await cards.getByTestId("stats-count").allInnerTexts()).toEqual(["۳۳ عدد", "۲ عدد", "۳۱ عدد"]);
    } finally {
      await context.close();
    }
  });

  it("finds a supplier's purchases by its second phone, and none by a national code", async () => {
    const { page, context } = await open();
    try {
      const box = page.getByRole("searchbox");
      await box.fill("09128880000");
      await box.press("Enter");
      await expect.poll(() => numbers(page)).toEqual(persian([33, 32]));
      await box.fill("09357771111");
      await box.press("Enter");
      await expect.poll(() => page.getByTestId("purchase-row").count()).toBe(30);
      expect(await page.getByTestId("pagination").innerText()).toContain("۳۱");
      await box.fill("0012345678");
      await box.press("Enter");
      await page.getByText("فاکتور خریدی با این مشخصات یافت نشد").waitFor();
    } finally {
      await context.close();
    }
  });

  it("keeps a selection across pages and deletes it all after «حذف همه»", async () => {
    const { page, context, errors } = await open();
    try {
      await page.getByRole("checkbox", { name: "انتخاب فاکتور ۳۳" }).click();
      await page.getByRole("button", { name: "صحفه بعدی" }).click();
      await expect.poll(() => numbers(page)).toEqual(persian([3, 2, 1]));
      await page.getByRole("checkbox", { name: "انتخاب فاکتور ۱" }).click();
      await page.getByRole("checkbox", { name: "انتخاب فاکتور ۲" }).click();
      await expect.poll(() => page.getByTestId("selection-bar").innerText()).toContain("۳ مورد انتخاب شده");
      await page.getByRole("button", { name: "حذف گروهی (۳)" }).click();
      const dialog = page.getByRole("dialog", { name: "حذف گروهی فاکتورهای خرید" });
      const confirm = dialog.getByRole("button", { name: "حذف", exact: true });
      await dialog.getByRole("textbox").fill("حذف");
      expect(await confirm.isDisabled()).toBe(true);
      await dialog.getByRole("textbox").fill("حذف همه");
      await confirm.click();
      await toast(page, "۳ فاکتور خرید با موفقیت حذف شد").waitFor();
      await expect.poll(async () => (await getPurchasesPaginated(1, 100)).totalCount).toBe(30);
      const left = (await getPurchasesPaginated(1, 100)).data.map((p) => p.purchaseNumber);
      expect(left).not.toContain("33");
      expect(left).not.toContain("1");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

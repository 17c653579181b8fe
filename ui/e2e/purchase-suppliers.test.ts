// The supplier directory and profile as a user works them: the dialog's checks, a duplicate
// phone, and a delete from the profile that takes the supplier's purchases with it.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Locator, Page } from "playwright-core";
import { getPurchasesPaginated, getSuppliers } from "../data";
import { launchBrowser } from "../testing/browser";
import { shoot, startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { openPurchaseScreen, seedPurchase, seedSupplier } from "./support/purchase";

async function openAddDialog(page: Page): Promise<Locator> {
  await page.getByRole("button", { name: "افزودن تامین‌کننده جدید" }).first().click();
  const dialog = page.getByTestId("add-supplier-dialog");
  await dialog.waitFor();
  return dialog;
}

describe("the supplier directory and profile", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    await seedSupplier({ name: "پخش نخست", phone: "09120000001" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  const openList = () => openPurchaseScreen(browser, host.host, "/dashboard/purchases/suppliers", "suppliers-page");

  it.each([
    ["a bad Luhn sum", { card: "6037991234567894" }, "شماره کارت معتبر نیست"],
    ["a card of 15 characters", { card: "603799123456789" }, "شماره کارت معتبر نیست"],
    ["an empty name", { name: "" }, "نام تامین‌کننده الزامی است"],
    ["an IBAN of 25 characters", { iban: "IR05017000000012345678901" }, "شماره شبا معتبر نیست"],
    ["a duplicate first phone", { phone: "09120000001" }, "09120000001"],
  ])("refuses %s and keeps the dialog open", async (_name, fields, message) => {
    const before = (await getSuppliers("", 1000)).length;
    const { page, context } = await openList();
    try {
      const dialog = await openAddDialog(page);
      const values: Record<string, string> = { name: "تامین آزمون", ...fields };
      for (const [key, value] of Object.entries(values)) await dialog.locator(`input[name="${key}"]`).fill(value);
      await dialog.getByRole("button", { name: "افزودن تامین‌کننده" }).click();
      await page
        .locator("[data-sonner-toast]")
        .filter({ hasText: message.startsWith("09") ? /تلفن|شماره/ : message })
        .first()
        .waitFor();
      expect(await dialog.isVisible()).toBe(true);
      expect((await getSuppliers("", 1000)).length).toBe(before);
    } finally {
      await context.close();
    }
  });

  it.each([
    ["Persian digits with dashes and an IBAN without IR", { card: "۶۰۳۷-۹۹۱۲-۳۴۵۶-۷۸۹۳", iban: "050170000000123456789012" }],
    ["an empty card", { card: "" }],
  ])("accepts %s", async (_name, fields) => {
    const name = `تامین ${Object.keys(fields).length}-${Math.random().toString(36).slice(2, 6)}`;
    const { page, context } = await openList();
    try {
      const dialog = await openAddDialog(page);
      await dialog.locator('input[name="name"]').fill(name);
      for (const [key, value] of Object.entries(fields)) await dialog.locator(`input[name="${key}"]`).fill(value);
      await dialog.getByRole("button", { name: "افزودن تامین‌کننده" }).click();
      await toast(page, "تامین‌کننده با موفقیت افزوده شد").waitFor();
      await dialog.waitFor({ state: "detached" });
      await expect.poll(async () => (await getSuppliers(name, 10)).length).toBe(1);
    } finally {
      await context.close();
    }
  });

  it("deletes a supplier from its profile, opens the list, and its purchases are gone", async () => {
    const doomed = await seedSupplier({
      name: "تامین رفتنی",
      phone: "09129990000",
      secondPhone: "09359990000",
      nationalCode: "0098765432",
      address: "تهران، خیابان آزادی",
      holderName: "حسن رفتنی",
      bankName: "بانک تجارت",
      card: "6037991234567893",
      iban: "IR050170000000123456789012",
      account: "",
    });
    await seedPurchase(doomed, 700);
    await seedPurchase(doomed, 900);
    const { page, context, errors } = await openPurchaseScreen(
      browser,
      host.host,
      `/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(doomed.id)}`,
      "supplier-profile",
    );
    try {
      await expect.poll(() => page.getByTestId("purchase-row").count()).toBe(2);
      const details = page.getByTestId("supplier-details");
      await details.getByRole("button", { name: /اطلاعات تأمین‌کننده/ }).click();
      await details.getByText("۰۰۹۸۷۶۵۴۳۲").waitFor();
      await details.getByRole("button", { name: /اطلاعات بانکی/ }).click();
      await details.getByText("۶۰۳۷۹۹۱۲۳۴۵۶۷۸۹۳").waitFor();
      // One panel open at most.
      expect(await details.getByText("۰۰۹۸۷۶۵۴۳۲").count()).toBe(0);
      await page.mouse.move(0, 0);
      await shoot(page, "supplier-profile.png");
      await page.getByTestId("delete-supplier").click();
      const dialog = page.getByRole("dialog", { name: "حذف تامین‌کننده" });
      await dialog.getByRole("textbox").fill("تامین رفتنی");
      await dialog.getByRole("button", { name: "حذف", exact: true }).click();
      await page.waitForURL((url) => url.pathname === "/dashboard/purchases/suppliers");
      await page.getByTestId("suppliers-page").waitFor();
      expect((await getPurchasesPaginated(1, 30, "تامین رفتنی")).totalCount).toBe(0);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

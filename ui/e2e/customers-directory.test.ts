// The customer directory and profile as a shop owner meets them: the selection kept across
// pages, the typed confirmations, the duplicate refusal of the edit dialog, and deletes from
// the profile that take everything of the customer, or, when refused, nothing.
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { adjustCustomerBalance, getCustomerById, getCustomerLedger, getDb, getInvoiceById, transferCheque } from "../data";
import { chequePayment, chequeRowsOf, saleWith } from "../data/testing/chequeFixtures";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { directoryRowOf, directoryRows, openCustomerPage, seedCustomer, shownNames } from "./support/customers";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, toast } from "./support/invoiceList";

const DIRECTORY = "/dashboard/customers";
const SHOTS = process.env.VORNA_CUSTOMER_SHOTS ?? join(REPO_ROOT, "test-results", "customers");

describe("the customer directory", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    // 35 customers: a full first page of 30 and a second of 5, in name order.
    for (let i = 0; i < 35; i += 1)
      await seedCustomer(i % 3 === 0 ? { secondPhone: `0935${i}000000`, address: "تهران، خیابان انقلاب" } : {});
    mkdirSync(SHOTS, { recursive: true });
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  it("keeps the selections of pages 1 and 2 while paging, and asks the batch phrase exactly", async () => {
    const { page, context, errors } = await openCustomerPage(browser, host.host, DIRECTORY, { clipboard: true });
    await eventually(() => directoryRows(page).count()).toBe(30);
    await eventually(() => page.getByTestId("customers-total").innerText()).toBe("۳۵ مشتری");
    const headerBox = page.getByRole("checkbox", { name: "انتخاب همه" });
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.screenshot({ path: `${SHOTS}/directory.png` });
    await headerBox.click();
    await page.getByText("۳۰ مورد انتخاب شده").waitFor();
    await page.getByTestId("pagination").getByRole("button", { name: "۲", exact: true }).click();
    await eventually(() => directoryRows(page).count()).toBe(5);
    expect(await headerBox.getAttribute("aria-checked")).toBe("false");
    await headerBox.click();
    await page.getByText("۳۵ مورد انتخاب شده").waitFor();
    await page.getByTestId("pagination").getByRole("button", { name: "۱", exact: true }).click();
    await eventually(() => directoryRows(page).count()).toBe(30);
    expect(await headerBox.getAttribute("aria-checked")).toBe("true");

    await page.getByRole("button", { name: "حذف گروهی (۳۵)" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("آیا از حذف ۳۵ مشتری انتخاب‌شده اطمینان دارید؟").waitFor();
    const confirm = dialog.getByRole("button", { name: "حذف", exact: true });
    const field = dialog.getByRole("textbox");
    for (const [typed, enabled] of [
      ["حذف همه ", false],
      [" حذف همه", false],
      ["حذف", false],
      ["حذف همه", true],
    ] as const) {
      await field.fill(typed);
      expect(await confirm.isEnabled(), JSON.stringify(typed)).toBe(enabled);
    }
    await dialog.getByRole("button", { name: "کپی عبارت تایید" }).click();
    await dialog.getByRole("button", { name: "کپی شد!" }).waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("حذف همه");
    // Closing the dialog forgets the typed text; nothing was deleted.
    await dialog.getByRole("button", { name: "انصراف" }).click();
    await page.getByRole("button", { name: "حذف گروهی (۳۵)" }).click();
    expect(await page.getByRole("dialog").getByRole("textbox").inputValue()).toBe("");
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "لغو انتخاب" }).click();
    await eventually(() => page.getByTestId("customer-selection").count()).toBe(0);
    expect(await page.getByTestId("customers-total").innerText()).toBe("۳۵ مشتری");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("shows the search's answer and its empty state, the list always matching the box", async () => {
    const { page, context } = await openCustomerPage(browser, host.host, DIRECTORY);
    await eventually(() => directoryRows(page).count()).toBe(30);
    const box = page.getByRole("searchbox", { name: "جستجوی مشتری بر اساس نام، هر شماره یا کد ملی..." });
    // Typed key by key: every key asks again, and only the last text's answer is shown.
    await box.pressSequentially("مشتری ۰۳۴");
    await eventually(() => shownNames(page)).toEqual(["مشتری ۰۳۴"]);
    await box.fill("zzz");
    await page.getByText("مشتری با این مشخصات یافت نشد").waitFor();
    await page.getByText("عبارت جستجو را تغییر دهید").waitFor();
    await box.fill("");
    await eventually(() => directoryRows(page).count()).toBe(30);
    await context.close();
  });

  it("refuses an edit to another customer's phone with the duplicate message and changes nothing", async () => {
    const taken = await seedCustomer({ name: "الف صاحب شماره", phone: "09351112233" });
    const edited = await seedCustomer({ name: "الف ویرایشی", phone: "09351114455", address: "اصفهان" });
    const { page, context } = await openCustomerPage(browser, host.host, DIRECTORY);
    const row = directoryRowOf(page, edited.name);
    await row.waitFor();
    await row.getByRole("button", { name: "ویرایش مشتری" }).click();
    const dialog = page.getByTestId("edit-customer-dialog");
    await dialog.getByLabel("تلفن", { exact: true }).fill(taken.phone);
    await dialog.getByLabel("آدرس").fill("شیراز");
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, "این مشتری با این شماره وجود دارد").waitFor();
    expect(await dialog.isVisible()).toBe(true);
    const stored = await getCustomerById(edited.id);
    expect({ phone: stored?.phone, address: stored?.address }).toEqual({ phone: "09351114455", address: "اصفهان" });

    // A blank name is refused before anything is sent; a good edit closes the dialog.
    await dialog.getByLabel("تلفن", { exact: true }).fill("09351114455");
    await dialog.getByLabel("نام مشتری").fill("   ");
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, "نام مشتری الزامی است").waitFor();
    await dialog.getByLabel("نام مشتری").fill("الف ویرایش‌شده");
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, "مشتری با موفقیت ویرایش شد").waitFor();
    await directoryRowOf(page, "الف ویرایش‌شده").waitFor();
    expect((await getCustomerById(edited.id))?.address).toBe("شیراز");
    await context.close();
  });
});

describe("deleting a customer from its profile", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  const countOf = async (sql: string, values: unknown[]) => {
    const rows = await (await getDb()).select<{ n: number }>(sql, values);
    return Number(rows[0]?.n ?? 0);
  };

  it("returns to the list with its documents, ledger rows and derived cheques gone", async () => {
    const customer = await seedCustomer({ name: "ب حذفی" });
    const sale = await saleWith(customer, 5000, [chequePayment(2000, false, "C-1")]);
    await adjustCustomerBalance(customer.id, 700, "IRT", "اصلاح", "1403/05/01");
    expect(await chequeRowsOf({ invoiceId: sale.id })).toHaveLength(1);
    const { page, context, errors } = await openCustomerPage(browser, host.host, `/dashboard/customers/customer?id=${customer.id}`);
    await page.getByRole("heading", { name: customer.name }).waitFor();
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.getByRole("button", { name: "اطلاعات مشتری" }).click();
    await page.getByTestId("invoice-row").first().waitFor();
    await page.screenshot({ path: `${SHOTS}/profile-invoices.png` });
    await page.getByRole("tab", { name: "مالی" }).click();
    await page.locator("[data-testid=party-ledger][data-loaded=true]").waitFor();
    await page.screenshot({ path: `${SHOTS}/profile-account.png` });
    await page.getByRole("button", { name: "حذف مشتری" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText(`آیا از حذف مشتری ${customer.name} اطمینان دارید؟`).waitFor();
    const confirm = dialog.getByRole("button", { name: "حذف", exact: true });
    await dialog.getByPlaceholder("نام مشتری را اینجا وارد کنید").fill(`${customer.name} `);
    expect(await confirm.isEnabled()).toBe(false);
    await dialog.getByPlaceholder("نام مشتری را اینجا وارد کنید").fill(customer.name);
    await confirm.click();
    await toast(page, "مشتری با موفقیت حذف شد").waitFor();
    await eventually(() => new URL(page.url()).pathname).toBe("/dashboard/customers");
    expect(await getCustomerById(customer.id)).toBeNull();
    expect(await getInvoiceById(sale.id)).toBeNull();
    expect(await getCustomerLedger(customer.id)).toEqual([]);
    expect(await countOf("SELECT COUNT(*) AS n FROM cheques WHERE invoiceId = ?", [sale.id])).toBe(0);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("says why when a cheque of its sales was passed on, and keeps everything", async () => {
    const customer = await seedCustomer({ name: "ب واگذاری" });
    const sale = await saleWith(customer, 5000, [chequePayment(2000, false, "C-2")]);
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    await transferCheque(row!.id, { targetPartyType: "person", targetPartyName: "گیرنده" });
    const { page, context } = await openCustomerPage(browser, host.host, `/dashboard/customers/customer?id=${customer.id}`);
    await page.getByRole("heading", { name: customer.name }).waitFor();
    await page.getByRole("button", { name: "حذف مشتری" }).click();
    await page.getByRole("dialog").getByRole("textbox").fill(customer.name);
    await page.getByRole("dialog").getByRole("button", { name: "حذف", exact: true }).click();
    await toast(page, "خطا در حذف مشتری").getByText("هیچ فاکتوری حذف نشد", { exact: false }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/dashboard/customers/customer");
    expect(await getCustomerById(customer.id)).not.toBeNull();
    expect(await getInvoiceById(sale.id)).not.toBeNull();
    expect(await chequeRowsOf({ invoiceId: sale.id })).toHaveLength(1);
    await context.close();
  });

  it("shows the not-found state for an unknown id and for none", async () => {
    for (const path of ["/dashboard/customers/customer?id=nobody", "/dashboard/customers/customer"]) {
      const { page, context } = await openCustomerPage(browser, host.host, path);
      await page.getByText("مشتری یافت نشد").waitFor();
      await page.getByRole("button", { name: "بازگشت به لیست مشتریان" }).waitFor();
      await context.close();
    }
  });
});

// Issuing a sales invoice as a user does, and what the database holds afterwards.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Request } from "playwright-core";
import { getCustomerBalances, getCustomerLedger, getCustomers, getInvoiceById, getInvoicesTotal, getItems, type Item } from "../data";
import { launchBrowser } from "../testing/browser";
import {
  createCustomer,
  fillNumber,
  line,
  openCatalogue,
  openInvoicePage,
  pickCustomer,
  seedCatalogue,
  seedCustomer,
  startInvoiceHost,
  toast,
  typeDescription,
  closeSheet,
  type Catalogue,
  type InvoiceHost,
} from "./support/invoice";

const stockOf = async (item: Item): Promise<number> => (await getItems()).find((i) => i.id === item.id)!.quantity;

/** The id of the invoice the page went to after saving. */
async function savedInvoiceId(page: Page): Promise<string> {
  await page.waitForURL((url) => url.pathname === "/dashboard/invoices/preview");
  return new URL(page.url()).searchParams.get("id")!;
}

const isInvoiceInsert = (request: Request): boolean =>
  request.url().includes("/ipc/") && (request.postData() ?? "").includes("INSERT INTO invoices");

describe("issuing a new sales invoice", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let catalogue: Catalogue;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    catalogue = await seedCatalogue();
    await seedCustomer({ name: "سعید توکلی", phone: "09131112233" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("saves a new customer typed in, catalogue lines and a hand line, with ledger rows and lowered stock", async () => {
    const { page, errors, context } = await openInvoicePage(browser, host.host);
    try {
      await expect.poll(() => page.getByTestId("header-number").innerText()).toBe("(#۰۰۰۰۱)");
      await createCustomer(page, "رضا کریمی", "09351112233");
      await expect.poll(() => page.getByTestId("customer-selector-value").innerText()).toBe("رضا کریمی (۰۹۳۵۱۱۱۲۲۳۳)");

      const sheet = await openCatalogue(page);
      await sheet.getByRole("button", { name: /خودکار آبی/ }).click();
      await sheet.getByRole("button", { name: /خودکار آبی/ }).click();
      await sheet.getByRole("button", { name: /دفتر صد برگ/ }).click();
      // The sheet stays open and marks what is on the document with its quantity.
      await expect.poll(() => sheet.getByTestId("picked-count").allInnerTexts()).toEqual(["۲", "۱"]);
      await closeSheet(page);
      // The first pick filled the empty line; the second raised its quantity.
      await expect.poll(() => page.getByTestId("line-row").count()).toBe(2);
      expect(
        await line(page, 0)
          .getByLabel(/^تعداد ردیف/)
          .inputValue(),
      ).toBe("۲");

      await page.getByRole("button", { name: "افزودن ردیف" }).click();
      await typeDescription(page, 2, "نصب و راه‌اندازی");
      await fillNumber(line(page, 2).getByLabel(/^قیمت واحد ردیف/), "250k");
      await expect.poll(() => page.getByTestId("totals-payable").innerText()).toContain("۳۲۲٬۰۰۰ تومان");

      await page.getByRole("button", { name: "ثبت فاکتور" }).click();
      const id = await savedInvoiceId(page);
      const saved = toast(page, "فاکتور فروش با موفقیت صادر شد");
      await expect.poll(() => saved.innerText()).toContain("شماره فاکتور: ۰۰۰۰۱");
      expect(await page.evaluate(() => window.localStorage.getItem("invoiceData"))).toBeNull();

      const invoice = await getInvoiceById(id);
      expect(invoice?.invoiceNumber).toBe("00001");
      expect(invoice?.calculations.total).toBe(322000);
      expect(invoice?.items.map((l) => [l.description, l.quantity, l.unitPrice, l.orgId ?? null])).toEqual([
        ["خودکار آبی", 2, 15000, catalogue.pen.id],
        ["دفتر صد برگ", 1, 42000, catalogue.notebook.id],
        ["نصب و راه‌اندازی", 1, 250000, null],
      ]);
      const [customer] = await getCustomers("رضا کریمی");
      expect(customer).toMatchObject({ name: "رضا کریمی", phone: "09351112233" });
      expect(invoice?.customerId).toBe(customer!.id);
      const ledger = await getCustomerLedger(customer!.id);
      expect(ledger.map((row) => [row.type, row.amount, row.reference_id])).toEqual([["invoice", 322000, id]]);
      expect(await stockOf(catalogue.pen)).toBe(8);
      expect(await stockOf(catalogue.notebook)).toBe(4);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("turns a customer's credit of 100 into a payment: an invoice of 300 leaves a debt of 200", async () => {
    const customer = await seedCustomer({ name: "مریم احمدی", phone: "09121234567" }, 100);
    const { page, errors, context } = await openInvoicePage(browser, host.host);
    try {
      await pickCustomer(page, "۰۹۱۲۱۲۳", "مریم احمدی");
      await expect.poll(() => page.getByTestId("customer-balance").innerText()).toContain("بستانکار: ۱۰۰ تومان");
      await typeDescription(page, 0, "مشاوره");
      await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), "300");
      await expect.poll(() => page.getByTestId("totals-credit-used").innerText()).toContain("-۱۰۰ تومان");
      expect(await page.getByTestId("totals-payable").innerText()).toContain("۲۰۰ تومان");

      await page.getByRole("button", { name: "ثبت فاکتور" }).click();
      const id = await savedInvoiceId(page);
      const invoice = await getInvoiceById(id);
      expect(invoice?.calculations).toMatchObject({ total: 300, actualPaid: 100, debt: 200 });
      expect(invoice?.paymentData).toEqual([expect.objectContaining({ method: "credit", amount: 100 })]);
      expect((await getCustomerLedger(customer.id)).map((row) => [row.type, row.amount])).toEqual(
        expect.arrayContaining([
          ["invoice", 300],
          ["credit_used", -100],
        ]),
      );
      expect((await getCustomerBalances(customer.id)).IRT).toBe(200);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("pays an invoice in full at issue when it is marked settled", async () => {
    const { page, errors, context } = await openInvoicePage(browser, host.host);
    try {
      await pickCustomer(page, "سعید", "سعید توکلی");
      const paid = page.getByRole("switch", { name: "تسویه شده؟" });
      // Nothing to pay yet: the switch waits for an amount.
      expect(await paid.isDisabled()).toBe(true);
      await typeDescription(page, 0, "تعمیر کامل");
      await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), "1200");
      await paid.click();
      await expect.poll(() => page.getByTestId("totals-paid").innerText()).toContain("۱٬۲۰۰ تومان");
      await page.keyboard.press("Control+s");
      const invoice = await getInvoiceById(await savedInvoiceId(page));
      expect(invoice).toMatchObject({
        isPaid: true,
        paidDate: invoice?.issueDate,
        calculations: { total: 1200, actualPaid: 1200, debt: 0 },
      });
      expect(invoice?.paymentData).toEqual([
        expect.objectContaining({ description: "تسویه هنگام صدور", amount: 1200, date: invoice?.issueDate }),
      ]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("issues one invoice however often Ctrl+S and the button are pressed while the save runs", async () => {
    const before = await getInvoicesTotal();
    const { page, errors, context } = await openInvoicePage(browser, host.host);
    try {
      const inserts: Request[] = [];
      page.on("request", (request) => {
        if (isInvoiceInsert(request)) inserts.push(request);
      });
      // Hold the invoice's insert until the second key and the click have come, so they come
      // while the first save is still running.
      let release!: () => void;
      const released = new Promise<void>((r) => (release = r));
      await page.route("**/ipc/**", async (route) => {
        if (isInvoiceInsert(route.request())) await released;
        await route.continue();
      });
      await pickCustomer(page, "سعید", "سعید توکلی");
      await typeDescription(page, 0, "بسته‌بندی");
      await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), "1000");
      await page.keyboard.press("Control+s");
      await page.keyboard.press("Control+s");
      await expect.poll(() => page.getByTestId("save-invoice").getAttribute("aria-busy")).toBe("true");
      await page.getByTestId("save-invoice").click({ force: true });
      await page.keyboard.press("Control+s");
      release();
      await savedInvoiceId(page);
      // What is checked is that no second insert follows the first: only time shows that.
      await page.waitForTimeout(500);
      expect(inserts).toHaveLength(1);
      expect(await getInvoicesTotal()).toBe(before + 1);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("numbers the invoice automatically when the typed number is blank, and by hand when it is not", async () => {
    const { page, context } = await openInvoicePage(browser, host.host);
    try {
      const numberField = page.getByLabel("شماره فاکتور", { exact: true });
      await expect.poll(() => numberField.inputValue()).not.toBe("");
      const next = await numberField.inputValue();
      await page.getByRole("switch", { name: /شماره فاکتور/ }).click();
      await page.getByLabel("شماره فاکتور دستی").fill("   ");
      await pickCustomer(page, "سعید", "سعید توکلی");
      await typeDescription(page, 0, "خدمات");
      await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), "500");
      await page.keyboard.press("Control+s");
      const id = await savedInvoiceId(page);
      const invoice = await getInvoiceById(id);
      expect(invoice?.invoiceNumber).not.toMatch(/^\s*$/);
      expect(invoice?.invoiceNumberOverride).toBeUndefined();
      // The automatic number is the one the form showed.
      expect(invoice?.invoiceNumber).toBe(next.replace(/[۰-۹]/g, (d) => String(d.charCodeAt(0) - 0x06f0)));
    } finally {
      await context.close();
    }

    const typed = await openInvoicePage(browser, host.host);
    try {
      await typed.page.getByRole("switch", { name: /شماره فاکتور/ }).click();
      await typed.page.getByLabel("شماره فاکتور دستی").fill("FA-77");
      await expect.poll(() => typed.page.getByTestId("header-number").innerText()).toContain("FA-۷۷");
      await pickCustomer(typed.page, "سعید", "سعید توکلی");
      await typeDescription(typed.page, 0, "خدمات");
      await typed.page.keyboard.press("Control+s");
      const invoice = await getInvoiceById(await savedInvoiceId(typed.page));
      expect(invoice).toMatchObject({ invoiceNumber: "FA-77", invoiceNumberOverride: "FA-77" });
    } finally {
      await typed.context.close();
    }
  });

  it("moves no stock for an item whose line was renamed with the typed text", async () => {
    const notebookBefore = await stockOf(catalogue.notebook);
    const penBefore = await stockOf(catalogue.pen);
    const { page, context } = await openInvoicePage(browser, host.host);
    try {
      await pickCustomer(page, "سعید", "سعید توکلی");
      const sheet = await openCatalogue(page);
      await sheet.getByRole("button", { name: /دفتر صد برگ/ }).click();
      await closeSheet(page);
      // A duplicated line keeps its catalogue link.
      await page.getByRole("button", { name: "افزودن ردیف" }).click();
      await line(page, 1)
        .getByRole("button", { name: /^شرح ردیف/ })
        .click();
      // The barcode as a scanner or a person may type it, with spaces.
      await page.getByPlaceholder("نام، کد یا بارکد کالا...").fill("6260 0000 00017");
      await expect.poll(() => page.getByRole("option").allInnerTexts()).toEqual([expect.stringContaining("خودکار آبی")]);
      await page.getByRole("option", { name: /خودکار آبی/ }).click();
      await line(page, 1).getByRole("button", { name: "کپی ردیف" }).click();
      await expect.poll(() => page.getByTestId("line-row").count()).toBe(3);

      await typeDescription(page, 0, "دفتر دست ساز");
      await page.keyboard.press("Control+s");
      const invoice = await getInvoiceById(await savedInvoiceId(page));
      expect(invoice?.items.map((l) => [l.description, l.orgId ?? null])).toEqual([
        ["دفتر دست ساز", null],
        ["خودکار آبی", catalogue.pen.id],
        ["خودکار آبی", catalogue.pen.id],
      ]);
      expect(await stockOf(catalogue.notebook)).toBe(notebookBefore);
      expect(await stockOf(catalogue.pen)).toBe(penBefore - 2);
    } finally {
      await context.close();
    }
  });

  it("keeps the form and its draft when the invoice cannot be stored", async () => {
    const before = await getInvoicesTotal();
    const { page, context } = await openInvoicePage(browser, host.host);
    try {
      await page.route("**/ipc/**", async (route) => {
        if (!isInvoiceInsert(route.request())) return route.continue();
        await route.fulfill({
          status: 200,
          headers: { "Content-Type": "application/json", "X-Ipc-Status": "error" },
          body: JSON.stringify("disk I/O error"),
        });
      });
      await pickCustomer(page, "سعید", "سعید توکلی");
      await typeDescription(page, 0, "تعمیر");
      await page.keyboard.press("Control+s");
      await toast(page, "خطا در صدور فاکتور").waitFor();
      expect(new URL(page.url()).pathname).toBe("/dashboard/invoice");
      expect(await page.getByTestId("line-description").first().innerText()).toBe("تعمیر");
      const draft = JSON.parse((await page.evaluate(() => window.localStorage.getItem("invoiceData"))) ?? "null");
      expect(draft?.items?.[0]?.description).toBe("تعمیر");
      expect(await getInvoicesTotal()).toBe(before);
      // The form can be saved again once storage works.
      await page.unrouteAll();
      await page.getByRole("button", { name: "ثبت فاکتور" }).click();
      await savedInvoiceId(page);
      expect(await getInvoicesTotal()).toBe(before + 1);
    } finally {
      await context.close();
    }
  });
});

// Issuing an instalment sale as a user does: automatic and typed plans, a cheque drafted on an
// instalment, the stored draft, a calendar change, and one sale however often save is pressed.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Request } from "playwright-core";
import { getCheques, getInvoiceById, getInvoicesTotal, type Installment } from "../data";
import { launchBrowser } from "../testing/browser";
import { pickDate } from "./support/expenses";
import {
  fillNumber,
  line,
  pickCustomer,
  seedCatalogue,
  seedCustomer,
  SHOTS,
  startInvoiceHost,
  toast,
  typeDescription,
  type InvoiceHost,
} from "./support/invoice";
import { openInstalmentSale, planRows, problems, savedSaleId, setMode } from "./support/instalmentSale";

const WINDOW = { width: 1200, height: 800 };

const isInvoiceInsert = (request: Request): boolean =>
  request.url().includes("/ipc/") && (request.postData() ?? "").includes("INSERT INTO invoices");

describe("issuing an instalment sale", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    await seedCatalogue();
    await seedCustomer({ name: "سعید توکلی", phone: "09131112233" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  async function fillSale(page: import("playwright-core").Page, price: string): Promise<void> {
    await pickCustomer(page, "سعید", "سعید توکلی");
    await typeDescription(page, 0, "یخچال ساید");
    await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), price);
  }

  it("refuses typed rows short of the price after the advance, and saves them above it with the excess as interest", async () => {
    const { page, errors, context } = await openInstalmentSale(browser, host.host);
    try {
      await page.setViewportSize(WINDOW);
      await fillSale(page, "1000000");
      await fillNumber(page.locator("#plan-advance"), "200000");
      await setMode(page, "دستی");
      await expect.poll(() => toast(page, "حالت دستی فعال شد").count(), { timeout: 60_000 }).toBe(1);
      // The automatic rows came over as typed ones; start afresh with two of 300,000.
      await expect.poll(() => planRows(page).count()).toBe(12);
      while ((await planRows(page).count()) > 0) await planRows(page).first().getByRole("button", { name: "حذف قسط" }).click();
      for (const _ of [1, 2]) {
        await fillNumber(page.locator("#manual-amount"), "300000");
        await page.getByTestId("manual-add-row").click();
      }
      await expect.poll(() => planRows(page).count()).toBe(2);
      await expect.poll(() => page.getByTestId("manual-cover").innerText()).toContain("۲۰۰٬۰۰۰ تومان");
      await page.screenshot({ path: `${SHOTS}/instalment-sale-manual.png`, fullPage: true });
      await page.getByTestId("save-installment-sale").click();
      await expect
        .poll(() => problems(page).innerText())
        .toContain("مجموع اقساط (۶۰۰٬۰۰۰ تومان) کمتر از باقی‌مانده فاکتور (۸۰۰٬۰۰۰ تومان) است");

      await fillNumber(page.locator("#manual-amount"), "500000");
      await page.getByTestId("manual-add-row").click();
      await expect.poll(() => page.getByTestId("manual-cover").innerText()).toContain("سود شما");
      await page.getByTestId("save-installment-sale").click();
      const id = await savedSaleId(page);
      await expect.poll(() => toast(page, "فروش اقساطی با موفقیت ثبت شد").count(), { timeout: 60_000 }).toBe(1);
      const sale = await getInvoiceById(id);
      expect(sale?.installmentData).toMatchObject({ mode: "manual", installmentCount: 3, totalInterest: 300_000, finalTotal: 1_300_000 });
      expect(sale?.calculations).toMatchObject({ total: 1_300_000, actualPaid: 200_000, debt: 1_100_000 });
      expect(await page.evaluate(() => window.localStorage.getItem("invoiceDataInstallments"))).toBeNull();
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("saves a collected cheque drafted on instalment 3 as one cheque payment, listed collected and incoming", async () => {
    const { page, errors, context } = await openInstalmentSale(browser, host.host);
    const warnings: string[] = [];
    page.on("console", (m) => {
      if (m.type() === "warning") warnings.push(m.text());
    });
    try {
      await page.setViewportSize(WINDOW);
      await fillSale(page, "12000000");
      await fillNumber(page.locator("#plan-advance"), "1000000");
      await page.getByTestId("cheque-3").click();
      const dialog = page.getByTestId("installment-cheque-dialog");
      await dialog.locator("#installment-cheque-number").fill("778899");
      await dialog.locator("#installment-cheque-collected").click();
      await dialog.getByTestId("save-installment-cheque").click();
      await dialog.waitFor({ state: "detached" });
      await expect.poll(() => planRows(page).nth(2).innerText()).toContain("وصول شده");
      await page.screenshot({ path: `${SHOTS}/instalment-sale-auto.png`, fullPage: true });
      await page.getByTestId("save-installment-sale").click();
      const id = await savedSaleId(page);
      const sale = await getInvoiceById(id);
      const third = (sale?.installmentData?.installments as Installment[] | undefined)?.[2];
      expect(sale?.paymentData?.map((p) => [p.description, p.method ?? "", p.installmentId ?? ""])).toEqual([
        ["پیش پرداخت", "", ""],
        ["چک قسط شماره ۳", "cheque", third?.id],
      ]);
      expect(third).toMatchObject({ isCheque: true, isSubmitted: true, isPaid: true });
      // A cheque run that failed says why in the page's errors and warnings.
      expect(errors).toEqual([]);
      const listed = (await getCheques(1, 50, {})).data.filter((c) => c.number === "778899");
      expect(
        listed.map((c) => [c.status, c.direction]),
        warnings.join("\n"),
      ).toEqual([["collected", "incoming"]]);
    } finally {
      await context.close();
    }
  });

  it.each([
    { name: "a described line comes back with its cheque drafts and the toast", description: "مبل راحتی", restored: true },
    { name: "an empty first line does not come back", description: "", restored: false },
  ])("restores a stored draft: $name", async ({ description, restored }) => {
    const draft = {
      invoiceData: {
        customer: { name: "سعید توکلی" },
        items: [{ description, quantity: 1, unitPrice: 6_000_000 }],
        installmentData: { installmentCount: 6 },
      },
      installmentCheques: {
        2: { isSubmitted: false, cheque: { number: "5500", dueDate: "۱۴۰۴/۰۱/۰۱" }, date: "", paidAmountBeforeCheque: 0 },
      },
    };
    const { page, errors, context } = await openInstalmentSale(browser, host.host, JSON.stringify(draft));
    try {
      if (restored) {
        await expect.poll(() => toast(page, "پیش‌نویس فروش اقساطی ذخیره‌شده قبلی بازیابی شد").count(), { timeout: 60_000 }).toBe(1);
        await expect.poll(() => planRows(page).count()).toBe(6);
        expect(await planRows(page).nth(1).innerText()).toContain("در انتظار");
      } else {
        await expect.poll(() => planRows(page).count()).toBe(0);
        expect(await toast(page, "پیش‌نویس فروش اقساطی").count()).toBe(0);
      }
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("empties the issue date on a calendar change, and saves once one is picked", async () => {
    const { page, errors, context } = await openInstalmentSale(browser, host.host);
    try {
      await fillSale(page, "3000000");
      await page.getByLabel("فرمت تاریخ").click();
      await page.getByRole("option", { name: /میلادی/ }).click();
      await expect.poll(() => page.locator("#issue-date").innerText()).toContain("تاریخ صدور");
      await page.getByTestId("save-installment-sale").click();
      await expect.poll(() => problems(page).innerText()).toBe("• تاریخ صدور الزامیست");
      await pickDate(page, page.locator("#issue-date"), 0);
      await page.getByTestId("save-installment-sale").click();
      const sale = await getInvoiceById(await savedSaleId(page));
      expect(sale?.dateType).toBe("en");
      expect((sale?.installmentData?.installments as Installment[] | undefined)?.[0]?.dueDate).toMatch(/^۲۰/);
      expect(sale?.dueDate).toMatch(/^۲۰/);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows a single instalment as all of it first and 0 for the rest, and issues one sale for two Ctrl+S", async () => {
    const before = await getInvoicesTotal();
    const { page, errors, context } = await openInstalmentSale(browser, host.host);
    try {
      const inserts: Request[] = [];
      page.on("request", (request) => {
        if (isInvoiceInsert(request)) inserts.push(request);
      });
      // The sale's insert is held until the second key has come, so it comes while the save runs.
      let release!: () => void;
      const released = new Promise<void>((r) => (release = r));
      await page.route("**/ipc/**", async (route) => {
        if (isInvoiceInsert(route.request())) await released;
        await route.continue();
      });
      await fillSale(page, "1000000");
      await fillNumber(page.locator("#plan-count"), "1");
      await expect.poll(() => page.getByTestId("summary-first").innerText()).toContain("۱٬۰۲۰٬۸۳۳ تومان");
      expect(await page.getByTestId("summary-others").innerText()).toContain("۰ تومان");
      await page.keyboard.press("Control+s");
      await page.keyboard.press("Control+s");
      release();
      await savedSaleId(page);
      // What is checked is that no second insert follows the first: only time shows that.
      await page.waitForTimeout(500);
      expect(inserts).toHaveLength(1);
      expect(await getInvoicesTotal()).toBe(before + 1);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

// Persian number forms on screen and digit-folding search: the list searches find what was stored
// with Latin digits or Persian letters when typed on a Persian keyboard (Persian or Arabic-Indic
// digits, Arabic ک/ی), numbers show "٫" and "٬", and a dashed code keeps its order in a sheet.
import { join } from "node:path";
import type { Browser, Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, addInvoice, calculateInvoiceAmounts, type LineItem } from "../data";
import { CONTRACT_TEXTS } from "../rentals/texts";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { shotsDir } from "../testing/shots";
import { seedItem as seedCatalogueItem } from "./support/catalogue";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, seedSale } from "./support/invoiceList";
import { openDetail } from "./support/invoiceDetail";
import { fa, listRow, openRentalsPage, seedContract, seedItem as seedRentalItem } from "./support/rentals";
import { openSettingsPage } from "./support/settings";

const SHOTS = shotsDir("persian-numbers");
const LRI = "\u2066";
const PDI = "\u2069";

/** A Latin point or comma between two Persian digits: a number not formatted the Persian way. */
const LATIN_SEPARATOR = /.{0,24}[۰-۹][.,][۰-۹].{0,24}/;
/** The page's text without the program's version in the sidebar, which is dotted as versions are. */
const shownText = async (page: Page): Promise<string> => (await page.locator("body").innerText()).replace(/نسخه [۰-۹]+(\.[۰-۹]+)+/g, "");

interface ListScreen {
  path: string;
  heading: string;
  rows: (page: Page) => Locator;
}

const SCREENS = {
  invoices: { path: "/dashboard/invoices", heading: "فاکتورها", rows: (page) => page.getByTestId("invoice-row") },
  customers: { path: "/dashboard/customers", heading: "مشتریان", rows: (page) => page.getByTestId("data-list-row") },
  items: { path: "/dashboard/items", heading: "مدیریت اقلام", rows: (page) => page.getByTestId("item-row") },
} satisfies Record<string, ListScreen>;

const line = (quantity: number, unitPrice: number, description: string): LineItem => ({
  id: crypto.randomUUID(),
  description,
  extraDescriptions: [],
  quantity,
  unit: "عدد",
  unitPrice,
  total: quantity * unitPrice,
  discountType: "fixed",
  discountValue: 0,
  orgId: null,
});

describe("Persian number forms and digits", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    await seedSale({ number: "02999", total: 5000 });
    await seedSale({ number: "03000", total: 6000 });
    await addCustomer({ id: crypto.randomUUID(), name: "تعمیرگاه 247", phone: "09131112233" });
    await addCustomer({ id: crypto.randomUUID(), name: "کیانا یکتا", phone: "09131112244" });
    await addCustomer({ id: crypto.randomUUID(), name: "مریم احمدی", phone: "09131112255" });
    await seedCatalogueItem({ name: "کابل 30 متری", price: 100 });
    await seedCatalogueItem({ name: "کیف یدکی", price: 200 });
    await seedCatalogueItem({ name: "مداد", price: 300 });
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  it.each<[keyof typeof SCREENS, string, string]>([
    ["invoices", "۰۲۹۹۹", "۰۲۹۹۹"],
    ["invoices", "٠٢٩٩٩", "۰۲۹۹۹"],
    ["customers", "۲۴۷", "تعمیرگاه 247"],
    ["customers", "٢٤٧", "تعمیرگاه 247"],
    ["customers", "كيانا يكتا", "کیانا یکتا"],
    ["items", "۳۰", "کابل 30 متری"],
    ["items", "٣٠", "کابل 30 متری"],
    ["items", "كيف يدكي", "کیف یدکی"],
  ])("the %s search typed as %s finds only %s", async (screen, typed, found) => {
    const { path, heading, rows } = SCREENS[screen];
    const context = await hostContext(browser, host.host);
    const page = await context.newPage();
    const errors = watchErrors(page);
    await page.goto(`${host.host.url}${path}`);
    // The heading's name takes the count once the list is read, so it is matched by its start.
    await page.getByRole("heading", { name: heading }).first().waitFor();
    await eventually(() => rows(page).count()).toBeGreaterThan(1);
    const box = page.getByRole("searchbox").first();
    await box.fill(typed);
    if (screen === "invoices") await box.press("Enter");
    await eventually(() => rows(page).allInnerTexts()).toEqual([expect.stringContaining(found)]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("shows a fractional quantity with the Persian decimal sign and a large amount grouped the Persian way", async () => {
    const doc = {
      items: [line(123.5, 2000, "سیم مسی"), line(1, 1_234_567, "دستگاه جوش")],
      discountType: "fixed" as const,
      discountValue: 0,
      taxRate: 0,
    };
    const sale = await addInvoice({
      ...doc,
      id: crypto.randomUUID(),
      invoiceNumber: "04001",
      invoiceNumberOverride: "04001",
      customer: null,
      issueDate: "۱۴۰۳/۰۵/۰۱",
      currency: "IRT",
      dateType: "fa",
      calculations: calculateInvoiceAmounts(doc),
      paymentData: [],
    });
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    const wire = page.getByRole("row").filter({ hasText: "سیم مسی" });
    await eventually(() => wire.innerText()).toContain("۱۲۳٫۵");
    const count = page.getByRole("row").filter({ hasText: "تعداد اقلام" });
    await eventually(() => count.innerText()).toContain("۱۲۴٫۵");
    const text = await shownText(page);
    expect(text).toContain("۱٬۲۳۴٬۵۶۷");
    expect(text).toContain("۱٬۴۸۱٬۵۶۷");
    expect(text.match(LATIN_SEPARATOR)).toBeNull();
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(SHOTS, "invoice-detail.png") });

    // The list shows the same total the same way.
    await page.goto(`${host.host.url}/dashboard/invoices`);
    const row = page.getByTestId("invoice-row").filter({ hasText: "۰۴۰۰۱" });
    await eventually(() => row.innerText()).toContain("۱٬۴۸۱٬۵۶۷");
    expect((await shownText(page)).match(LATIN_SEPARATOR)).toBeNull();
    expect(errors).toEqual([]);
    await context.close();
  });

  it("prints the rental contract's dashed number in its typed order, isolated left to right", async () => {
    const hall = await seedRentalItem({ name: "سالن همایش", code: "HALL-1" });
    await seedContract({ number: "1405-002", rentalItemId: hall.id, startDate: "1403/04/01", endDate: "1403/07/01" });
    const { page, context, errors } = await openRentalsPage(browser, host.host);
    await page.getByRole("tab", { name: "قراردادها" }).click();
    await page.getByTestId("rental-contracts-tab").waitFor();
    await listRow(page, fa("1405-002")).getByRole("button", { name: CONTRACT_TEXTS.printTooltip }).click();
    const dialog = page.getByTestId("rental-print-dialog");
    await dialog.getByTestId("rental-contract-sheet").waitFor();
    const header = dialog.getByTestId("sheet-date-number").first();
    const number = header.locator("span").filter({ hasText: "۱۴۰۵" });
    await eventually(() => number.textContent()).toBe(`${LRI}۱۴۰۵-۰۰۲${PDI}`);
    // On screen the year stands left of the sequence, as typed.
    const order = await number.evaluate((span) => {
      const text = span.firstChild as Text;
      const at = (from: number, to: number) => {
        const range = document.createRange();
        range.setStart(text, from);
        range.setEnd(text, to);
        return range.getBoundingClientRect().left;
      };
      const value = text.data;
      const year = value.indexOf("۱۴۰۵");
      const sequence = value.indexOf("۰۰۲");
      return { year: at(year, year + 4), sequence: at(sequence, sequence + 3) };
    });
    expect(order.year).toBeLessThan(order.sequence);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("refuses a start number of 0 on the settings page with a message", async () => {
    const { page, context } = await openSettingsPage(browser, host.host, { viewport: { width: 1200, height: 800 } });
    const startField = page.getByLabel("شماره شروع");
    await startField.scrollIntoViewIfNeeded();
    await startField.fill("0");
    await page.getByRole("alert").filter({ hasText: "شماره شروع باید عددی صحیح و بزرگ‌تر از صفر باشد" }).waitFor();
    expect(await startField.getAttribute("aria-invalid")).toBe("true");
    await page.screenshot({ path: join(SHOTS, "settings-start-number.png") });
    await context.close();
  });
});

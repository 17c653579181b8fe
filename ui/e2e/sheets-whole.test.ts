// Every sheet comes out whole with the longest content a shop puts on it: an 80-character code
// in each invoice template and on both rolls, a 26-character IBAN and a 15-digit amount on the
// 58 mm roll, a full price list of 60-character names, a 12-month rental contract with long
// terms, a rent receipt with a long note and a payroll slip of seven lines for a long name. For
// each, no page box reaches past its paper, the print goes to the web view and the PDF is saved,
// over a test host seeded through the data layer.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { formatCurrency } from "../data/format/currency";
import { toPersianDigits } from "../data/format/digits";
import { CONTRACT_TEXTS, RECEIPT_TEXTS } from "../rentals/texts";
import { PRICE_LIST_DRAFT_KEY } from "../sheets/priceList/priceListDraft";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { shotsDir } from "../testing/shots";
import { lineOf, type PrintHost, seedPrintSale, startPrintHost } from "./support/invoicePrint";
import { listRow, receiptsDialog, seedContract, seedItem, seedReceipt } from "./support/rentals";

const SHOTS = shotsDir("sheets-whole");
const TOKEN = `https://shop.example.com/p/${"a1b2c3d4".repeat(6)}-SKU`;
const HUGE = 123_456_789_012_345;
const IBAN = "IR820540102680020817909002";
const ACCOUNT = {
  id: "1700000000009",
  bankName: "بانک ملت",
  owner: "علی رضایی",
  card: "6104337812345678",
  account: "0123456789012345",
  iban: IBAN,
};
const LONG_NAME = (n: number) => `کالای شماره ${n} با بسته‌بندی صادراتی و برچسب کامل مشخصات فنی و ضمانت`;
const LONG_TEXT = `تحویل قلم با کلید و ریموت؛ ${"هزینهٔ تعمیرات جزئی با مستأجر و تعمیرات اساسی با موجر است. ".repeat(6)}${TOKEN}`;
const TEMPLATES = ["default", "vorna", "nova", "retro", "minimal", "modern", "ledger"] as const;
const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

interface Opened {
  /** The element holding the sheet's page boxes. */
  pages: Locator;
  print: Locator;
  pdf: Locator;
}

interface SheetCase {
  name: string;
  /** Opens the sheet on the page; answers its pages and buttons. */
  open: (page: Page) => Promise<Opened>;
  /** The least number of pages the content needs. */
  minPages: number;
  /** The most pages it may take. */
  maxPages?: number;
}

/** Each box's excess over its paper in px: width always, height where the paper has one. */
function excessOf(pages: Locator): Promise<{ wide: number; tall: number }[]> {
  return pages.evaluate((root) =>
    Array.from(root.querySelectorAll<HTMLElement>("[data-page-index]")).map((box) => ({
      wide: box.scrollWidth - box.clientWidth,
      tall: box.style.height ? box.scrollHeight - box.clientHeight : 0,
    })),
  );
}

/** The quantity cells of the drawn line rows that take more than one line. */
function wrappedQuantities(pages: Locator): Promise<string[]> {
  return pages.evaluate((root) =>
    Array.from(root.querySelectorAll<HTMLTableCellElement>("tr[data-row-kind=item] td:nth-child(3)"))
      .filter((cell) => {
        const range = document.createRange();
        range.selectNodeContents(cell);
        return new Set(Array.from(range.getClientRects()).map((r) => Math.round(r.top))).size > 1;
      })
      .map((cell) => cell.textContent ?? ""),
  );
}

describe("every sheet printed whole", () => {
  let browser: Browser;
  let printHost: PrintHost;
  const invoices = new Map<string, string>();
  let contractNumber = "";
  const cases: SheetCase[] = [];
  // The save dialogs answer in order: each PDF takes the next answer.
  let saves = 0;

  async function invoicePage(page: Page, id: string): Promise<Opened> {
    await page.goto(`${printHost.host.url}/dashboard/invoices/print?id=${encodeURIComponent(id)}`);
    const pages = page.getByTestId("print-pages");
    await eventually(() => pages.getAttribute("data-measuring")).toBe("false");
    return { pages, print: page.getByTestId("print-button"), pdf: page.getByTestId("export-menu") };
  }

  for (const template of TEMPLATES) {
    cases.push({ name: `template-${template}`, minPages: 1, open: (page) => invoicePage(page, invoices.get(template)!) });
  }
  for (const roll of ["80mm", "58mm"]) {
    cases.push({ name: `roll-${roll}`, minPages: 1, open: (page) => invoicePage(page, invoices.get(roll)!) });
  }
  cases.push({
    name: "price-list",
    minPages: 3,
    open: async (page) => {
      const rows = Array.from({ length: 70 }, (_, i) => ({ id: `row-${i}`, name: LONG_NAME(i + 1), price: String(1_250_000 + i * 1000) }));
      await page.goto(`${printHost.host.url}/dashboard/price-list`);
      await page.getByTestId("price-list-toolbar").waitFor();
      await page.evaluate(
        ([key, value]) => window.localStorage.setItem(key!, value!),
        [PRICE_LIST_DRAFT_KEY, JSON.stringify({ rows, savedAt: new Date().toISOString() })],
      );
      await page.getByTestId("price-list-open-rows").click();
      await page.getByTestId("price-list-load-draft").click();
      await page.keyboard.press("Escape");
      await page.getByTestId("price-list-rows-panel").waitFor({ state: "detached" });
      await eventually(() => page.getByTestId("price-list-row").count()).toBe(70);
      // Numbered on without a gap over every page.
      const numbers = await page.getByTestId("price-list-row").locator("td:first-child").allInnerTexts();
      expect(numbers).toEqual(rows.map((_, i) => toPersianDigits(String(i + 1))));
      return {
        pages: page.getByTestId("price-list-sheets"),
        print: page.getByTestId("price-list-print"),
        pdf: page.getByTestId("price-list-pdf"),
      };
    },
  });
  cases.push({
    name: "rental-contract",
    minPages: 2,
    open: async (page) => {
      await page.goto(`${printHost.host.url}/dashboard/rentals`);
      await page.getByRole("tab", { name: "قراردادها" }).click();
      await listRow(page, toPersianDigits(contractNumber)).getByRole("button", { name: CONTRACT_TEXTS.printTooltip }).click();
      const dialog = page.getByTestId("rental-print-dialog");
      await eventually(() => dialog.getByTestId("rental-schedule-row").count()).toBe(12);
      // The schedule, its total, the terms and both signatures all print.
      for (const id of ["rental-schedule-total", "rental-sheet-terms", "rental-signatures"]) {
        await eventually(() => dialog.getByTestId(id).count()).toBe(1);
      }
      return {
        pages: dialog.getByTestId("rental-print-preview"),
        print: dialog.getByTestId("rental-print-print"),
        pdf: dialog.getByTestId("rental-print-pdf"),
      };
    },
  });
  cases.push({
    name: "rent-receipt",
    minPages: 1,
    open: async (page) => {
      await page.goto(`${printHost.host.url}/dashboard/rentals`);
      await page.getByRole("tab", { name: "قراردادها" }).click();
      await listRow(page, toPersianDigits(contractNumber)).getByRole("button", { name: CONTRACT_TEXTS.receiptsTooltip }).click();
      const receipts = receiptsDialog(page);
      await receipts.getByTestId("rental-receipt-row").first().getByRole("button", { name: RECEIPT_TEXTS.printReceipt }).click();
      const dialog = page.getByTestId("rental-print-dialog");
      await dialog.getByTestId("rental-receipt-note").waitFor();
      await eventually(() => dialog.getByTestId("rental-signatures").count()).toBe(1);
      return {
        pages: dialog.getByTestId("rental-print-preview"),
        print: dialog.getByTestId("rental-print-print"),
        pdf: dialog.getByTestId("rental-print-pdf"),
      };
    },
  });
  for (const [paper, long] of [
    ["A5L", true],
    ["A5P", true],
    ["A5L", false],
  ] as const) {
    cases.push({
      name: `payroll-slip-${paper}${long ? "" : "-ordinary"}`,
      minPages: 1,
      // An ordinary slip stays on one sheet.
      maxPages: long ? undefined : 1,
      open: async (page) => {
        await page.goto(`${printHost.host.url}/checks/index.html?page=payroll-sheets&sheet=slip&paper=${paper}${long ? "&long=1" : ""}`);
        await eventually(() => page.getByTestId("check-status").textContent()).toBe("ready");
        const dialog = page.getByTestId("payslip-print-dialog");
        const earnings = dialog.locator("[data-testid=slip-lines]:nth-child(1) [data-testid=slip-line]");
        await eventually(() => earnings.count()).toBe(long ? 7 : 3);
        for (const id of ["slip-payable", "slip-words", "slip-rates"]) await eventually(() => dialog.getByTestId(id).count()).toBe(1);
        return { pages: dialog, print: dialog.getByRole("button", { name: "چاپ فیش" }), pdf: dialog.getByTestId("slip-pdf") };
      },
    });
  }

  beforeAll(async () => {
    browser = await launchBrowser();
    printHost = await startPrintHost(
      { bankDetails: [ACCOUNT], defaultBankId: ACCOUNT.id, phone: "02112345678" },
      cases.map((_, i) => `saved-${i + 1}.pdf`),
    );
    const lines = () => [
      lineOf(1, `کابل شبکه ${TOKEN}`),
      { ...lineOf(2, "دستگاه صنعتی بسته‌بندی"), unitPrice: HUGE, total: HUGE },
      { ...lineOf(3, "پیچ"), quantity: 3 },
    ];
    const shown = { showPaymentInfo: true, selectedBankAccount: [ACCOUNT.id], notes: `ارسال با پست پیشتاز ${TOKEN}` };
    for (const template of TEMPLATES) {
      const sale = await seedPrintSale(lines(), { ...shown, templateId: template, paperSize: "A5" });
      invoices.set(template, sale.id);
    }
    for (const roll of ["80mm", "58mm"]) {
      const sale = await seedPrintSale(lines(), { ...shown, paperSize: roll });
      invoices.set(roll, sale.id);
    }
    const hall = await seedItem({ name: "سالن همایش طبقهٔ دوم با تجهیزات صوتی و تصویری کامل", code: "HALL-12" });
    contractNumber = "1403-012";
    const contract = await seedContract({
      number: contractNumber,
      rentalItemId: hall.id,
      renterName: "شرکت بازرگانی و خدمات پشتیبانی آینده‌سازان صنعت نوین پارس",
      renterPhone: "09121234567",
      rentAmount: 80_000_000_000_000,
      interval: 12,
      startDate: "1403/01/01",
      endDate: "1404/01/01",
      deposit: 50_000_000,
      notes: LONG_TEXT,
    });
    await seedReceipt({ rentalId: contract.id, dueDate: "1403/01/01", paymentDate: "1403/01/05", amount: 60_000_000, note: LONG_TEXT });
  }, 120000);

  afterAll(async () => {
    await printHost?.stop();
    await browser?.close();
  });

  async function openContext(): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
    const context = await hostContext(browser, printHost.host);
    await context.addInitScript(() => {
      window.localStorage.setItem("theme", "light");
      const w = window as unknown as { __prints: number };
      w.__prints = 0;
      window.print = () => {
        w.__prints += 1;
        window.dispatchEvent(new Event("afterprint"));
      };
    });
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    return { context, page, errors: watchErrors(page) };
  }

  it.each(cases)(
    "$name fits its paper, prints and saves a PDF",
    async ({ name, open, minPages, maxPages }) => {
      const { context, page, errors } = await openContext();
      try {
        const opened = await open(page);
        await eventually(async () => (await excessOf(opened.pages)).length).toBeGreaterThanOrEqual(minPages);
        if (maxPages) expect((await excessOf(opened.pages)).length).toBeLessThanOrEqual(maxPages);
        await eventually(async () => (await excessOf(opened.pages)).filter((e) => e.wide > 2 || e.tall > 2)).toEqual([]);
        if (name.startsWith("template-")) expect(await wrappedQuantities(opened.pages)).toEqual([]);
        await page.screenshot({ path: `${SHOTS}/${name}.png` });
        const boxes = opened.pages.locator("[data-page-index]");
        for (let i = 0; i < (await boxes.count()); i += 1) await boxes.nth(i).screenshot({ path: `${SHOTS}/${name}-page-${i + 1}.png` });

        await opened.print.click();
        await eventually(() => page.evaluate(() => (window as unknown as { __prints: number }).__prints)).toBe(1);
        await opened.pdf.click();
        if (name.startsWith("template-") || name.startsWith("roll-")) await page.getByTestId("export-pdf").click();
        saves += 1;
        const saved = join(printHost.dir, `saved-${saves}.pdf`);
        await expect
          .poll(() => existsSync(saved) && readFileSync(saved).subarray(0, 5).toString() === "%PDF-", { timeout: 180000, interval: 250 })
          .toBe(true);
        expect(await page.locator("[data-sonner-toast][data-type=error]").allInnerTexts()).toEqual([]);
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    },
    300000,
  );

  it("prints the 15-digit amount and the IBAN whole on the 58 mm roll", async () => {
    const { context, page } = await openContext();
    try {
      const { pages } = await invoicePage(page, invoices.get("58mm")!);
      const text = (await pages.innerText()).replace(/\s+/g, "");
      expect(text).toContain(formatCurrency(HUGE, "IRT").replace(/\s+/g, ""));
      expect(text).toContain(toPersianDigits(IBAN));
      expect(text).toContain(TOKEN);
    } finally {
      await context.close();
    }
  });
});

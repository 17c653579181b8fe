// The invoice print page as a user meets it: options from the invoice or the settings, the
// save before a print, the options sheet's rules, measured pages, the rolls and the workbook.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import ExcelJS from "exceljs";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { deleteInvoice, DEFAULT_DISPLAY_OPTIONS, getInvoiceById, toPersianDigits } from "../data";
import { launchBrowser } from "../testing/browser";
import { inkShare, isWholePdf, isWholeZip, pdfSheets, zipEntries } from "../../host/tests/desktop/documentFiles";
import { chequePay, seedInstalmentSale } from "./support/invoiceDetail";
import {
  choosePaper,
  lineOf,
  openOptions,
  openPrint,
  optionSwitch,
  PRINT_SHOTS,
  rowNumbersByPage,
  seedPrintSale,
  settled,
  startPrintHost,
  type PrintHost,
} from "./support/invoicePrint";

const LONG = "شرح بلند کالا برای آزمون صفحه‌بندی که در چند سطر می‌شکند و جای بیشتری از برگه می‌گیرد";
const LONGER = `${LONG} و باز هم ادامه دارد تا ردیف بلندتر شود و صفحه‌ها دوباره چیده شوند`;

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

async function shot(page: Page, name: string) {
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(PRINT_SHOTS, name), fullPage: false });
}

describe("the print page with a business and its images", () => {
  let host: PrintHost;
  beforeAll(async () => {
    host = await startPrintHost({ globalDisplayOptions: { ...DEFAULT_DISPLAY_OPTIONS, showNotes: false, showCustomerPayments: true } }, [
      "invoice.xlsx",
    ]);
  });
  afterAll(async () => {
    await host?.stop();
  });

  it("opens with the settings' options, saves its own before a print and reopens with them", async () => {
    const sale = await seedPrintSale([lineOf(1)], { notes: "یادداشت آزمون" }, [{ date: "۱۴۰۳/۰۵/۰۲", amount: 500, description: "" }]);
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      expect(await page.locator('tr[data-row-kind="payment"]').count()).toBe(1);
      expect(await page.getByTestId("note-box").count()).toBe(0);
      await openOptions(page);
      const notes = optionSwitch(page, "showNotes");
      expect(await notes.getAttribute("aria-checked")).toBe("false");
      await notes.click();
      await shot(page, "options-sheet.png");
      await page.keyboard.press("Escape");
      await settled(page);
      await page.getByTestId("note-box").first().waitFor();
      await choosePaper(page, "A4");
      await settled(page);
      await page.getByTestId("print-button").click();
      await expect.poll(() => opened.prints(), { timeout: 60000 }).toBe(1);
      const stored = await getInvoiceById(sale.id);
      expect(stored?.paperSize).toBe("A4");
      expect(stored?.templateId).toBe("default");
      expect(stored?.displayOptions).toMatchObject({ showNotes: true });
      expect(Object.keys(stored?.displayOptions ?? {})).toHaveLength(43);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
    const again = await openPrint(browser, host.host, sale.id);
    try {
      expect(await again.page.getByTestId("print-pages").getAttribute("data-paper")).toBe("A4");
      await again.page.getByTestId("note-box").first().waitFor();
    } finally {
      await again.context.close();
    }
  });

  const stored = [
    {
      name: "a record without logoSize prints the logo at 64 px",
      own: { showLogo: true },
      check: async (page: Page) => {
        const logo = page.getByTestId("template-logo").first();
        await logo.waitFor();
        expect(await logo.evaluate((img) => Math.round(img.getBoundingClientRect().width))).toBe(64);
      },
    },
    {
      name: "a record without showCustomerPayments shows no payment rows",
      own: { showNotes: true },
      check: async (page: Page) => {
        expect(await page.locator('tr[data-row-kind="payment"]').count()).toBe(0);
        expect(await page.locator('tr[data-row-kind="item"]').count()).toBe(1);
      },
    },
    {
      name: "an unknown template prints with the default",
      own: { showNotes: true },
      templateId: "no-such-template",
      check: async (page: Page) => {
        expect(await page.getByTestId("print-pages").getAttribute("data-template")).toBe("default");
      },
    },
  ];
  it.each(stored)("$name", async (c) => {
    const sale = await seedPrintSale([lineOf(1)], { displayOptions: c.own, templateId: c.templateId ?? "default" }, [
      { date: "۱۴۰۳/۰۵/۰۲", amount: 500, description: "" },
    ]);
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      await c.check(opened.page);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("a save that fails still prints", async () => {
    const sale = await seedPrintSale([lineOf(1)]);
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const logged: string[] = [];
      opened.page.on("console", (m) => {
        if (m.type() === "error") logged.push(m.text());
      });
      await deleteInvoice(sale.id);
      await opened.page.getByTestId("print-button").click();
      await expect.poll(() => opened.prints(), { timeout: 60000 }).toBe(1);
      expect(logged.some((t) => t.includes("Failed to save display options:"))).toBe(true);
    } finally {
      await opened.context.close();
    }
  });

  it("60 lines with long descriptions on A5 print numbered 1 to 60 in order over several pages", async () => {
    const sale = await seedPrintSale(Array.from({ length: 60 }, (_, i) => lineOf(i + 1, `${i + 1} ${LONG}`)));
    const longer = await seedPrintSale(Array.from({ length: 60 }, (_, i) => lineOf(i + 1, `${i + 1} ${LONGER}`)));
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      const pages = await rowNumbersByPage(page);
      expect(pages.length).toBeGreaterThan(2);
      expect(pages.flat()).toEqual(Array.from({ length: 60 }, (_, i) => i + 1));
      expect(pages.every((p) => p.length > 0)).toBe(true);
      expect(await page.locator("[data-overflowing]").count()).toBe(0);
      await shot(page, "a5-60-lines.png");
      // Another invoice of as many lines but longer texts, chosen through the quick search.
      await page.getByPlaceholder(/جستجو بر اساس شماره فاکتور/).fill(longer.invoiceNumber ?? "");
      await page
        .getByRole("option")
        .filter({ hasText: toPersianDigits(longer.invoiceNumber ?? "") })
        .first()
        .click();
      await expect.poll(() => new URL(page.url()).searchParams.get("id")).toBe(longer.id);
      await expect.poll(() => page.getByTestId("print-number").innerText()).toContain(toPersianDigits(longer.invoiceNumber ?? ""));
      await settled(page);
      const again = await rowNumbersByPage(page);
      expect(again.flat()).toEqual(Array.from({ length: 60 }, (_, i) => i + 1));
      expect(again.length).toBeGreaterThan(pages.length);
      expect(await page.locator("[data-overflowing]").count()).toBe(0);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("an instalment sale with cheques gets instalment pages, none with the schedule off", async () => {
    const sale = await seedInstalmentSale(null, 30, 1000, {
      installments: (k) => (k % 2 === 0 ? { isCheque: true, cheque: chequePay(1000, false, String(100 + k)).cheque } : {}),
    });
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      const inst = page.locator('[data-page-index^="installment-"]');
      expect(await inst.count()).toBeGreaterThan(0);
      expect(await page.locator('[data-layout="inst-row"]').count()).toBe(30);
      expect(await page.locator('[data-layout="inst-cheque-row"]').count()).toBe(15);
      await inst.first().scrollIntoViewIfNeeded();
      await inst.first().screenshot({ path: join(PRINT_SHOTS, "instalment-page.png") });
      await openOptions(page);
      await optionSwitch(page, "showInstallments").click();
      await page.keyboard.press("Escape");
      await settled(page);
      expect(await inst.count()).toBe(0);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("the rolls show the receipt without the template choice; back to A5 restores the pages", async () => {
    const sale = await seedInstalmentSale(null, 3, 1000);
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      const templateButton = page.getByRole("button", { name: /^قالب/ });
      expect(await templateButton.isDisabled()).toBe(false);
      for (const [paper, mm] of [
        ["80mm", 72],
        ["58mm", 48],
      ] as const) {
        await choosePaper(page, paper);
        const receipt = page.getByTestId("thermal-receipt");
        await receipt.waitFor();
        expect(await templateButton.isDisabled()).toBe(true);
        const width = await page.locator('[data-page-index="0"]').evaluate((el) => el.getBoundingClientRect().width);
        expect(Math.abs(width - (mm * 96) / 25.4)).toBeLessThan(1);
        const text = await receipt.innerText();
        expect(text).toContain("جدول اقساط (۳ قسط)");
        expect(text).not.toContain("مهر و امضا");
        for (const absent of ["template-signature", "template-stamp", "signature-area"])
          expect(await page.getByTestId(absent).count()).toBe(0);
        expect(await page.locator('[data-page-index^="installment-"]').count()).toBe(0);
        await page.locator('[data-page-index="0"]').screenshot({ path: join(PRINT_SHOTS, `receipt-${paper}.png`) });
      }
      await choosePaper(page, "A5");
      await settled(page);
      expect(await page.getByTestId("thermal-receipt").count()).toBe(0);
      expect(await page.locator("[data-main-page]").count()).toBeGreaterThan(0);
      expect(await templateButton.isDisabled()).toBe(false);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("exports the workbook through the save dialog", async () => {
    const sale = await seedPrintSale([lineOf(1, "کالا", ["اول", "دوم"]), lineOf(2, "دومی", [], 500)], {}, [chequePay(700, false)]);
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      await page.getByRole("button", { name: "خروجی" }).click();
      await page.getByRole("menuitem", { name: "اکسل" }).click();
      await page.locator("[data-sonner-toast]").filter({ hasText: "فایل اکسل با موفقیت ذخیره شد" }).first().waitFor();
      const file = join(host.dir, "invoice.xlsx");
      expect(existsSync(file)).toBe(true);
      const workbook = new ExcelJS.Workbook();
      await workbook.xlsx.load(readFileSync(file) as unknown as ArrayBuffer);
      const sheet = workbook.getWorksheet("فاکتور")!;
      expect(sheet.views[0]?.rightToLeft).toBe(true);
      const column = sheet.getColumn(1).values.map((v) => String(v ?? ""));
      expect(column).toContain(`فاکتور فروش - ${sale.invoiceNumber}`);
      expect(column.some((t) => t.includes(" | چک در انتظار وصول"))).toBe(true);
      let header = 0;
      sheet.eachRow((row, n) => {
        if (row.getCell(1).value === "ردیف") header = n;
      });
      expect(sheet.getRow(header).getCell(6).value).toBe("جمع کل");
      expect(sheet.getRow(header + 1).height).toBe(45);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });
});

describe("the options sheet without images or filled fields", () => {
  let host: PrintHost;
  beforeAll(async () => {
    host = await startPrintHost({ phone: "", website: "", instagram: "" }, [], false);
  });
  afterAll(async () => {
    await host?.stop();
  });

  it("turns off what has nothing to show, with its hint", async () => {
    const sale = await seedPrintSale([lineOf(1)], { customer: { name: "بی نشان" } });
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      await openOptions(page);
      const cases = [
        ["showLogo", "لوگو را در تنظیمات بارگذاری کنید"],
        ["showSignature", "امضا را در تنظیمات بارگذاری کنید"],
        ["showStamp", "مهر را در تنظیمات بارگذاری کنید"],
        ["showDueDate", "سررسید را در فاکتور وارد کنید"],
        ["showInstallments", "فاکتور اقساطی نیست"],
        ["showCompanyPhone", "در تنظیمات کسب‌وکار خالی است"],
        ["showCompanyWebsite", "در تنظیمات کسب‌وکار خالی است"],
        ["showCustomerPhone", "در فاکتور وارد نشده"],
        ["showCustomerAddress", "در فاکتور وارد نشده"],
      ] as const;
      for (const [key, hint] of cases) {
        expect(await optionSwitch(page, key).isDisabled(), key).toBe(true);
        expect(await page.locator(`[data-option-hint="${key}"]`).first().innerText()).toBe(hint);
      }
      expect(await optionSwitch(page, "showCompanyAddress").isDisabled()).toBe(false);
      expect(await optionSwitch(page, "showNotes").isDisabled()).toBe(false);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("without an id shows the empty state and disables the actions", async () => {
    const opened = await openPrint(browser, host.host, null);
    try {
      await opened.page.getByTestId("print-empty").waitFor();
      expect(await opened.page.getByTestId("print-empty").innerText()).toContain("فاکتوری انتخاب نشده است");
      expect(await opened.page.getByTestId("print-button").isDisabled()).toBe(true);
      expect(await opened.page.getByRole("button", { name: "گزینه‌های نمایش" }).isDisabled()).toBe(true);
    } finally {
      await opened.context.close();
    }
  });
});

describe("the print page's files", () => {
  let host: PrintHost;
  beforeAll(async () => {
    host = await startPrintHost({}, ["two.pdf", "pages.zip", "receipt.pdf"]);
  });
  afterAll(async () => {
    await host?.stop();
  });

  async function exportAs(page: Page, item: "PDF" | "PNG", file: string, whole: (bytes: Buffer) => boolean): Promise<Buffer> {
    await page.getByRole("button", { name: "خروجی" }).click();
    await page.getByRole("menuitem", { name: item, exact: true }).click();
    const path = join(host.dir, file);
    const toasts = page.locator("[data-sonner-toast]");
    // Done when the file is whole, or when the page says why it is not.
    await expect
      .poll(
        async () => {
          if (existsSync(path) && whole(readFileSync(path))) return "saved";
          const said = await toasts.allInnerTexts();
          return said.find((t) => t.startsWith("خطا") || t.includes("جا نمی‌شود")) ?? `waiting: ${said.join(" / ")}`;
        },
        { timeout: 90000 },
      )
      .toBe("saved");
    const bytes = readFileSync(path);
    return bytes;
  }

  it("a two-page A5 invoice, its 80 mm receipt and its pages' images", async () => {
    const sale = await seedPrintSale(
      Array.from({ length: 14 }, (_, i) => lineOf(i + 1, `${i + 1} ${LONG}`)),
      {
        displayOptions: { ...DEFAULT_DISPLAY_OPTIONS, showHeaderAllPages: true },
      },
    );
    const opened = await openPrint(browser, host.host, sale.id);
    try {
      const { page } = opened;
      const boxes = await page.locator("[data-main-page]").count();
      expect(boxes).toBe(2);
      for (const [i, box] of (await page.locator("[data-main-page]").all()).entries()) {
        await box.scrollIntoViewIfNeeded();
        await box.screenshot({ path: join(PRINT_SHOTS, `a5-default-page-${i + 1}.png`) });
      }
      const pdf = await exportAs(page, "PDF", "two.pdf", isWholePdf);
      expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([
        [148, 210],
        [148, 210],
      ]);
      const zip = await exportAs(page, "PNG", "pages.zip", isWholeZip);
      const entries = zipEntries(zip);
      const names = Object.keys(entries);
      expect(names).toEqual([`invoice-${sale.invoiceNumber}-page-1.png`, `invoice-${sale.invoiceNumber}-page-2.png`]);
      // The first page's image carries the logo where the page shows it.
      const first = join(host.dir, "page-1.png");
      writeFileSync(first, entries[names[0]!]!);
      const logo = await page
        .getByTestId("template-logo")
        .first()
        .evaluate((img) => {
          const box = img.closest(".page-box")!.getBoundingClientRect();
          const r = img.getBoundingClientRect();
          return {
            x: Math.round((r.left - box.left) * 2),
            y: Math.round((r.top - box.top) * 2),
            width: Math.round(r.width * 2),
            height: Math.round(r.height * 2),
          };
        });
      expect(await inkShare(first, logo)).toBeGreaterThan(0.05);
      await choosePaper(page, "80mm");
      await page.getByTestId("thermal-receipt").waitFor();
      await settled(page);
      const receipt = await exportAs(page, "PDF", "receipt.pdf", isWholePdf);
      const sheets = pdfSheets(receipt);
      expect(sheets).toHaveLength(1);
      expect(sheets[0]!.widthMm).toBeCloseTo(72, 0);
      const tall = await page.locator('[data-page-index="0"]').evaluate((el) => (el.getBoundingClientRect().height * 25.4) / 96);
      expect(Math.abs(sheets[0]!.heightMm - tall)).toBeLessThan(2);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });
});

// Table export in a real browser: the check page's customers saved as XLSX and CSV through the
// headless host (its save dialog answered in advance), and the files read back from disk.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import ExcelJS from "exceljs";
import { strFromU8, unzipSync } from "fflate";
import type { Browser, Page, Request } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { bridgeArgs, bridgeCommand } from "./support/shell";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS ?? join(REPO_ROOT, "test-results");

const HEADERS = [
  "نام مشتری",
  "نوع",
  "تلفن",
  "تلفن دوم",
  "تلفن ثابت",
  "آدرس",
  "کد ملی",
  "صاحب حساب",
  "نام بانک",
  "شماره کارت",
  "شماره شبا",
  "شماره حساب",
  "مانده",
  "یادداشت",
];
const WIDTHS = [32, 12, 16, 16, 16, 44, 16, 20, 20, 20, 30, 20, 16, 40];

interface Opened {
  host: RunningHost;
  page: Page;
  errors: string[];
  saveRequests: unknown[];
  dir: string;
  close(): Promise<void>;
}

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

/** The table check page on a fresh test host whose save dialogs answer `answers` in order
 * (file names inside a fresh folder, or "cancel", or an absolute path as it stands). */
async function openCheck(query: string, answers: string[]): Promise<Opened> {
  const dir = mkdtempSync(join(tmpdir(), "vorna-table-export-"));
  const appDir = join(dir, "app");
  const args = answers.flatMap((a) => ["--dialog-answer", a === "cancel" || a.startsWith("/") ? a : join(dir, a)]);
  const host = await startHost({ binary: TESTHOST, appDir: appFolder(appDir), args });
  const context = await hostContext(browser, host);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  const saveRequests: unknown[] = [];
  page.on("request", (request: Request) => {
    if (bridgeCommand(request) === "plugin:dialog|save") saveRequests.push(bridgeArgs(request));
  });
  await page.goto(`${host.url}/checks/index.html?page=table${query ? `&${query}` : ""}`);
  await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor({ timeout: 60000 });
  return {
    host,
    page,
    errors,
    saveRequests,
    dir,
    close: async () => {
      await context.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

function appFolder(path: string): string {
  mkdirSync(path, { recursive: true });
  writeFileSync(join(path, "user-settings.json"), JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false }));
  return path;
}

/** Opens the export menu, the format's sub-menu, and answers the scope's item. */
async function scopeItem(page: Page, format: "xlsx" | "csv", scope: "all" | "filtered" | "selected") {
  await page.getByTestId("export-table").click();
  await page.getByTestId(`export-table-${format}`).click();
  const item = page.getByTestId(`export-table-${format}-${scope}`);
  await item.waitFor();
  return item;
}

async function exportTable(page: Page, format: "xlsx" | "csv", scope: "all" | "filtered" | "selected"): Promise<void> {
  await (await scopeItem(page, format, scope)).click();
}

const toastTexts = (page: Page) => page.locator("[data-sonner-toast]").allTextContents();

async function waitForToast(page: Page, text: string): Promise<void> {
  await expect.poll(async () => (await toastTexts(page)).some((t) => t.includes(text)), { timeout: 60000 }).toBe(true);
}

async function idle(page: Page): Promise<void> {
  await page.getByTestId("export-busy").filter({ hasText: "idle" }).waitFor({ timeout: 60000 });
}

describe("XLSX", () => {
  it("writes one right-to-left sheet with a frozen, filtered header, widths, fills, number forms and formula-like texts as quoted text", async () => {
    const opened = await openCheck("", ["customers.xlsx"]);
    try {
      await exportTable(opened.page, "xlsx", "all");
      await waitForToast(opened.page, "فایل اکسل با موفقیت ذخیره شد");
      await idle(opened.page);
      expect(opened.saveRequests).toEqual([
        {
          options: { title: "ذخیره فایل اکسل", defaultPath: "customers-all.xlsx", filters: [{ name: "Excel File", extensions: ["xlsx"] }] },
        },
      ]);
      const bytes = readFileSync(join(opened.dir, "customers.xlsx"));
      const workbook = new ExcelJS.Workbook();
      await workbook.xlsx.load(bytes as unknown as ArrayBuffer);
      expect(workbook.worksheets.map((s) => s.name)).toEqual(["مشتریان"]);
      const sheet = workbook.worksheets[0]!;
      expect(sheet.views[0]).toMatchObject({ rightToLeft: true, state: "frozen", ySplit: 1 });
      expect(HEADERS.map((_, i) => sheet.getColumn(i + 1).width)).toEqual(WIDTHS);
      expect(sheet.rowCount).toBe(5);

      const header = sheet.getRow(1);
      expect(header.height).toBe(25);
      HEADERS.forEach((text, i) => {
        const cell = header.getCell(i + 1);
        expect(cell.value).toBe(text);
        expect(cell.font).toMatchObject({ name: "Tahoma", size: 11, bold: true, color: { argb: "FFFFFFFF" } });
        expect(cell.alignment).toMatchObject({ horizontal: "right", vertical: "middle" });
        expect(cell.fill).toMatchObject({ type: "pattern", pattern: "solid", fgColor: { argb: "FF374151" } });
        for (const side of ["top", "left", "bottom", "right"] as const)
          expect(cell.border[side]).toMatchObject({ style: "thin", color: { argb: "FFD1D5DB" } });
      });

      const fills = [2, 3, 4, 5].map((r) => (sheet.getRow(r).getCell(1).fill as ExcelJS.FillPattern).fgColor?.argb);
      expect(fills).toEqual(["FFFFFFFF", "FFF9FAFB", "FFFFFFFF", "FFF9FAFB"]);
      for (let r = 2; r <= 5; r += 1) {
        const row = sheet.getRow(r);
        expect(row.height).toBe(20);
        HEADERS.forEach((_, i) => {
          const cell = row.getCell(i + 1);
          expect(cell.numFmt).toBe(i === 12 ? "#,##0" : "@");
          expect(cell.alignment).toMatchObject({ horizontal: "right", vertical: "middle" });
          expect(cell.border.bottom).toMatchObject({ style: "thin", color: { argb: "FFD1D5DB" } });
        });
      }
      // The amounts are numbers: "-500" as text, a missing one as 0, Persian digits read.
      expect([2, 3, 4, 5].map((r) => sheet.getRow(r).getCell(13).value)).toEqual([1250000, -500, 0, 3456]);
      // Formula-like texts are texts, with no apostrophe added.
      const texts = [
        ["A2", "=Ali"],
        ["C3", "+982188888888"],
        ["A4", "-500 تومان"],
        ["N4", "@همکار"],
        ["N5", "\tتب"],
      ] as const;
      for (const [ref, text] of texts) {
        expect(sheet.getCell(ref).type).toBe(ExcelJS.ValueType.String);
        expect(sheet.getCell(ref).value).toBe(text);
      }
      expect(sheet.getCell("H2").value).toBe("علی رضایی");
      // The line break stays; XML reads CR LF back as LF.
      expect(sheet.getCell("N3").value).toBe("سطر اول\nسطر دوم");

      const parts = unzipSync(new Uint8Array(bytes));
      const sheetXml = strFromU8(parts["xl/worksheets/sheet1.xml"]!);
      expect(sheetXml).toContain('<autoFilter ref="A1:N1"');
      expect(sheetXml).not.toContain("<f>");
      const stylesXml = strFromU8(parts["xl/styles.xml"]!);
      const formats = /<cellXfs[^>]*>([\s\S]*?)<\/cellXfs>/.exec(stylesXml)![1]!.match(/<xf\b[^>]*?(?:\/>|>[\s\S]*?<\/xf>)/g)!;
      const quoted = (ref: string) => {
        const style = new RegExp(`<c r="${ref}"[^>]*?\\ss="(\\d+)"`).exec(sheetXml);
        return /quotePrefix="1"/.test(formats[Number(style?.[1] ?? 0)]!);
      };
      expect(texts.map(([ref]) => quoted(ref))).toEqual(texts.map(() => true));
      expect(["A3", "B2", "H2", "M3", "N2"].map(quoted)).toEqual([false, false, false, false, false]);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it("tops and wraps the cells when a column wraps, with no fixed row height", async () => {
    const opened = await openCheck("wrap=1", ["wrapped.xlsx"]);
    try {
      await exportTable(opened.page, "xlsx", "all");
      await waitForToast(opened.page, "فایل اکسل با موفقیت ذخیره شد");
      const workbook = new ExcelJS.Workbook();
      await workbook.xlsx.load(readFileSync(join(opened.dir, "wrapped.xlsx")) as unknown as ArrayBuffer);
      const row = workbook.worksheets[0]!.getRow(3);
      expect(row.height).toBeUndefined();
      expect(row.getCell(1).alignment).toMatchObject({ horizontal: "right", vertical: "top" });
      expect(row.getCell(1).alignment.wrapText).toBeFalsy();
      expect(row.getCell(14).alignment).toMatchObject({ horizontal: "right", vertical: "top", wrapText: true });
    } finally {
      await opened.close();
    }
  });
});

const csvOf = (path: string) => readFileSync(path);

describe("CSV", () => {
  it("writes UTF-8 with the byte-order mark before the header, CR LF lines, quoted fields, guarded texts and plain numbers", async () => {
    const opened = await openCheck("", ["customers.csv"]);
    try {
      await exportTable(opened.page, "csv", "all");
      await waitForToast(opened.page, "فایل CSV با موفقیت ذخیره شد");
      expect(opened.saveRequests).toEqual([
        { options: { title: "ذخیره فایل CSV", defaultPath: "customers-all.csv", filters: [{ name: "CSV File", extensions: ["csv"] }] } },
      ]);
      const bytes = csvOf(join(opened.dir, "customers.csv"));
      expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
      const text = bytes.subarray(3).toString("utf8");
      expect(text).toBe(
        [
          HEADERS.join(","),
          `'=Ali,حقیقی,09121111111,09122222222,,"تهران، خیابان ""آزادی""",0012345678,علی رضایی,ملت,6104337812345678,IR120120000000001234567890,,1250000,خرید نقدی`,
          `"فروشگاه ""نمونه"", شعبه ۲",حقوقی,'+982188888888,,02133334444,اصفهان,,,,,,,-500,"سطر اول\r\nسطر دوم"`,
          `'-500 تومان,حقیقی,,,,"شیراز,\nکوچهٔ ۳",,,,,,,,'@همکار`,
          `رضا محمدی,حقیقی,09125555555,,,,1234567890,,,,,,3456,'\tتب`,
          "",
        ].join("\r\n"),
      );
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it("leaves out the second-phone and bank columns when no row has them, and exports only the selected rows", async () => {
    const opened = await openCheck("set=plain", ["selected.csv"]);
    try {
      await opened.page.getByTestId("select-r4").check();
      await exportTable(opened.page, "csv", "selected");
      await waitForToast(opened.page, "فایل CSV با موفقیت ذخیره شد");
      expect(opened.saveRequests).toMatchObject([{ options: { defaultPath: "customers-selected.csv" } }]);
      const text = csvOf(join(opened.dir, "selected.csv")).toString("utf8");
      expect(text).toBe(`\uFEFFنام مشتری,نوع,تلفن,آدرس,کد ملی,مانده,یادداشت\r\nرضا محمدی,حقیقی,09125555555,,1234567890,3456,'\tتب\r\n`);
    } finally {
      await opened.close();
    }
  });
});

describe("scopes, cancel and failures", () => {
  it("offers the selected rows only with a selection, and says so when a scope has no rows", async () => {
    const opened = await openCheck("", []);
    const { page } = opened;
    try {
      for (const format of ["xlsx", "csv"] as const) {
        const item = await scopeItem(page, format, "selected");
        expect(await item.getAttribute("data-disabled")).not.toBeNull();
        await page.keyboard.press("Escape");
        await page.keyboard.press("Escape");
      }
      await page.getByTestId("select-r2").check();
      const enabled = await scopeItem(page, "csv", "selected");
      expect(await enabled.getAttribute("data-disabled")).toBeNull();
      expect(await page.getByTestId("export-table-hint").textContent()).toBe(
        "اکسل برای چاپ و تحویل به حسابدار، CSV برای وارد کردن به نرم‌افزار دیگر",
      );
      await page.screenshot({ path: join(SHOTS, "table-export-menu.png") });
      await page.keyboard.press("Escape");
      await page.keyboard.press("Escape");

      await page.getByTestId("check-search").fill("هیچ‌کس");
      await exportTable(page, "xlsx", "filtered");
      await waitForToast(page, "ردیفی برای خروجی وجود ندارد");
      await idle(page);
      expect(opened.saveRequests).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it("says there are no rows for an empty list", async () => {
    const opened = await openCheck("rows=0", []);
    try {
      await exportTable(opened.page, "csv", "all");
      await waitForToast(opened.page, "ردیفی برای خروجی وجود ندارد");
      await idle(opened.page);
      expect(opened.saveRequests).toEqual([]);
    } finally {
      await opened.close();
    }
  });

  it("writes nothing and says nothing when the dialog is cancelled; a failed write shows its error, clears the busy state and the next export works", async () => {
    const opened = await openCheck("", ["cancel", "/nonexistent-folder-of-vorna/customers.csv", "after.csv"]);
    const { page } = opened;
    try {
      await exportTable(page, "csv", "all");
      await expect.poll(() => opened.saveRequests.length, { timeout: 60000 }).toBe(1);
      await idle(page);
      expect(await toastTexts(page)).toEqual([]);

      await exportTable(page, "csv", "all");
      await waitForToast(page, "خطا در ایجاد فایل: ");
      // The host's own reason follows the fixed words.
      const failure = (await toastTexts(page)).find((t) => t.includes("خطا در ایجاد فایل: "))!;
      expect(failure.split("خطا در ایجاد فایل: ")[1]!.trim()).not.toBe("");
      await idle(page);
      expect(await page.getByTestId("export-table").isEnabled()).toBe(true);
      expect(existsSync("/nonexistent-folder-of-vorna")).toBe(false);

      await exportTable(page, "csv", "all");
      await waitForToast(page, "فایل CSV با موفقیت ذخیره شد");
      expect(existsSync(join(opened.dir, "after.csv"))).toBe(true);
    } finally {
      await opened.close();
    }
  });
});

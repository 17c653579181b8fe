// A person's payroll year as a shop owner meets it from the run's "سالانه" button: the twelve
// months and the bonus from the stored slips, no advance column in a year without advances, the
// CSV named after the person with a "/" made harmless, and a layout saved in the year dialog
// that the slip dialog opens with. Over a headless host seeded through the data layer, the
// page's clock on 1403/05/20.
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { addPayrollItem, addPersonnel, getDb } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("pay25b");
const PAGE_CLOCK = new Date(2024, 7, 10, 10, 0, 0);
const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

describe("the payroll year sheet", () => {
  let browser: Browser;
  let host: InvoiceHost | null = null;
  let context: BrowserContext | null = null;
  let errors: string[] = [];
  const dir = mkdtempSync(join(tmpdir(), "vorna-payroll-year-"));

  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    rmSync(dir, { recursive: true, force: true });
  });
  afterEach(async () => {
    expect(errors).toEqual([]);
    await context?.close();
    context = null;
    await host?.stop();
    host = null;
  });

  it("prints the stored year without an advance column, exports it, and shares its saved layout with the slip", async () => {
    const csv = join(dir, "year.csv");
    host = await startInvoiceHost({}, ["--dialog-answer", csv]);
    await getDb();
    const person = await addPersonnel({ name: "رضا/کریمی", jobTitle: "انباردار", isActive: true, startDate: "1400/01/01", data: {} });
    if ("status" in person) throw new Error("person not stored");
    const slips = [
      { period: "1403/01/01", kind: "monthly", status: "paid", gross: 10_000, insuranceEmployee: 700, net: 9_300 },
      { period: "1403/02/01", kind: "monthly", status: "saved", gross: 12_000, insuranceEmployee: 840, net: 11_160 },
      { period: "1403/05/01", kind: "bonus", status: "saved", gross: 5_000, insuranceEmployee: 350, net: 4_650 },
    ] as const;
    for (const slip of slips) {
      const stored = await addPayrollItem({
        personnelId: person.id,
        currency: "IRT",
        tax: 0,
        payDate: slip.period,
        data: { titleSnapshot: person.name },
        ...slip,
      });
      if (!("id" in stored)) throw new Error("slip not stored");
    }

    context = await hostContext(browser, host.host);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.clock.setFixedTime(PAGE_CLOCK);
    errors = watchErrors(page);
    await page.goto(`${host.host.url}/dashboard/payroll`);
    await page.getByRole("tab", { name: "لیست حقوق" }).click();
    await page.getByTestId("run-year").click();

    const dialog = page.getByTestId("payroll-year-dialog");
    const sheet = dialog.getByTestId("payroll-year-sheet");
    await sheet.waitFor({ timeout: 60000 });
    await expect(dialog.getByTestId("year-head").allTextContents()).resolves.toEqual([
      "دوره",
      "ناخالص",
      "بیمه (تومان)",
      "مالیات",
      "قابل پرداخت",
      "وضعیت",
    ]);
    await expect(sheet.getByTestId("year-row-month").count()).resolves.toBe(12);
    await expect(sheet.getByTestId("year-row-oneOff").allTextContents()).resolves.toEqual(["عیدی — مرداد ۱۴۰۳۵٬۰۰۰۳۵۰۰۴٬۶۵۰ذخیره"]);
    await expect(sheet.getByTestId("year-row-yearTotal").textContent()).resolves.toContain("۲۷٬۰۰۰");
    await expect(sheet.getByTestId("year-totals").textContent()).resolves.toBe("۲ ماه فیش از ۱۲ • میانگین ناخالص هر ماه ۱۱٬۰۰۰");
    await sheet.screenshot({ path: join(SHOTS, "year-sheet.png") });

    // The CSV: named after the person, the "/" made harmless; the twelve months then the bonus.
    await dialog.getByTestId("year-csv").click();
    await eventually(() => existsSync(csv)).toBe(true);
    const requests = [...host.host.stderr().matchAll(/^dialog: save (.*)$/gm)].map((m) => JSON.parse(m[1]!).defaultPath);
    expect(requests).toEqual(["سالانه-رضا_کریمی-year.csv"]);
    await eventually(() => readFileSync(csv, "utf8").trim().split(/\r?\n/).length).toBe(14);
    const lines = readFileSync(csv, "utf8")
      .replace(/^\uFEFF/, "")
      .trim()
      .split(/\r?\n/);
    expect(lines[0]).toBe("دوره,ناخالص,بیمه سهم کارمند,مالیات,قابل پرداخت,مساعده این ماه,وضعیت");
    expect(lines[1]).toBe("فروردین ۱۴۰۳,10000,700,0,9300,0,پرداخت شده");
    expect(lines[13]).toBe("عیدی — مرداد ۱۴۰۳,5000,350,0,4650,,ذخیره شده");

    // The layout saved here is the slip's too: landscape paper and a border.
    await dialog.getByRole("radio", { name: "A5 افقی" }).click();
    await dialog.getByRole("button", { name: "گزینه‌های برگه" }).click();
    await page.getByRole("switch", { name: "کادر دور برگه" }).click();
    await page.getByRole("button", { name: "ذخیره برای دفعات بعد" }).click();
    await page.getByText("چیدمان برگهٔ سالانه برای دفعات بعد ذخیره شد").waitFor({ timeout: 60000 });
    await page.keyboard.press("Escape");
    await dialog.getByText("بستن", { exact: true }).click();
    await dialog.waitFor({ state: "detached", timeout: 60000 });

    await page.getByRole("button", { name: "چاپ فیش حقوقی" }).click();
    const slipDialog = page.getByTestId("payslip-print-dialog");
    await slipDialog.getByTestId("payroll-slip-sheet").waitFor({ timeout: 60000 });
    await eventually(() => slipDialog.getByRole("radio", { name: "A5 افقی" }).getAttribute("aria-checked")).toBe("true");
    await slipDialog.getByRole("button", { name: "گزینه‌های فیش" }).click();
    await eventually(() => page.getByRole("switch", { name: "کادر دور برگه" }).getAttribute("aria-checked")).toBe("true");

    // The same year in a dark theme, on the saved landscape layout: the paper stays white.
    const dark = await context.newPage();
    await dark.addInitScript(() => window.localStorage.setItem("theme", "dark"));
    await dark.setViewportSize({ width: 1200, height: 800 });
    await dark.clock.setFixedTime(PAGE_CLOCK);
    const darkErrors = watchErrors(dark);
    await dark.goto(`${host.host.url}/dashboard/payroll`);
    await dark.getByRole("tab", { name: "لیست حقوق" }).click();
    await dark.getByTestId("run-year").click();
    const darkPage = dark.getByTestId("payroll-year-dialog").locator("[data-page-index='0']");
    await eventually(() => darkPage.getByTestId("year-row-yearTotal").textContent()).toContain("۲۷٬۰۰۰");
    expect(await dark.evaluate(() => document.documentElement.classList.contains("dark"))).toBe(true);
    expect(await darkPage.getAttribute("data-paper")).toBe("A5L");
    // The twelve months, the bonus and the totals stay on the landscape page.
    expect(await darkPage.evaluate((el) => el.scrollHeight <= el.clientHeight + 1)).toBe(true);
    expect(await darkPage.evaluate((el) => getComputedStyle(el).backgroundColor)).toBe("rgb(255, 255, 255)");
    await darkPage.screenshot({ path: join(SHOTS, "year-sheet-dark.png") });
    await dark.screenshot({ path: join(SHOTS, "year-dialog-dark.png") });
    expect(darkErrors).toEqual([]);
  });
});

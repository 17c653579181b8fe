// The instalment calculator in a real browser: the plan on screen, its printed pages on both
// papers, and the PDF each paper saves (the host's save dialogs are answered in advance).
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { fillNumber } from "./support/invoice";
import { startPrintHost, type PrintHost } from "./support/invoicePrint";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("inst22");
const PT_PER_MM = 72 / 25.4;

/** Width and height in whole millimetres of each page of a PDF, from its MediaBox entries. */
function pdfPagesMm(path: string): [number, number][] {
  if (!existsSync(path)) return [];
  const text = readFileSync(path).toString("latin1");
  // Only a whole file: jspdf ends it with "%%EOF".
  if (!text.trimEnd().endsWith("%%EOF")) return [];
  return [...text.matchAll(/\/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\]/g)].map((m) => [
    Math.round((Number(m[3]) - Number(m[1])) / PT_PER_MM),
    Math.round((Number(m[4]) - Number(m[2])) / PT_PER_MM),
  ]);
}

const planPages = (page: Page) => page.getByTestId("plan-page");

async function pagesShown(page: Page): Promise<{ rows: number[]; titles: string[]; footers: string[] }> {
  return planPages(page).evaluateAll((pages) => ({
    rows: pages.map((p) => p.querySelectorAll("[data-testid=plan-row]").length),
    titles: pages.map((p) => p.querySelector("[data-testid=plan-page-title]")?.textContent ?? ""),
    footers: pages.map((p) => p.querySelector("[data-testid=plan-page-footer]")?.textContent ?? ""),
  }));
}

describe("the instalment calculator", () => {
  let browser: Browser;
  let host: PrintHost;

  beforeAll(async () => {
    mkdirSync(SHOTS, { recursive: true });
    browser = await launchBrowser();
    host = await startPrintHost({}, ["plan-a4.pdf", "plan-a5.pdf"], false);
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("shows the hint and one empty page without a price, cuts 40 rows on A4 into 33 and 7, and saves each paper's PDF", async () => {
    const context = await hostContext(browser, host.host);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    const errors = watchErrors(page);
    try {
      await page.goto(`${host.host.url}/dashboard/installment-calculator`);
      await page.getByTestId("calculator-page").waitFor();

      // No price: the hint on screen and one printed page holding the empty-table row.
      await page.getByTestId("calculator-hint").waitFor();
      expect(await pagesShown(page)).toEqual({ rows: [1], titles: ["جدول اقساط"], footers: ["مجموعاً ۰ قسط"] });
      expect(await planPages(page).innerText()).toContain("ردیفی برای چاپ وجود ندارد؛ قیمت نقدی و تعداد اقساط را وارد کنید.");

      await fillNumber(page.locator("#calc-price"), "40000000");
      await fillNumber(page.locator("#calc-count"), "40");
      await page.getByTestId("paper-A4").click();
      await expect
        .poll(() => pagesShown(page))
        .toEqual({
          rows: [33, 7],
          titles: ["جدول اقساط", "ادامهٔ جدول اقساط"],
          footers: ["برگه ۱ از ۲", "برگه ۲ از ۲"],
        });
      expect(await page.getByTestId("plan-capacity").innerText()).toContain("ظرفیت A4: ۳۳ قسط در برگهٔ اول، ۳۹ قسط در برگه‌های بعد");
      await page.screenshot({ path: `${SHOTS}/calculator-a4.png`, fullPage: true });

      // Two A4 pages at twice the scale take a while on a loaded machine: the file is waited for.
      await page.getByTestId("plan-pdf").click();
      await expect
        .poll(() => pdfPagesMm(join(host.dir, "plan-a4.pdf")), { timeout: 90_000 })
        .toEqual([
          [210, 297],
          [210, 297],
        ]);

      // Twelve rows on A5 fit the first page.
      await fillNumber(page.locator("#calc-count"), "12");
      await page.getByTestId("paper-A5").click();
      await expect.poll(() => pagesShown(page)).toEqual({ rows: [12], titles: ["جدول اقساط"], footers: ["مجموعاً ۱۲ قسط"] });
      await page.screenshot({ path: `${SHOTS}/calculator-a5.png`, fullPage: true });
      await expect.poll(() => page.getByTestId("plan-pdf").isEnabled(), { timeout: 90_000 }).toBe(true);
      await page.getByTestId("plan-pdf").click();
      await expect.poll(() => pdfPagesMm(join(host.dir, "plan-a5.pdf")), { timeout: 90_000 }).toEqual([[148, 210]]);
      // The host's log comes through a pipe: the file can be whole before its line has arrived.
      const requests = () => [...host.host.stderr().matchAll(/^dialog: save (.*)$/gm)].map((m) => JSON.parse(m[1]!).defaultPath);
      await expect.poll(requests).toEqual(["installment-plan-A4.pdf", "installment-plan-A5.pdf"]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createServer, type Server } from "node:http";
import { mkdtempSync, readFileSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import type { AddressInfo } from "node:net";
import { build } from "vite";
import type { Browser, Page } from "playwright-core";
import { REPO_ROOT } from "../testing/host";
import { animationsEnded, CHROMIUM_ARGS } from "../testing/browser";
import { chromium } from "playwright-core";
import { getTodayDate } from "../data/format";

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
  ".png": "image/png",
};

/** The widgets page, built with the program's own Vite configuration and served from disk. */
async function serveFixture(): Promise<{ url: string; close: () => Promise<void> }> {
  const out = mkdtempSync(join(tmpdir(), "vorna-widgets-"));
  await build({
    configFile: join(REPO_ROOT, "ui/vite.config.ts"),
    logLevel: "error",
    build: { outDir: out, emptyOutDir: true, rollupOptions: { input: join(REPO_ROOT, "ui/e2e/support/fixtures/shell-widgets.html") } },
  });
  const server: Server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname));
    const file = join(out, path);
    if (!file.startsWith(out) || !existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" }).end(readFileSync(file));
  });
  await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
  const port = (server.address() as AddressInfo).port;
  return {
    url: `http://127.0.0.1:${port}/e2e/support/fixtures/shell-widgets.html`,
    close: async () => {
      await new Promise((r) => server.close(r));
      rmSync(out, { recursive: true, force: true });
    },
  };
}

function dayCell(page: Page, day: string) {
  return page.locator(".rmdp-day:not(.rmdp-deactive):not(.rmdp-day-hidden) span").getByText(day, { exact: true });
}

describe("the shared widgets", () => {
  let browser: Browser;
  let fixture: Awaited<ReturnType<typeof serveFixture>>;
  let page: Page;
  const pageErrors: string[] = [];

  beforeAll(async () => {
    fixture = await serveFixture();
    browser = await chromium.launch({
      executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
      headless: true,
      args: CHROMIUM_ARGS,
    });
    page = await browser.newPage({ locale: "fa-IR", viewport: { width: 1280, height: 900 } });
    page.on("pageerror", (e) => pageErrors.push(String(e)));
    await page.goto(fixture.url);
  });
  afterAll(async () => {
    await browser?.close();
    await fixture?.close();
  });

  it.each([
    ["fa", "Jalali"],
    ["ar", "lunar Hijri"],
    ["en", "Gregorian"],
  ])("the %s date field picks a %s date and writes it year first in Persian digits", async (locale) => {
    const box = page.getByTestId(`date-${locale}`);
    const value = page.getByTestId(`value-${locale}`);
    await box.getByRole("button", { name: `تاریخ ${locale}` }).click();
    await page.locator(".rmdp-wrapper").waitFor();
    await animationsEnded(page.locator("body"));
    expect(await value.textContent()).toBe("");
    await page.screenshot({ path: `${REPO_ROOT}/test-results/shell-date-${locale}.png` });
    await dayCell(page, "۱۵").click();
    const today = getTodayDate(locale);
    await expect.poll(() => value.textContent()).toBe(today.slice(0, 8) + "۱۵");
    expect(await box.getByTestId("date-field-value").textContent()).toBe(today.slice(0, 8) + "۱۵");
    await page.keyboard.press("Escape");
    await page.mouse.click(5, 880);
    await box.getByRole("button", { name: "پاک کردن تاریخ" }).click();
    expect(await value.textContent()).toBe("");
    expect(await box.getByTestId("date-field-value").textContent()).toBe("انتخاب تاریخ");
  });

  it("offers the three calendars and the twelve currencies in order, with their flags", async () => {
    await page.getByTestId("locale").getByRole("combobox").click();
    expect(await page.getByRole("option").allTextContents()).toEqual(["هجری شمسی۱۴۰۲/۱۲/۱۵", "میلادی۲۰۲۴/۰۳/۱۵", "هجری قمری۱۴۴۵/۰۹/۰۵"]);
    await page.getByRole("option", { name: /میلادی/ }).click();
    expect(await page.getByTestId("locale-value").textContent()).toBe("en");

    const currency = page.getByTestId("currency");
    expect(await currency.getByText("واحد پول").isVisible()).toBe(true);
    await currency.getByRole("combobox").click();
    const options = page.getByRole("option");
    expect(await options.count()).toBe(12);
    const flags = await options.evaluateAll((els) => els.map((el) => el.querySelector("img")?.getAttribute("data-flag")));
    expect(flags).toEqual(["IR", "IR", "AE", "CN", "US", "US", "EU", "GB", "TR", "JP", "IN", "RU"]);
    expect(await options.nth(6).textContent()).toBe("یورویورو");
    await options.nth(5).click();
    expect(await page.getByTestId("currency-value").textContent()).toBe("USDT");
    // Without the label: the select alone, at the same width.
    const bare = page.getByTestId("currency-bare");
    expect(await bare.getByText("واحد پول").count()).toBe(0);
    const [w1, w2] = await Promise.all([currency.getByRole("combobox").boundingBox(), bare.getByRole("combobox").boundingBox()]);
    expect(w2!.width).toBe(w1!.width);
  });

  it("draws a known bank's badge at its size, nothing for an unknown bank, and one colour per state", async () => {
    const banks = page.getByTestId("banks").getByRole("img");
    expect(
      await banks.evaluateAll((els) => els.map((el) => [el.getAttribute("data-bank-id"), el.textContent, (el as HTMLElement).offsetWidth])),
    ).toEqual([
      ["ir-mellat", "م", 24],
      ["ir-keshavarzi", "ک", 20],
    ]);
    const badges = page.getByTestId("badges").locator("span");
    const colours = await badges.evaluateAll((els) => els.map((el) => getComputedStyle(el).color));
    expect(colours[0]).toBe(colours[4]); // paid and collected
    expect(colours[2]).toBe(colours[5]); // unpaid and bounced
    expect(new Set(colours).size).toBe(4);
  });

  it("greets, opens the help with the focus on a question, and closes on Escape back to the mascot", async () => {
    await page.reload();
    const greeting = page.getByRole("status").filter({ hasText: "سلام! من ورنا کوچولو هستم." });
    const loaded = Date.now();
    await greeting.waitFor();
    expect(Date.now() - loaded).toBeGreaterThanOrEqual(1200);
    const mascot = page.getByRole("button", { name: "ورنا، دستیار شما — برای مشاهده راهنمای این صفحه کلیک کنید" });
    await mascot.click();
    const panel = page.getByRole("dialog", { name: "راهنمای ورنا" });
    expect(await panel.getByRole("heading").textContent()).toBe("راهنمای نمونه");
    expect(await greeting.count()).toBe(0);
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("پرسش یکم؟");
    await panel.getByRole("button", { name: "پرسش دوم؟" }).click();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("بازگشت به سؤالات");
    await panel.getByRole("button", { name: "بازگشت به سؤالات" }).click();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe("پرسش دوم؟");
    await panel.getByRole("button", { name: "پرسش یکم؟" }).click();
    expect(await panel.locator("p.whitespace-pre-line").innerText()).toBe("پاسخ یکم\nسطر دوم");
    await page.screenshot({ path: `${REPO_ROOT}/test-results/shell-help.png` });
    await page.keyboard.press("Escape");
    expect(await panel.count()).toBe(0);
    expect(await mascot.evaluate((el) => el === document.activeElement)).toBe(true);
  });

  it("takes no second click on a busy button, and deletes a batch only after the phrase is typed", async () => {
    const save = page.getByRole("button", { name: "ذخیره" });
    await save.click();
    expect(await save.getAttribute("aria-busy")).toBe("true");
    await save.click({ force: true });
    await page.getByTestId("end-saves").click();
    await expect.poll(() => page.getByTestId("saves").textContent()).toBe("1");
    // A second click taken would have started a second save at once, and would hold the button busy.
    await expect.poll(() => save.getAttribute("aria-busy")).not.toBe("true");
    expect(await page.getByTestId("saves-started").textContent()).toBe("1");
    expect(await page.getByTestId("saves").textContent()).toBe("1");

    await page.getByRole("button", { name: "حذف گروهی" }).click();
    const dialog = page.getByRole("dialog", { name: "حذف فاکتورهای انتخاب شده" });
    const confirm = dialog.getByRole("button", { name: "حذف", exact: true });
    expect(await confirm.isDisabled()).toBe(true);
    // The phrase must be typed as asked; only a zero-width non-joiner may stand for its space.
    for (const [typed, disabled] of [
      ["حذف", true],
      ["حذف همه ", true],
      [" حذف همه", true],
      ["حذف  همه", true],
      ["حذف\u200cهمه", false],
      ["حذف همه", false],
    ] as const) {
      await dialog.getByRole("textbox").fill(typed);
      expect(await confirm.isDisabled(), JSON.stringify(typed)).toBe(disabled);
    }
    await confirm.click();
    await expect.poll(() => page.getByTestId("deleted").textContent()).toBe("true");
    expect(await dialog.count()).toBe(0);
    await page.screenshot({ path: `${REPO_ROOT}/test-results/shell-widgets.png` });
    expect(pageErrors).toEqual([]);
  });
});

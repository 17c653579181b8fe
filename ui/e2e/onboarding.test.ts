// The first-run wizard in Chromium against a headless host: a fresh start reaches it, its
// required steps hold, and finishing writes the whole settings object at once.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../testing/browser";
import { REPO_ROOT, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS_DIR;

let browser: Browser;
const folders: string[] = [];
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
  for (const f of folders) rmSync(f, { recursive: true, force: true });
});

function tempFolder(prefix: string): string {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  folders.push(folder);
  return folder;
}

async function wizardOn(appDir: string, backupFolder: string, theme = "light") {
  const host = await startHost({ binary: TESTHOST, appDir, args: ["--dialog-answer", backupFolder] });
  const context = await hostContext(browser, host);
  await context.addInitScript((t) => localStorage.setItem("theme", t), theme);
  const page = await context.newPage();
  await page.goto(`${host.url}/`);
  await page.waitForURL(/\/onboarding$/);
  const close = async () => {
    await context.close();
    await host.stop();
  };
  return { host, page, close };
}

const step = (page: Page) => page.locator("main[data-step]").getAttribute("data-step");
const stored = (appDir: string) => JSON.parse(readFileSync(join(appDir, "user-settings.json"), "utf8")) as Record<string, unknown>;
const shot = async (page: Page, name: string) => {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, `${name}.png`), fullPage: true });
};

describe("the first-run wizard", () => {
  it("holds its required steps, then writes the settings in one go and opens the dashboard", async () => {
    const appDir = tempFolder("vorna-wizard-");
    const backups = tempFolder("vorna-wizard-backups-");
    const { page, close } = await wizardOn(appDir, backups);
    try {
      await page.setViewportSize({ width: 1200, height: 800 });
      await shot(page, "wizard-1-light");
      await page.getByRole("button", { name: "شروع کنید" }).click();
      expect(await step(page)).toBe("2");

      const name = page.getByLabel("نام کسب و کار");
      await name.fill("A");
      await expect.poll(() => page.getByText("نام کسب و کار باید حداقل ۲ کاراکتر باشد").count()).toBe(1);
      await page.getByRole("button", { name: "بعدی" }).click();
      expect(await step(page)).toBe("2");
      await expect.poll(() => page.locator('[data-step="2"][data-state]').getAttribute("data-state")).toBe("current");
      await name.fill("  Padded Shop  ");
      await page.getByRole("button", { name: "بعدی" }).click();
      expect(await step(page)).toBe("3");

      await page.getByRole("button", { name: "رد کردن" }).click();
      expect(await step(page)).toBe("4");
      await expect.poll(() => page.locator('button[data-step="3"]').getAttribute("data-state")).toBe("skipped");
      await expect.poll(() => page.locator('button[data-step="3"]').textContent()).toContain("رد شده");

      // The first account becomes the default; deleting it takes the default along.
      await page.getByRole("button", { name: "افزودن حساب" }).first().click();
      await page.getByRole("button", { name: "افزودن حساب" }).first().click();
      await page.getByRole("button", { name: "حذف حساب" }).first().click();
      await page.getByRole("button", { name: "بعدی" }).click();
      expect(await step(page)).toBe("5");

      const start = page.getByLabel("شماره شروع فاکتور");
      await start.fill("-3");
      await expect.poll(() => page.getByTestId("number-preview").textContent()).toBe("۰۰۰۰۱");
      await shot(page, "wizard-5-light");

      // Finishing without a folder opens step 6 with its message.
      await page.locator('button[data-step="7"]').click();
      await page.getByRole("button", { name: "تکمیل و ذخیره" }).click();
      expect(await step(page)).toBe("6");
      await expect.poll(() => page.getByText("پشتیبان‌گیری خودکار باید فعال باشد").count()).toBeGreaterThan(0);
      await shot(page, "wizard-6-light");
      await page.getByRole("button", { name: "انتخاب پوشه" }).click();
      await expect.poll(() => page.getByTestId("chosen-folder").textContent()).toContain(backups);
      await page.getByRole("button", { name: "بعدی" }).click();
      expect(await step(page)).toBe("7");
      await shot(page, "wizard-7-light");
      await page.getByRole("button", { name: "تکمیل و ذخیره" }).click();
      await page.waitForURL(/\/dashboard$/);

      const settings = stored(appDir);
      expect(settings).toMatchObject({ companyName: "Padded Shop", currency: "IRT", invoiceNumbering: 1, locale: "fa", defaultBankId: "" });
      expect(settings.autoBackup).toMatchObject({ enabled: true, path: backups, intervalMinutes: 15 });
      expect(String(settings.id)).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
      expect(settings.bankDetails).toHaveLength(1);
      expect("security" in settings).toBe(false);
    } finally {
      await close();
    }
  });

  it("keeps a name stored without an id, adds the id, and switches automatic backup on", async () => {
    const appDir = tempFolder("vorna-wizard-earlier-");
    const backups = tempFolder("vorna-wizard-earlier-backups-");
    writeFileSync(
      join(appDir, "user-settings.json"),
      JSON.stringify({ companyName: "Earlier Shop", phone: "0912", autoBackup: { enabled: false, path: "", intervalMinutes: 30 } }),
    );
    const { page, close } = await wizardOn(appDir, backups, "dark");
    try {
      await page.getByRole("button", { name: "شروع کنید" }).click();
      await expect.poll(() => page.getByLabel("نام کسب و کار").inputValue()).toBe("Earlier Shop");
      await shot(page, "wizard-2-dark");
      await page.locator('button[data-step="6"]').click();
      await page.getByRole("button", { name: "انتخاب پوشه" }).click();
      await expect.poll(() => page.getByTestId("chosen-folder").count()).toBe(1);
      await page.locator('button[data-step="7"]').click();
      await shot(page, "wizard-7-dark");
      await page.getByRole("button", { name: "تکمیل و ذخیره" }).click();
      await page.waitForURL(/\/dashboard$/);
      const settings = stored(appDir);
      expect(settings).toMatchObject({ companyName: "Earlier Shop", phone: "0912" });
      expect(String(settings.id)).not.toBe("");
      expect(settings.autoBackup).toMatchObject({ enabled: true, path: backups, intervalMinutes: 30 });
    } finally {
      await close();
    }
  });
});

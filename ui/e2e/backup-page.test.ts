// The backup page in Chromium against a headless host: an archive saved through the save
// dialog, a restore through the open dialog with its restart, and the factory reset.
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { unzipSync } from "fflate";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, closeDb, connectBridge, disconnectBridge, getCustomers } from "../data";
import { hostContext, launchBrowser } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS_DIR;

let browser: Browser;
let host: RunningHost;
let page: Page;
const saved = mkdtempSync(join(tmpdir(), "vorna-backup-page-"));
const archive = join(saved, "backup.zip");

beforeAll(async () => {
  const appDir = mkdtempSync(join(tmpdir(), "vorna-backup-app-"));
  writeFileSync(join(appDir, "user-settings.json"), JSON.stringify({ companyName: "Reset Shop", id: "shop-id" }));
  // The save dialog: cancelled, then the archive; the open dialog: the archive.
  host = await startHost({
    binary: TESTHOST,
    appDir,
    args: ["--dialog-answer", "cancel", "--dialog-answer", archive, "--dialog-answer", archive],
  });
  connectBridge({ url: host.url, key: host.key });
  browser = await launchBrowser();
  const context = await hostContext(browser, host);
  page = await context.newPage();
});
afterAll(async () => {
  await closeDb();
  disconnectBridge();
  await browser?.close();
  await host?.stop();
  rmSync(saved, { recursive: true, force: true });
});

const shot = async (name: string) => {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, `${name}.png`), fullPage: true });
};
const names = async () => (await getCustomers()).map((c) => String(c.name)).sort();

/** Waits for the restarted host (same port and key) and the page it sends to. The old host
 * answers until it goes, so the new one is known by its own ready line. */
async function afterRestart(startsBefore: number): Promise<void> {
  await closeDb();
  await expect.poll(() => host.starts(), { timeout: 60_000 }).toBeGreaterThan(startsBefore);
  await expect
    .poll(
      async () =>
        (await fetch(`${host.url}/`)
          .then((r) => r.status)
          .catch(() => 0)) === 200,
      { timeout: 60_000 },
    )
    .toBe(true);
}

describe("the backup page", () => {
  it("saves an archive through the save dialog, silently when it is cancelled", async () => {
    await addCustomer({ name: "Before Backup", phone: "" });
    await page.goto(`${host.url}/dashboard/backup`);
    await page.setViewportSize({ width: 1200, height: 800 });
    const button = page.getByRole("button", { name: "دانلود فایل پشتیبان" });
    await button.click();
    await expect.poll(() => button.isEnabled()).toBe(true);
    expect(await page.getByText("✅ پشتیبان با موفقیت ایجاد شد").count()).toBe(0);
    expect(await page.getByText("❌ خطا در ایجاد پشتیبان").count()).toBe(0);
    await button.click();
    await expect.poll(() => page.getByText("✅ پشتیبان با موفقیت ایجاد شد").count()).toBe(1);
    const entries = unzipSync(new Uint8Array(readFileSync(archive)));
    expect(Object.keys(entries)).toEqual(expect.arrayContaining(["user-settings.json", "vorna-invoice.db"]));
    expect(host.stderr()).toMatch(/dialog: save .*vorna-backup-\d{4}-\d{2}-\d{2}\.zip/);
    await shot("backup-page-light");
    if (SHOTS) {
      await page.evaluate(() => localStorage.setItem("theme", "dark"));
      await page.reload();
      await expect.poll(() => page.evaluate(() => document.documentElement.classList.contains("dark"))).toBe(true);
      await page.getByRole("button", { name: "دانلود فایل پشتیبان" }).waitFor();
      await shot("backup-page-dark");
      await page.evaluate(() => localStorage.setItem("theme", "light"));
      await page.reload();
    }
  });

  it("restores the archive through the open dialog and restarts with its data", async () => {
    const starts = host.starts();
    await addCustomer({ name: "After Backup", phone: "" });
    await page.getByRole("button", { name: "انتخاب فایل محلی" }).click();
    const dialog = page.getByTestId("restore-dialog");
    await expect.poll(() => dialog.textContent()).toContain("Reset Shop");
    expect(await dialog.textContent()).toContain("✓ موجود");
    await shot("restore-dialog-light");
    if (SHOTS) {
      // A reload would close the dialog: the dark class is put on for the picture only.
      await page.evaluate(() => document.documentElement.classList.add("dark"));
      await shot("restore-dialog-dark");
      await page.evaluate(() => document.documentElement.classList.remove("dark"));
    }
    await dialog.getByRole("button", { name: "تأیید و بازیابی" }).click();
    await expect.poll(() => page.getByText("✅ بازیابی با موفقیت انجام شد").count(), { timeout: 60_000 }).toBe(1);
    // The restore's bar stays, full, until the restart.
    const progress = page.getByTestId("restore-progress");
    await expect.poll(() => progress.getAttribute("aria-valuenow"), { timeout: 60_000 }).toBe("100");
    expect(await progress.textContent()).toContain("۱۰۰٪");
    await shot("restore-progress-light");
    await afterRestart(starts);
    await expect.poll(names, { timeout: 60_000 }).toEqual(["Before Backup"]);
  });

  it("resets only on the exact business name, then opens the wizard", async () => {
    const starts = host.starts();
    await page.goto(`${host.url}/dashboard/backup`);
    const field = page.getByLabel("برای تأیید، نام کسب و کار را دقیقاً وارد کنید:");
    const button = page.getByRole("button", { name: "بازنشانی و پاکسازی کامل" });
    await field.fill("Reset Shop ");
    expect(await button.isDisabled()).toBe(true);
    await field.fill("Reset Shop");
    expect(await button.isEnabled()).toBe(true);
    await button.click();
    await page.getByRole("button", { name: "بله، پاکسازی کامل" }).click();
    await expect.poll(() => page.getByText("✅ برنامه با موفقیت بازنشانی شد").count(), { timeout: 60_000 }).toBe(1);
    await afterRestart(starts);
    expect(existsSync(join(host.appDir, "user-settings.json"))).toBe(false);
    await page.goto(`${host.url}/`);
    await page.waitForURL(/\/onboarding$/, { timeout: 60_000 });
    expect(await names()).toEqual([]);
  });
});

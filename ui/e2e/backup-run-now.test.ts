// "اجرای فوری پشتیبان" in Chromium against a headless host: the run writes its archive and the
// status names the next run's time at once, without a reload.
import { mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../testing/browser";
import { type RunningHost, startHost } from "../testing/host";

const SHOTS = process.env.VORNA_SHOTS_DIR;
let browser: Browser;
let host: RunningHost;
let appDir: string;
let folder: string;

beforeAll(async () => {
  appDir = mkdtempSync(join(tmpdir(), "vorna-backup-now-"));
  folder = join(appDir, "auto-backups");
  mkdirSync(folder);
  // Switched on and run three minutes ago: the next run is a day later.
  const lastRun = new Date(Date.now() - 3 * 60_000).toISOString();
  writeFileSync(
    join(appDir, "user-settings.json"),
    JSON.stringify({
      companyName: "Backup Shop",
      id: "b-1",
      showMascot: false,
      autoBackup: { enabled: true, path: folder, intervalMinutes: 1440, lastRun, lastStatus: "ok" },
    }),
  );
  host = await startHost({ appDir });
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
  await host?.stop();
  if (appDir) rmSync(appDir, { recursive: true, force: true });
});

describe("running the automatic backup now", () => {
  it("names the next run's time right after the run", async () => {
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.goto(`${host.url}/dashboard/backup`);
    const status = page.getByTestId("auto-backup-status");
    await expect.poll(() => status.textContent(), { timeout: 60_000 }).toContain("پشتیبان بعدی: ");
    expect(await status.textContent()).not.toContain("به‌زودی");

    await page.getByRole("button", { name: "اجرای فوری پشتیبان" }).click();
    await expect.poll(() => readdirSync(folder).filter((name) => name.endsWith(".zip")).length, { timeout: 60_000 }).toBe(1);
    await page.getByText("✅ پشتیبان خودکار ایجاد شد").waitFor({ timeout: 60_000 });
    await expect.poll(() => page.getByRole("button", { name: "اجرای فوری پشتیبان" }).isEnabled(), { timeout: 60_000 }).toBe(true);
    const after = await status.textContent();
    expect(after).toContain("پشتیبان بعدی: ");
    expect(after).not.toContain("به‌زودی");
    expect(after).toMatch(/پشتیبان بعدی: .*[۰-۹]/);
    if (SHOTS) await page.screenshot({ path: join(SHOTS, "backup-run-now.png"), fullPage: true });
    await context.close();
  });
});

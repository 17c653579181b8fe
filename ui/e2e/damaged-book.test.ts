// A damaged book in Chromium against a headless host: a real book is made, then damaged in
// four ways. Each shows the damaged book's screen with the last good archive's date, the
// damaged bytes stay as they were, and either way on (a restore of the last archive, or a new
// book) keeps the damaged file aside whole.
import { createHash } from "node:crypto";
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, buildBackupArchive, closeDb, connectBridge, disconnectBridge, getCustomers } from "../data";
import { hostContext, launchBrowser } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS_DIR ?? join(REPO_ROOT, "test-results");
const BOOK = "vorna-invoice.db";
const PAGE = 4096;
const CUSTOMERS = 300;
const SETTINGS = {
  companyName: "فروشگاه نمونه",
  id: "business-1",
  showMascot: false,
  autoBackup: { enabled: false, intervalMinutes: 15, lastRun: "2026-12-10T08:30:00.000Z", lastStatus: "ok", path: "" },
};

let browser: Browser;
const work = mkdtempSync(join(tmpdir(), "vorna-damaged-book-"));
const template = join(work, "template.db");
const archive = join(work, "last-good.zip");
const sha = (path: string) => createHash("sha256").update(readFileSync(path)).digest("hex");

/** Overwrites `bytes` bytes from `at` with a pattern no page holds. */
const smash = (path: string, at: number, bytes: number) => {
  const file = readFileSync(path);
  for (let i = at; i < Math.min(at + bytes, file.length); i++) file[i] = (i * 37 + 11) & 0xff;
  writeFileSync(path, file);
};

beforeAll(async () => {
  // A real book with its data, and the archive of it that the restore brings back.
  const appDir = join(work, "making");
  const making = mkdtempSync(`${appDir}-`);
  writeFileSync(join(making, "user-settings.json"), JSON.stringify(SETTINGS, null, 2));
  const host = await startHost({ binary: TESTHOST, appDir: making });
  try {
    connectBridge({ url: host.url, key: host.key });
    for (let i = 0; i < CUSTOMERS; i++)
      await addCustomer({ name: `مشتری ${i} ${"ب".repeat(100)}`, phone: `0912${String(i).padStart(7, "0")}` });
    writeFileSync(archive, await buildBackupArchive());
    await closeDb();
  } finally {
    await host.stop();
    disconnectBridge();
  }
  copyFileSync(join(host.appDir, BOOK), template);
  browser = await launchBrowser();
}, 120_000);

afterAll(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

/** Waits for the restarted host (same port and key) to answer. */
async function afterRestart(host: RunningHost, startsBefore: number): Promise<void> {
  await expect.poll(() => host.starts(), { timeout: 60_000 }).toBeGreaterThan(startsBefore);
  await expect
    .poll(
      async () =>
        (await fetch(`${host.url}/`).then(
          (r) => r.status,
          () => 0,
        )) === 200,
      { timeout: 60_000 },
    )
    .toBe(true);
}

const asideFiles = (appDir: string) => readdirSync(appDir).filter((name) => /^vorna-invoice-damaged-\d{8}-\d{6}(-\d+)?\.db$/.test(name));

async function customerCount(host: RunningHost): Promise<number> {
  connectBridge({ url: host.url, key: host.key });
  try {
    return (await getCustomers()).length;
  } finally {
    await closeDb();
    disconnectBridge();
  }
}

const CASES: Array<[string, "restore" | "new book", (path: string) => void]> = [
  ["garbage", "new book", (path) => writeFileSync(path, Buffer.alloc(96 * 1024, "نه پایگاه داده "))],
  ["a file cut in half", "restore", (path) => truncateSync(path, Math.floor(statSync(path).size / 2))],
  ["a smashed header", "new book", (path) => smash(path, 0, 100)],
  [
    "a few smashed pages",
    "restore",
    (path) => {
      const pages = statSync(path).size / PAGE;
      for (const share of [0.4, 0.5, 0.6]) smash(path, Math.floor(pages * share) * PAGE, PAGE);
    },
  ],
];

describe("the damaged book", () => {
  it.each(CASES)("%s: the damaged screen, the bytes kept, then %s", async (kind, then, damage) => {
    const appDir = mkdtempSync(join(work, "app-"));
    writeFileSync(join(appDir, "user-settings.json"), JSON.stringify(SETTINGS, null, 2));
    copyFileSync(template, join(appDir, BOOK));
    damage(join(appDir, BOOK));
    const damaged = sha(join(appDir, BOOK));
    const host = await startHost({ binary: TESTHOST, appDir, args: ["--dialog-answer", archive] });
    const context = await hostContext(browser, host);
    const page: Page = await context.newPage();
    try {
      await page.setViewportSize({ width: 1200, height: 800 });
      await page.goto(`${host.url}/`);
      const screen = page.getByTestId("damaged-book");
      await screen.waitFor({ timeout: 60_000 });
      expect(await screen.getByRole("heading", { level: 1 }).innerText()).toBe("فایل اطلاعات برنامه آسیب دیده است");
      // The automatic backup's last run, in the Jalali calendar with Persian digits.
      expect(await page.getByTestId("damaged-book-last-backup").innerText()).toMatch(/۱۴۰۵\/۰۹\/۱۹ ساعت [۰-۹]{2}:[۰-۹]{2}/);
      expect(await page.getByRole("navigation").count()).toBe(0);
      if (kind === "garbage") await page.screenshot({ path: join(SHOTS, "damaged-book.png") });
      expect(sha(join(appDir, BOOK))).toBe(damaged);

      const starts = host.starts();
      if (then === "restore") {
        await screen.getByRole("button", { name: "انتخاب فایل پشتیبان" }).click();
        const dialog = page.getByTestId("restore-dialog");
        await expect.poll(() => dialog.textContent(), { timeout: 60_000 }).toContain("✓ موجود");
        await dialog.getByRole("button", { name: "تأیید و بازیابی" }).click();
        await expect.poll(() => page.getByText("✅ بازیابی با موفقیت انجام شد").count(), { timeout: 60_000 }).toBe(1);
      } else {
        await screen.getByRole("button", { name: "شروع دفتر تازه" }).click();
      }
      await afterRestart(host, starts);
      const aside = asideFiles(appDir);
      expect(aside).toHaveLength(1);
      expect(sha(join(appDir, aside[0]!))).toBe(damaged);
      expect(await customerCount(host)).toBe(then === "restore" ? CUSTOMERS : 0);
      await page.goto(`${host.url}/`);
      await page.waitForURL("**/dashboard", { timeout: 60_000 });
      expect(await page.getByTestId("damaged-book").count()).toBe(0);
      expect(sha(join(appDir, aside[0]!))).toBe(damaged);
    } finally {
      await context.close();
      await host.stop();
    }
  });
});

describe("an unreadable settings file", () => {
  it.each([
    ["garbage", "\u0000\u00ff نه تنظیمات"],
    ["cut short, with a lock", '{ "companyName": "فروشگاه نمونه", "id": "business-1", "security": { "lockEnabled": true, '],
    ["an array", '[{ "companyName": "فروشگاه نمونه" }]'],
  ])("%s: the wizard with the one sentence, no lock, the file kept aside", async (_kind, text) => {
    const appDir = mkdtempSync(join(work, "settings-"));
    writeFileSync(join(appDir, "user-settings.json"), text);
    const host = await startHost({ binary: TESTHOST, appDir });
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    try {
      await page.setViewportSize({ width: 1200, height: 800 });
      await page.goto(`${host.url}/`);
      await page.waitForURL("**/onboarding", { timeout: 60_000 });
      const notice = page.getByTestId("settings-set-aside");
      await notice.waitFor();
      const aside = readdirSync(appDir).filter((name) => /^user-settings-damaged-\d{8}-\d{6}(-\d+)?\.json$/.test(name));
      expect(aside).toHaveLength(1);
      expect(await notice.innerText()).toBe(
        `تنظیمات برنامه خوانده نشد و فایل آن با نام «${aside[0]}» کنار گذاشته شد؛ می‌توانید از یک فایل پشتیبان بازیابی کنید یا راه‌اندازی را از نو انجام دهید.`,
      );
      expect(readFileSync(join(appDir, aside[0]!), "utf8")).toBe(text);
      expect(await page.getByTestId("lock-screen").count()).toBe(0);
      // The wizard's first step offers the restore.
      expect(await page.getByRole("button", { name: "انتخاب فایل پشتیبان" }).count()).toBe(1);
    } finally {
      await context.close();
      await host.stop();
    }
  });
});

describe("a foreign archive offered to the restore", () => {
  it("is refused with a clear message before anything changes", async () => {
    const appDir = mkdtempSync(join(work, "foreign-"));
    const settings = JSON.stringify(SETTINGS, null, 2);
    writeFileSync(join(appDir, "user-settings.json"), settings);
    copyFileSync(template, join(appDir, BOOK));
    const { zipSync, strToU8 } = await import("fflate");
    const foreign = join(work, "photos.zip");
    writeFileSync(
      foreign,
      zipSync({ "readme.txt": strToU8("عکس‌های سفر"), "photo.jpg": new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3]) }),
    );
    const host = await startHost({ binary: TESTHOST, appDir, args: ["--dialog-answer", foreign] });
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    try {
      await page.goto(`${host.url}/dashboard/backup`);
      await page.getByRole("button", { name: "انتخاب فایل محلی" }).click();
      await expect
        .poll(
          () =>
            page.getByText("این فایل، پشتیبان ورنا فاکتور نیست: نه پایگاه داده در آن است و نه تنظیمات؛ هیچ اطلاعاتی تغییر نکرد.").count(),
          {
            timeout: 60_000,
          },
        )
        .toBe(1);
      expect(await page.getByTestId("restore-dialog").count()).toBe(0);
      expect(readFileSync(join(appDir, "user-settings.json"), "utf8")).toBe(settings);
      expect(await customerCount(host)).toBe(CUSTOMERS);
    } finally {
      await context.close();
      await host.stop();
    }
  });
});

// The forced-update page and the update page in Chromium, against the test flavour of the
// headless host with a loopback update feed and the test key: forced for a version three
// steps ahead, continued for the session, a failed download tried again, installed, restarted.
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../testing/browser";
import { type RunningHost, startHost } from "../testing/host";
import { LoopbackServer, PORT_WAIT_MS, readTestFlavour, TESTHOST_BINARY, type TestFlavour } from "../testing/loopbackServer";
import { serveFeed, servePackage, signPackage } from "./support/updateFeed";

const SHOTS = process.env.VORNA_SHOTS_DIR;
let flavour: TestFlavour;
let maker: LoopbackServer;
let host: RunningHost;
let browser: Browser;
let programDir: string;
let packageBytes: Buffer;

beforeAll(async () => {
  flavour = readTestFlavour(TESTHOST_BINARY);
  maker = await LoopbackServer.start(flavour.makerOrigin, flavour.serverCert, flavour.serverKey);
  // The updater replaces the running program's file: a copy runs, and the package is that same
  // program, so the restart after the install starts a working host again.
  programDir = mkdtempSync(join(tmpdir(), "vorna-update-program-"));
  const program = join(programDir, "vorna-invoice");
  copyFileSync(TESTHOST_BINARY, program);
  packageBytes = readFileSync(TESTHOST_BINARY);
  serveFeed(maker, flavour, "2.6.9", signPackage(packageBytes, flavour));
  const appDir = mkdtempSync(join(tmpdir(), "vorna-update-app-"));
  writeFileSync(join(appDir, "user-settings.json"), JSON.stringify({ companyName: "Update Shop", id: "u-1", showMascot: false }));
  host = await startHost({ binary: program, appDir, env: { NO_PROXY: "*", no_proxy: "*" } });
  browser = await launchBrowser();
}, PORT_WAIT_MS + 300_000);
afterAll(async () => {
  await browser?.close();
  await host?.stop();
  await maker?.close();
  if (programDir) rmSync(programDir, { recursive: true, force: true });
});

async function openAt(path: string, theme = "light"): Promise<{ context: BrowserContext; page: Page }> {
  const context = await hostContext(browser, host);
  await context.addInitScript((t) => localStorage.setItem("theme", t), theme);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  await page.goto(`${host.url}${path}`);
  return { context, page };
}

const shot = async (page: Page, name: string) => {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, `${name}.png`), fullPage: true });
};

describe("updates", () => {
  it("forces 2.6.9 over 2.3.9, lets the session continue, and forces it again in a new session", async () => {
    const first = await openAt("/");
    await first.page.waitForURL(/\/update-required$/, { timeout: 60_000 });
    const card = first.page.getByTestId("update-required");
    await expect.poll(() => card.getAttribute("data-state"), { timeout: 60_000 }).toBe("available");
    expect(await card.textContent()).toContain("۲.۳.۹");
    expect(await card.textContent()).toContain("۲.۶.۹");
    await shot(first.page, "update-required-light");
    await first.page.getByRole("button", { name: "ادامه بدون بروزرسانی (فقط برای این جلسه)" }).click();
    await first.page.waitForURL(/\/dashboard$/, { timeout: 60_000 });
    await first.page.goto(`${host.url}/`);
    await first.page.waitForURL(/\/dashboard$/, { timeout: 60_000 });
    await first.context.close();

    const again = await openAt("/");
    await again.page.waitForURL(/\/update-required$/, { timeout: 60_000 });
    await again.context.close();
  });

  it("shows an error for a failed download, tries again, installs with no known total and restarts", async () => {
    const { context, page } = await openAt("/update-required");
    const card = page.getByTestId("update-required");
    await expect.poll(() => card.getAttribute("data-state"), { timeout: 60_000 }).toBe("available");
    servePackage(maker, null);
    await page.getByRole("button", { name: "دانلود و نصب نسخه جدید" }).click();
    await expect.poll(() => card.getAttribute("data-state"), { timeout: 60_000 }).toBe("error");
    expect(await card.textContent()).toContain("خطا در دانلود یا نصب بروزرسانی. لطفاً دوباره تلاش کنید.");
    await page.getByRole("button", { name: "تلاش مجدد" }).click();
    await expect.poll(() => card.getAttribute("data-state"), { timeout: 60_000 }).toBe("available");

    servePackage(maker, packageBytes);
    const before = maker.seen.length;
    await page.getByRole("button", { name: "دانلود و نصب نسخه جدید" }).click();
    await expect.poll(() => card.getAttribute("data-state"), { timeout: 60_000 }).toBe("ready");
    expect(await card.textContent()).toContain("بروزرسانی نصب شد. در حال راه‌اندازی مجدد...");
    expect(maker.paths().slice(before)).toContain("/pkg/vorna-invoice");
    // The restart comes 3 s after "ready": the host answers again on its port with its key.
    await expect
      .poll(
        async () =>
          (await fetch(`${host.url}/`)
            .then((r) => r.status)
            .catch(() => 0)) === 200,
        { timeout: 60_000 },
      )
      .toBe(true);
    await context.close();
  });

  it("shows the offer and its release notes on the update page", async () => {
    const { context, page } = await openAt("/dashboard/updater", "dark");
    const status = page.getByTestId("updater-status");
    await expect.poll(() => status.getAttribute("data-state"), { timeout: 60_000 }).toBe("available");
    expect(await status.textContent()).toContain("نسخه جدید ۲.۶.۹ در دسترس است!");
    expect(await page.getByTestId("release-notes").textContent()).toContain("رفع اشکال");
    await shot(page, "updater-dark");
    await context.close();
  });

  it("says in Persian that the update server cannot be reached, with the host's words after it", async () => {
    // The connection is dropped as an offline machine's would be.
    maker.routes.set("/update.json", (req) => req.socket.destroy());
    try {
      const { context, page } = await openAt("/dashboard/updater");
      const status = page.getByTestId("updater-status");
      await expect.poll(() => status.getAttribute("data-state"), { timeout: 60_000 }).toBe("error");
      const heading = status.getByRole("heading");
      expect(await heading.textContent()).toBe("خطا در فرآیند بروزرسانی");
      const message = heading.locator("xpath=following-sibling::p[1]");
      expect(await message.textContent()).toBe("خطا در اتصال به سرور بروزرسانی. لطفاً اتصال اینترنت خود را بررسی کنید.");
      const detail = await page.getByTestId("updater-error-detail").textContent();
      expect(detail?.startsWith("جزئیات: ")).toBe(true);
      expect(detail!.length).toBeGreaterThan("جزئیات: ".length);
      await shot(page, "updater-offline");
      await context.close();
    } finally {
      serveFeed(maker, flavour, "2.6.9", signPackage(packageBytes, flavour));
    }
  });
});

import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { copyFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { REPO_ROOT } from "../testing/host";
import { animationsEnded, launchBrowser } from "../testing/browser";
import { navigationGroups, settingGroups } from "../shell/layout/navigation";
import { BUSINESS, openShellPage, pathOf, startShellHost, type ShellHost } from "./support/shell";

const SHOTS = join(REPO_ROOT, "test-results");
const MENU = [...navigationGroups, ...settingGroups];

function sidebar(page: Page) {
  return page.getByTestId("app-sidebar");
}

describe("the dashboard frame", () => {
  let browser: Browser;
  let shell: ShellHost;
  beforeAll(async () => {
    mkdirSync(SHOTS, { recursive: true });
    browser = await launchBrowser();
    shell = await startShellHost({ ...BUSINESS, companyName: "  فروشگاه نمونه  " });
  });
  afterAll(async () => {
    await browser?.close();
    await shell?.stop();
  });

  it("lists every menu entry in order, and each one opens its page inside the frame, marked active", async () => {
    const { context, page, errors } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard");
      const nav = page.getByRole("navigation", { name: "منوی برنامه" });
      // The frame comes once the lock has read its settings.
      await nav.waitFor();
      const titles = await nav.getByRole("link").allTextContents();
      expect(titles).toEqual(MENU.flatMap((g) => g.items.map((i) => i.title)));
      const labels = await nav.getByRole("group").evaluateAll((els) => els.map((el) => el.getAttribute("aria-label")));
      expect(labels).toEqual(MENU.map((g) => g.label));

      for (const group of MENU) {
        for (const item of group.items) {
          await nav.getByRole("link", { name: item.title, exact: true }).click();
          await page.waitForURL((url) => url.pathname === item.href);
          const current = nav.locator('[aria-current="page"]');
          await expect.poll(() => current.allTextContents()).toEqual([item.title]);
          const activeGroups = await nav.locator("[role=group]:has([data-active]) > [data-active]").allTextContents();
          expect(activeGroups).toEqual([group.label]);
          // Every entry leads somewhere inside the frame: its page, or the not-found page.
          expect(await page.getByRole("banner").isVisible()).toBe(true);
          expect(await page.locator("main").textContent()).not.toBe("");
        }
      }
      expect(pathOf(page)).toBe("/dashboard/how-to");
      expect(await page.getByTestId("how-to-page").isVisible()).toBe(true);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("marks nothing on a sub-page, shows the version and the trimmed business name", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard/customers/customer?id=x");
      await sidebar(page).waitFor();
      await expect.poll(() => page.getByTestId("app-version").textContent()).toBe("نسخه ۲.۳.۹");
      expect(await sidebar(page).locator("[aria-current], [data-active]").count()).toBe(0);
      expect(await page.getByTestId("business-badge").textContent()).toBe("فروشگاه نمونه");
      expect(await page.getByTestId("business-avatar").locator("svg").count()).toBe(1);
      await page.getByTestId("business-badge").click();
      const menu = page.getByRole("menu");
      expect(await menu.getByRole("menuitem").allTextContents()).toEqual(["تنظیمات عمومی", "پشتیبان‌گیری و بازیابی"]);
      await menu.getByRole("menuitem", { name: "پشتیبان‌گیری و بازیابی" }).click();
      await page.waitForURL("**/dashboard/backup");
    } finally {
      await context.close();
    }
  });

  it("shows the business logo from the application folder, and the avatar when it cannot be read", async () => {
    for (const [logoPath, shown] of [
      ["uploads/logo_1.png", "business-logo"],
      ["uploads/missing.png", "business-avatar"],
    ] as const) {
      const withLogo = await startShellHost({ ...BUSINESS, logoPath });
      mkdirSync(join(withLogo.host.appDir, "uploads"), { recursive: true });
      copyFileSync(join(REPO_ROOT, "ui/public/logo.png"), join(withLogo.host.appDir, "uploads/logo_1.png"));
      const { context, page } = await openShellPage(browser, withLogo.host);
      try {
        await page.goto(withLogo.host.url + "/dashboard");
        await page.getByTestId(shown).waitFor();
        if (shown === "business-logo") {
          const src = await page.getByTestId("business-logo").getAttribute("src");
          const [address, query] = src!.split("?");
          expect(decodeURIComponent(address!)).toBe(`${withLogo.host.url}/asset/${join(withLogo.host.appDir, logoPath)}`);
          expect(query).toMatch(/^token=[0-9a-f]{64}$/);
          expect(await page.getByTestId("business-logo").evaluate((img) => (img as HTMLImageElement).naturalWidth)).toBe(256);
        }
      } finally {
        await context.close();
        await withLogo.stop();
      }
    }
  });

  it("toggles the sidebar with Ctrl+B by the letter typed, and with its header button", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard/themes");
      const state = () => sidebar(page).getAttribute("data-state");
      await expect.poll(state).toBe("expanded");
      await page.keyboard.press("Control+b");
      await expect.poll(state).toBe("collapsed");
      // Collapsed, a title becomes the link's name and its tooltip.
      // The link moves while the sidebar narrows, which can take the pointer off it:
      // each try hovers again and reads the tooltip briefly.
      const link = sidebar(page).getByRole("link", { name: "پوسته نرم‌افزار" });
      await expect
        .poll(async () => {
          await page.mouse.move(0, 0);
          await link.hover();
          return page
            .getByRole("tooltip")
            .textContent({ timeout: 1000 })
            .catch(() => null);
        })
        .toBe("پوسته نرم‌افزار");
      await page.keyboard.press("Control+b");
      await expect.poll(state).toBe("expanded");
      // The same physical key with a Persian layout types "ذ": nothing happens.
      await page.evaluate(() =>
        window.dispatchEvent(new KeyboardEvent("keydown", { key: "ذ", code: "KeyB", ctrlKey: true, bubbles: true })),
      );
      await expect.poll(state).toBe("expanded");
      await sidebar(page).getByRole("button", { name: "باز/بسته کردن منو" }).first().click();
      await expect.poll(state).toBe("collapsed");
    } finally {
      await context.close();
    }
  });

  it("collapses to icons on a wide window and slides over on a narrow one", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard/themes");
      await sidebar(page).waitFor();
      await page.keyboard.press("Control+b");
      await expect.poll(() => sidebar(page).evaluate((el) => el.getBoundingClientRect().width)).toBe(48);
      await page.screenshot({ path: `${SHOTS}/shell-frame-collapsed.png` });
      await page.setViewportSize({ width: 600, height: 800 });
      expect(await sidebar(page).count()).toBe(0);
      await page.keyboard.press("Control+b");
      const sheet = page.getByRole("dialog", { name: "منوی برنامه" });
      await sheet.waitFor();
      await expect.poll(() => sheet.evaluate((el) => el.getBoundingClientRect().width)).toBe(288);
      await page.screenshot({ path: `${SHOTS}/shell-frame-narrow.png` });
      await sheet.getByRole("link", { name: "لیست مشتریان" }).click();
      await page.waitForURL("**/dashboard/customers");
      expect(await sheet.count()).toBe(0);
    } finally {
      await context.close();
    }
  });

  it.each(["light", "dark", "iran", "pink", "retro"])("draws the frame in the %s theme", async (theme) => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await context.addInitScript((t) => localStorage.setItem("theme", t), theme);
      await page.goto(shell.host.url + "/dashboard/themes");
      expect(await page.getAttribute("html", "class")).toContain(theme);
      await page.getByText("پیش‌نمایش کامپوننت‌ها").first().waitFor();
      await page.evaluate(() => document.fonts.ready.then(() => undefined));
      await animationsEnded(page.locator("body"));
      await page.screenshot({ path: `${SHOTS}/shell-frame-${theme}.png` });
    } finally {
      await context.close();
    }
  });
});

// The application lock in Chromium against a headless host: locking at start, on idle time
// and on Ctrl+L, the inert page behind the lock, the three modes of the lock screen, the
// failed-attempt warning, the exit, and a settings file that cannot be read.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { connectBridge, disconnectBridge, updateUserSettingsBatch } from "../data";
import { launchBrowser } from "../testing/browser";
import {
  eventually,
  focusInLockScreen,
  isLocked,
  lockScreen,
  nodeVerifies,
  openLockPage,
  passwordField,
  securityOf,
  shoot,
  startLockHost,
  storedSecurity,
  toast,
  typePassword,
  unlock,
} from "./support/lock";
import type { ShellHost } from "./support/shell";

const PASSWORD = "Vorna-1234";
const NOTE = /^یادداشت و شروط فروش/;

const noteBox = (page: Page) => page.getByPlaceholder(NOTE);

async function openForm(page: Page): Promise<void> {
  await page.getByTestId("new-invoice").waitFor();
}

describe("the application lock", () => {
  let browser: Browser;
  const hosts: ShellHost[] = [];
  const host = async (...args: Parameters<typeof startLockHost>) => {
    const started = await startLockHost(...args);
    hosts.push(started);
    return started;
  };

  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    for (const started of hosts) await started.stop();
  });

  it("starts locked with the page behind inert: no Tab, no shortcut and no accessibility node reaches it", async () => {
    const shell = await host({ password: PASSWORD });
    const { page, context, errors } = await openLockPage(browser, shell, "/dashboard/invoice");
    try {
      await lockScreen(page).waitFor();
      expect(await isLocked(page)).toBe(true);
      expect(await lockScreen(page).getAttribute("data-mode")).toBe("password");
      await eventually(() => focusInLockScreen(page)).toBe(true);
      expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).placeholder)).toBe("رمز عبور خود را وارد کنید");

      // The page is there, mounted, but hidden and inert.
      await page.getByTestId("new-invoice").waitFor({ state: "attached" });
      expect(await page.getByTestId("app-lock-content").getAttribute("inert")).not.toBeNull();
      expect(await page.locator("#root").getAttribute("inert")).not.toBeNull();
      expect(await page.getByRole("banner").count()).toBe(0);
      expect(await page.getByRole("navigation").count()).toBe(0);
      const tree = await page.locator("body").ariaSnapshot();
      expect(tree).toContain("رمز عبور");
      expect(tree).not.toContain("منوی برنامه");
      expect(tree).not.toContain("یادداشت");

      // Tab and Shift+Tab only ever go round the lock screen.
      for (const key of [...Array(12).fill("Tab"), ...Array(6).fill("Shift+Tab")]) {
        await page.keyboard.press(key);
        expect(
          await page.evaluate(
            () => document.activeElement === document.body || document.activeElement?.closest("[data-lock-screen]") != null,
          ),
        ).toBe(true);
        expect(await page.evaluate(() => document.activeElement?.closest("#root") == null)).toBe(true);
      }

      // The frame's and the form's shortcuts do nothing: no save attempt, no sidebar toggle.
      const sidebar = page.getByTestId("app-sidebar");
      const sidebarState = await sidebar.getAttribute("data-state");
      await passwordField(page).focus();
      for (const key of ["Control+s", "Control+k", "Control+b", "Control+q", "Control+p"]) await page.keyboard.press(key);
      await page.locator("body").press("Control+s");
      // What is checked is that nothing follows the keys: only time shows that.
      await page.waitForTimeout(300);
      expect(await page.locator("[data-sonner-toast]").count()).toBe(0);
      expect(await sidebar.getAttribute("data-state")).toBe(sidebarState);
      expect(await focusInLockScreen(page)).toBe(true);
      // Editing keys still work in the field.
      await passwordField(page).fill("abc");
      await passwordField(page).press("Control+a");
      await passwordField(page).press("Backspace");
      expect(await passwordField(page).inputValue()).toBe("");

      await unlock(page, PASSWORD);
      expect(await isLocked(page)).toBe(false);
      expect(await page.locator("#root").getAttribute("inert")).toBeNull();
      expect(await page.getByRole("banner").count()).toBe(1);
      // The shortcut works again once unlocked: the empty form's save warns.
      await noteBox(page).click();
      await page.keyboard.press("Control+s");
      await toast(page, "لطفاً موارد زیر را بررسی کنید:").waitFor();
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("locks on Ctrl+L once another page has set a password, with no reload", async () => {
    const shell = await host(null);
    const { page, context, errors } = await openLockPage(browser, shell, "/dashboard/invoice");
    try {
      await page.getByRole("banner").waitFor();
      expect(await isLocked(page)).toBe(false);
      // Another page's save of the lock: the settings the host holds change under this page.
      connectBridge({ url: shell.host.url, key: shell.host.key });
      try {
        await updateUserSettingsBatch({ security: securityOf({ password: PASSWORD }) });
      } finally {
        disconnectBridge();
      }
      await page.keyboard.press("Control+l");
      await lockScreen(page).waitFor();
      await unlock(page, PASSWORD);
      expect(await isLocked(page)).toBe(false);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("locks on Ctrl+L and keeps the typed form; three wrong passwords warn with ۳; the right one clears the count", async () => {
    const shell = await host({ password: PASSWORD });
    const { page, context } = await openLockPage(browser, shell, "/dashboard/invoice");
    try {
      await unlock(page, PASSWORD);
      await openForm(page);
      await noteBox(page).fill("تحویل درب انبار");
      await noteBox(page).press("Control+l");
      await lockScreen(page).waitFor();
      expect(await page.getByTestId("lock-warning").count()).toBe(0);

      for (const attempt of [1, 2, 3]) {
        await typePassword(page, `wrong-${attempt}`);
        await eventually(() => page.getByTestId("lock-error").innerText()).toBe("رمز عبور نادرست است. دوباره تلاش کنید.");
        await eventually(() => storedSecurity(shell).failedAttempts).toBe(attempt);
        expect(await passwordField(page).inputValue()).toBe("");
      }
      await eventually(() => page.getByTestId("lock-warning").innerText()).toBe("هشدار: ۳ بار رمز عبور نادرست وارد شده است");
      expect(storedSecurity(shell).lastFailedAt).toEqual(expect.any(Number));
      // A Latin-digit variant of the same letters is another password.
      await typePassword(page, PASSWORD.toUpperCase());
      await eventually(() => page.getByTestId("lock-warning").innerText()).toBe("هشدار: ۴ بار رمز عبور نادرست وارد شده است");

      await unlock(page, PASSWORD);
      expect(await noteBox(page).inputValue()).toBe("تحویل درب انبار");
      await eventually(() => storedSecurity(shell).failedAttempts).toBe(0);
      expect(storedSecurity(shell).lastFailedAt).toBeNull();

      // The count starts from the stored one when the screen opens again.
      await page.keyboard.press("Control+l");
      await typePassword(page, "wrong");
      await eventually(() => storedSecurity(shell).failedAttempts).toBe(1);
      await page.reload();
      await lockScreen(page).waitFor();
      for (const attempt of [2, 3]) {
        await typePassword(page, "wrong");
        await eventually(() => storedSecurity(shell).failedAttempts).toBe(attempt);
      }
      await eventually(() => page.getByTestId("lock-warning").innerText()).toBe("هشدار: ۳ بار رمز عبور نادرست وارد شده است");
    } finally {
      await context.close();
    }
  });

  it("with a password but the lock off: starts unlocked, never locks on idle time, and Ctrl+L still locks", async () => {
    const shell = await host({ password: PASSWORD, lockEnabled: false, lockTimeoutMinutes: 1 });
    const { page, context } = await openLockPage(browser, shell, "/dashboard", { clock: true });
    try {
      await page.getByRole("banner").waitFor();
      await page.clock.runFor(10 * 60_000);
      expect(await isLocked(page)).toBe(false);
      expect(await lockScreen(page).count()).toBe(0);
      await page.keyboard.press("Control+L");
      await lockScreen(page).waitFor();
      await unlock(page, PASSWORD);
      // And the header's button.
      await page.getByRole("button", { name: "قفل کردن برنامه" }).click();
      await lockScreen(page).waitFor();
    } finally {
      await context.close();
    }
  });

  it.each([
    ["0", 0],
    ["missing", undefined],
  ])("an idle time %s means 5 minutes; movement keeps it unlocked", async (_label, minutes) => {
    const shell = await host({ password: PASSWORD, lockTimeoutMinutes: minutes });
    const { page, context } = await openLockPage(browser, shell, "/dashboard", { clock: true });
    try {
      await unlock(page, PASSWORD);
      // Ten minutes of continuous movement.
      for (let step = 0; step < 40; step += 1) {
        await page.mouse.move(300 + (step % 2) * 40, 300 + step);
        await page.clock.runFor(15_000);
      }
      expect(await isLocked(page)).toBe(false);
      // Then nothing after one last move: still unlocked just before five minutes, locked
      // within a second after.
      await page.mouse.move(500, 500);
      await page.clock.runFor(5 * 60_000 - 2_000);
      expect(await isLocked(page)).toBe(false);
      await page.clock.runFor(3_000);
      await eventually(() => isLocked(page)).toBe(true);
      await lockScreen(page).waitFor();
    } finally {
      await context.close();
    }
  });

  it("resets a forgotten password through the recovery question, with a hash Node's PBKDF2 verifies", async () => {
    const shell = await host({ password: PASSWORD, question: "نام اولین معلم شما چه بود؟", answer: "خانم کریمی 1365" });
    const { page, context } = await openLockPage(browser, shell, "/dashboard");
    try {
      await lockScreen(page).waitFor();
      await shoot(page, "lock-password.png");
      await lockScreen(page).getByRole("button", { name: "رمز عبور را فراموش کرده‌اید؟" }).click();
      expect(await lockScreen(page).getAttribute("data-mode")).toBe("question");
      expect(await page.getByTestId("lock-question").innerText()).toBe("نام اولین معلم شما چه بود؟");
      const answer = lockScreen(page).getByLabel("پاسخ");
      await eventually(() => focusInLockScreen(page)).toBe(true);
      expect(await answer.getAttribute("autocomplete")).toBe("off");

      await answer.fill("خانم رضایی");
      await answer.press("Enter");
      await eventually(() => page.getByTestId("lock-error").innerText()).toBe("پاسخ سوال امنیتی نادرست است.");
      await eventually(() => storedSecurity(shell).failedAttempts).toBe(1);
      await shoot(page, "lock-question.png");
      // Back and forth clears the error line.
      await lockScreen(page).getByRole("button", { name: "بازگشت" }).click();
      expect(await page.getByTestId("lock-error").count()).toBe(0);
      await lockScreen(page).getByRole("button", { name: "رمز عبور را فراموش کرده‌اید؟" }).click();

      // Arabic letters, Persian digits and extra spaces: the same answer.
      await answer.fill("  خانم  كريمي ۱۳۶۵ ");
      await answer.press("Enter");
      await eventually(() => lockScreen(page).getAttribute("data-mode")).toBe("reset");
      expect(await isLocked(page)).toBe(true);
      await eventually(() => storedSecurity(shell).failedAttempts).toBe(0);
      await shoot(page, "lock-reset.png");

      const next = lockScreen(page).getByLabel("رمز عبور جدید", { exact: true });
      const repeat = lockScreen(page).getByLabel("تکرار رمز عبور جدید");
      const save = lockScreen(page).getByRole("button", { name: "ذخیره و باز کردن قفل" });
      expect(await save.isDisabled()).toBe(true);
      for (const [typed, repeated, message] of [
        ["new-pass", "new-pas", "تکرار رمز عبور مطابقت ندارد"],
        ["abc", "abc", "رمز عبور باید حداقل 4 کاراکتر باشد"],
        ["x".repeat(65), "x".repeat(65), "رمز عبور نباید بیشتر از 64 کاراکتر باشد"],
      ]) {
        await next.fill(typed!);
        await repeat.fill(repeated!);
        await save.click();
        await eventually(() => page.getByTestId("lock-error").innerText()).toBe(message);
      }
      expect(
        nodeVerifies(PASSWORD, storedSecurity(shell).passwordHash as string, storedSecurity(shell).passwordSalt as string, 200_000),
      ).toBe(true);

      await next.fill("رمز-تازه۱۲");
      await repeat.fill("رمز-تازه۱۲");
      await save.click();
      await lockScreen(page).waitFor({ state: "detached" });
      const stored = storedSecurity(shell);
      expect(stored.passwordIterations).toBe(200_000);
      expect(Buffer.from(stored.passwordSalt as string, "base64")).toHaveLength(16);
      // Made by the browser's Web Crypto, checked by Node's own PBKDF2.
      expect(nodeVerifies("رمز-تازه۱۲", stored.passwordHash as string, stored.passwordSalt as string, 200_000)).toBe(true);
      expect(stored.recoveryQuestion).toBe("نام اولین معلم شما چه بود؟");

      await page.keyboard.press("Control+l");
      await typePassword(page, PASSWORD);
      await eventually(() => page.getByTestId("lock-error").innerText()).toBe("رمز عبور نادرست است. دوباره تلاش کنید.");
      await unlock(page, "رمز-تازه۱۲");
    } finally {
      await context.close();
    }
  });

  it("takes settings that cannot be read for no lock: the wizard opens, the file is kept aside", async () => {
    const shell = await host(null);
    const file = join(shell.host.appDir, "user-settings.json");
    const broken = '{ "companyName": "فروشگاه نمونه", "security": { "lockEnabled": true, ';
    writeFileSync(file, broken);
    const { page, context } = await openLockPage(browser, shell, "/");
    try {
      await page.waitForURL("**/onboarding", { timeout: 60_000 });
      await page.getByTestId("settings-set-aside").waitFor();
      expect(await lockScreen(page).count()).toBe(0);
      expect(await isLocked(page)).toBe(false);
      const { readdirSync, readFileSync } = await import("node:fs");
      const aside = readdirSync(shell.host.appDir).filter((name) => name.startsWith("user-settings-damaged-"));
      expect(aside.map((name) => readFileSync(join(shell.host.appDir, name), "utf8"))).toEqual([broken]);
    } finally {
      await context.close();
    }
  });

  it("opens without a lock when the settings hold none, and the header's button then only says where to set one", async () => {
    const shell = await host(null);
    const { page, context, errors } = await openLockPage(browser, shell, "/dashboard");
    try {
      await page.getByRole("banner").waitFor();
      expect(await isLocked(page)).toBe(false);
      const button = page.getByRole("button", { name: "قفل کردن برنامه" });
      await button.hover();
      await eventually(() => page.getByRole("tooltip").innerText()).toMatch(/^قفل کردن برنامه \(\s*Ctrl\s*\+\s*L\s*\)$/);
      await button.click();
      const warning = toast(page, "ابتدا در تنظیمات، رمز عبور تعیین کنید");
      await warning.waitFor();
      expect(await warning.innerText()).toContain("تنظیمات ← تب قفل صفحه");
      await page.keyboard.press("Control+l");
      expect(await lockScreen(page).count()).toBe(0);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("ends the program with exit code 0 from the lock screen", async () => {
    const shell = await host({ password: PASSWORD });
    const { page, context } = await openLockPage(browser, shell, "/dashboard");
    try {
      await lockScreen(page).waitFor();
      const exited = new Promise<number | null>((resolve) => shell.host.process.once("exit", (code) => resolve(code)));
      await lockScreen(page).getByRole("button", { name: "خروج از برنامه" }).click();
      expect(await exited).toBe(0);
    } finally {
      await context.close();
    }
  });

  it("derives in Chromium the key Node derives, and notes the time of one derivation", async () => {
    const shell = await host(null);
    const { page, context } = await openLockPage(browser, shell, "/dashboard");
    try {
      await page.getByRole("banner").waitFor();
      const salt = Buffer.alloc(16, 42).toString("base64");
      const { ms, key } = await page.evaluate(async (saltText) => {
        const bytes = Uint8Array.from(atob(saltText), (c) => c.charCodeAt(0));
        const material = await crypto.subtle.importKey("raw", new TextEncoder().encode("رمز Desk-۱۲"), "PBKDF2", false, ["deriveBits"]);
        const started = performance.now();
        const bits = await crypto.subtle.deriveBits({ name: "PBKDF2", hash: "SHA-256", salt: bytes, iterations: 200_000 }, material, 256);
        const ms = Math.round(performance.now() - started);
        return { ms, key: btoa(String.fromCharCode(...new Uint8Array(bits))) };
      }, salt);
      expect(nodeVerifies("رمز Desk-۱۲", key, salt, 200_000)).toBe(true);
      console.log(`PBKDF2-SHA-256, 200,000 rounds, in Chromium: ${ms}ms`);
    } finally {
      await context.close();
    }
  });

  it.each([
    ["light", "light"],
    ["dark", "dark"],
  ])("looks right in the %s theme", async (_name, theme) => {
    const shell = await host({ password: PASSWORD, question: "شهر مورد علاقه شما برای سفر چیست؟", answer: "شیراز", failedAttempts: 3 });
    const { page, context } = await openLockPage(browser, shell, "/dashboard", { theme });
    try {
      await lockScreen(page).waitFor();
      await page.getByTestId("lock-warning").waitFor();
      await typePassword(page, "wrong");
      await page.getByTestId("lock-error").waitFor();
      await shoot(page, `lock-password-${theme}.png`);
      await lockScreen(page).getByRole("button", { name: "رمز عبور را فراموش کرده‌اید؟" }).click();
      await shoot(page, `lock-question-${theme}.png`);
      await lockScreen(page).getByLabel("پاسخ").fill("شیراز");
      await lockScreen(page).getByLabel("پاسخ").press("Enter");
      await eventually(() => lockScreen(page).getAttribute("data-mode")).toBe("reset");
      await shoot(page, `lock-reset-${theme}.png`);
      // Nothing of the card is cut off at the smallest window.
      const box = await lockScreen(page).locator("> div").last().boundingBox();
      expect(box!.y).toBeGreaterThanOrEqual(0);
      expect(box!.y + box!.height).toBeLessThanOrEqual(800);
    } finally {
      await context.close();
    }
  });
});

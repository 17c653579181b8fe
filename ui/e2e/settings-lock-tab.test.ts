// The settings screen's lock tab in Chromium against a headless host: setting, changing and
// removing the password, the switch, the idle time and the recovery question, each asking the
// current password where it weakens the lock; a wrong one changes nothing.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Locator, Page } from "playwright-core";
import { launchBrowser } from "../testing/browser";
import {
  eventually,
  isLocked,
  lockScreen,
  nodeVerifies,
  openLockPage,
  shoot,
  startLockHost,
  storedSecurity,
  toast,
  unlock,
} from "./support/lock";
import type { ShellHost } from "./support/shell";

const PASSWORD = "Shop-2026";

async function openLockTab(page: Page): Promise<void> {
  await page.getByRole("tab", { name: "قفل صفحه" }).click();
  await page.locator("[data-lock-settings-tab]").waitFor();
}

const tab = (page: Page) => page.locator("[data-lock-settings-tab]");
const field = (page: Page, label: string) => tab(page).getByLabel(label, { exact: true });
const dialog = (page: Page) => page.getByRole("dialog");

async function expectToast(page: Page, title: string): Promise<void> {
  await toast(page, title).first().waitFor();
}

/** Waits until the button's check has ended: a toast of the same text from an earlier step may
 * still show while a slow key derivation runs, and the dialog clears its field when it ends. */
function checkEnded(button: Locator) {
  return eventually(() => button.getAttribute("aria-busy")).toBeNull();
}

describe("the lock tab of the settings screen", () => {
  let browser: Browser;
  const hosts: ShellHost[] = [];
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    for (const started of hosts) await started.stop();
  });

  it("sets a password with its checks, which switches the lock on; the lock then locks", async () => {
    const shell = await startLockHost(null);
    hosts.push(shell);
    const { page, context, errors } = await openLockPage(browser, shell, "/dashboard/settings");
    try {
      await openLockTab(page);
      expect(await page.getByTestId("lock-status").innerText()).toBe("غیرفعال");
      expect(await tab(page).getByRole("button", { name: "قفل کردن", exact: true }).isDisabled()).toBe(true);
      expect(await field(page, "رمز عبور فعلی").count()).toBe(0);
      expect(await tab(page).getByText("رمز عبور باید حداقل ۴ کاراکتر باشد").count()).toBe(1);

      // The switch without a password only explains.
      await tab(page).getByRole("switch").click();
      await expectToast(page, "ابتدا یک رمز عبور تعیین کنید");
      expect(await tab(page).getByRole("switch").getAttribute("aria-checked")).toBe("false");
      expect(storedSecurity(shell)).toBeUndefined();

      const save = tab(page).getByRole("button", { name: "ذخیره رمز عبور" });
      expect(await save.isDisabled()).toBe(true);
      for (const [next, repeat, message] of [
        ["abc", "abc", "رمز عبور باید حداقل ۴ کاراکتر باشد"],
        ["abcd", "abce", "تکرار رمز عبور مطابقت ندارد"],
        ["y".repeat(65), "y".repeat(65), "رمز عبور نباید بیشتر از 64 کاراکتر باشد"],
      ]) {
        await field(page, "رمز عبور جدید").fill(next!);
        await field(page, "تکرار رمز عبور جدید").fill(repeat!);
        await save.click();
        await expectToast(page, message!);
      }
      expect(storedSecurity(shell)?.passwordHash ?? "").toBe("");

      // The toggle shows what is typed.
      expect(await field(page, "رمز عبور جدید").getAttribute("type")).toBe("password");
      await tab(page).getByRole("button", { name: "نمایش" }).click();
      expect(await field(page, "رمز عبور جدید").getAttribute("type")).toBe("text");
      await tab(page).getByRole("button", { name: "پنهان کردن" }).click();

      await field(page, "رمز عبور جدید").fill(PASSWORD);
      await field(page, "تکرار رمز عبور جدید").fill(PASSWORD);
      await save.click();
      await expectToast(page, "رمز عبور ذخیره شد");
      const stored = storedSecurity(shell);
      expect(stored.lockEnabled).toBe(true);
      expect(nodeVerifies(PASSWORD, stored.passwordHash as string, stored.passwordSalt as string, 200_000)).toBe(true);
      await eventually(() => page.getByTestId("lock-status").innerText()).toBe("فعال");
      expect(await field(page, "رمز عبور جدید").inputValue()).toBe("");
      expect(await tab(page).getByRole("switch").getAttribute("aria-checked")).toBe("true");
      await shoot(page, "lock-tab-light.png");

      await tab(page).getByRole("button", { name: "قفل کردن", exact: true }).click();
      await lockScreen(page).waitFor();
      await unlock(page, PASSWORD);
      // The tab is where it was.
      expect(await tab(page).isVisible()).toBe(true);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("asks the current password to switch off, change, set the question and remove; a wrong one changes nothing", async () => {
    const shell = await startLockHost({ password: PASSWORD, lockEnabled: true, lockTimeoutMinutes: 5 });
    hosts.push(shell);
    const { page, context } = await openLockPage(browser, shell, "/dashboard/settings", { theme: "dark" });
    try {
      await unlock(page, PASSWORD);
      await openLockTab(page);
      const before = storedSecurity(shell);

      // Switching off.
      await tab(page).getByRole("switch").click();
      await dialog(page).waitFor();
      expect(await dialog(page).getByRole("heading").innerText()).toBe("غیرفعال کردن قفل");
      await dialog(page).getByLabel("رمز عبور فعلی").fill("wrong-one");
      await dialog(page).getByRole("button", { name: "غیرفعال کردن" }).click();
      await expectToast(page, "رمز عبور فعلی نادرست است");
      await checkEnded(dialog(page).locator("button[type=submit]"));
      expect(storedSecurity(shell)).toEqual(before);
      await dialog(page).getByLabel("رمز عبور فعلی").fill(PASSWORD);
      await dialog(page).getByRole("button", { name: "غیرفعال کردن" }).click();
      await expectToast(page, "قفل برنامه غیرفعال شد");
      await dialog(page).waitFor({ state: "detached" });
      await eventually(() => storedSecurity(shell).lockEnabled).toBe(false);
      expect(await tab(page).getByRole("combobox", { name: "قفل خودکار پس از عدم فعالیت" }).isDisabled()).toBe(true);
      // Switching on needs no password.
      await tab(page).getByRole("switch").click();
      await expectToast(page, "قفل برنامه فعال شد");
      await eventually(() => storedSecurity(shell).lockEnabled).toBe(true);

      // The idle time.
      await tab(page).getByRole("combobox", { name: "قفل خودکار پس از عدم فعالیت" }).click();
      expect(await page.getByRole("option").allInnerTexts()).toEqual(["۱ دقیقه", "۳ دقیقه", "۵ دقیقه", "۱۰ دقیقه", "۱۵ دقیقه", "۳۰ دقیقه"]);
      await page.getByRole("option", { name: "۱۵ دقیقه" }).click();
      await expectToast(page, "قفل خودکار روی ۱۵ دقیقه تنظیم شد");
      await eventually(() => storedSecurity(shell).lockTimeoutMinutes).toBe(15);

      // The recovery question: a preset, then the password.
      const question = tab(page).getByRole("combobox", { name: "سوال امنیتی" });
      await question.click();
      expect(await page.getByRole("option").allInnerTexts()).toEqual([
        "نام اولین مدرسه شما چه بود؟",
        "نام اولین حیوان خانگی شما چه بود؟",
        "شهر مورد علاقه شما برای سفر چیست؟",
        "نام اولین معلم شما چه بود؟",
        "نام بهترین دوست دوران کودکی شما چه بود؟",
        "سوال دلخواه",
      ]);
      await page.getByRole("option", { name: "سوال دلخواه" }).click();
      await field(page, "متن سوال دلخواه").fill("  نام اولین مدرسه شما چه بود؟  ");
      await field(page, "پاسخ").fill("البرز");
      await tab(page).getByRole("button", { name: "ذخیره سوال امنیتی" }).click();
      await dialog(page).getByLabel("رمز عبور فعلی").fill("nope");
      await dialog(page).getByRole("button", { name: "ذخیره سوال امنیتی" }).click();
      await expectToast(page, "رمز عبور فعلی نادرست است");
      await checkEnded(dialog(page).locator("button[type=submit]"));
      expect(storedSecurity(shell).recoveryAnswerHash ?? "").toBe("");
      await dialog(page).getByLabel("رمز عبور فعلی").fill(PASSWORD);
      await dialog(page).getByRole("button", { name: "ذخیره سوال امنیتی" }).click();
      await expectToast(page, "سوال امنیتی ذخیره شد");
      await eventually(() => storedSecurity(shell).recoveryQuestion).toBe("نام اولین مدرسه شما چه بود؟");
      expect(
        nodeVerifies(
          "البرز",
          storedSecurity(shell).recoveryAnswerHash as string,
          storedSecurity(shell).recoveryAnswerSalt as string,
          200_000,
        ),
      ).toBe(true);
      // A custom question equal to a preset shows as that preset.
      await eventually(() => question.innerText()).toBe("نام اولین مدرسه شما چه بود؟");
      expect(await field(page, "متن سوال دلخواه").count()).toBe(0);
      expect(await field(page, "پاسخ").inputValue()).toBe("");
      expect(await tab(page).getByText("تنظیم شده").count()).toBe(1);
      await shoot(page, "lock-tab-dark.png");

      // Changing the password: a wrong current one, then the right one.
      const change = tab(page).getByRole("button", { name: "تغییر رمز عبور" });
      await field(page, "رمز عبور جدید").fill("Next-2027");
      await field(page, "تکرار رمز عبور جدید").fill("Next-2027");
      await change.click();
      await expectToast(page, "رمز عبور فعلی را وارد کنید");
      await field(page, "رمز عبور فعلی").fill("Shop-2025");
      await change.click();
      await expectToast(page, "رمز عبور فعلی نادرست است");
      await checkEnded(change);
      expect(
        nodeVerifies(PASSWORD, storedSecurity(shell).passwordHash as string, storedSecurity(shell).passwordSalt as string, 200_000),
      ).toBe(true);
      await field(page, "رمز عبور فعلی").fill(PASSWORD);
      await change.click();
      await expectToast(page, "رمز عبور تغییر کرد");
      await eventually(() =>
        nodeVerifies("Next-2027", storedSecurity(shell).passwordHash as string, storedSecurity(shell).passwordSalt as string, 200_000),
      ).toBe(true);
      expect(storedSecurity(shell).recoveryQuestion).toBe("نام اولین مدرسه شما چه بود؟");

      // Removing: a wrong password, then the right one.
      await tab(page).getByRole("button", { name: "حذف رمز عبور" }).click();
      expect(await dialog(page).getByRole("heading").innerText()).toBe("حذف رمز عبور");
      const confirm = dialog(page).getByRole("button", { name: "حذف رمز عبور" });
      expect(await confirm.isDisabled()).toBe(true);
      // Locked over an open dialog: the lock screen still takes the pointer and the keys, and
      // the dialog is there again, with the focus, after unlocking.
      await dialog(page).getByLabel("رمز عبور فعلی").fill("half-typed");
      await dialog(page).getByLabel("رمز عبور فعلی").press("Control+l");
      await lockScreen(page).waitFor();
      expect(await page.getByRole("dialog", { name: "حذف رمز عبور" }).count()).toBe(0);
      await lockScreen(page).getByLabel("رمز عبور", { exact: true }).click();
      await unlock(page, "Next-2027");
      expect(await dialog(page).getByLabel("رمز عبور فعلی").inputValue()).toBe("half-typed");
      await eventually(() => page.evaluate(() => (document.activeElement as HTMLInputElement | null)?.value)).toBe("half-typed");
      await dialog(page).getByLabel("رمز عبور فعلی").fill(PASSWORD);
      await confirm.click();
      await expectToast(page, "رمز عبور نادرست است");
      await checkEnded(confirm);
      expect(storedSecurity(shell).passwordHash).not.toBe("");
      await dialog(page).getByLabel("رمز عبور فعلی").fill("Next-2027");
      await confirm.click();
      await expectToast(page, "رمز عبور و سوال امنیتی حذف شد");
      await eventually(() => storedSecurity(shell).passwordHash).toBe("");
      expect(storedSecurity(shell)).toMatchObject({ lockEnabled: false, recoveryQuestion: "", recoveryAnswerHash: "", failedAttempts: 0 });
      await eventually(() => page.getByTestId("lock-status").innerText()).toBe("غیرفعال");
      expect(await question.innerText()).toBe("یک سوال انتخاب کنید");
      expect(await isLocked(page)).toBe(false);
      await page.keyboard.press("Control+l");
      expect(await lockScreen(page).count()).toBe(0);
    } finally {
      await context.close();
    }
  });
});

// The settings screen as a shop owner meets it: the bank checks and their warning, the saves
// that write only what the screen edits, the images that are replaced only once saved, the
// numbering preview, the print tab's change counter and the drawn signature, over a headless
// host whose settings file is read back from disk.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { animationsEnded, launchBrowser } from "../testing/browser";
import {
  eventually,
  openSettingsPage,
  openTab,
  PNG_1X1,
  type SettingsHost,
  type SettingsPage,
  SHOT_DIR,
  saveButton,
  startSettingsHost,
  toast,
} from "./support/settings";

const CARD_OK = "6037991899999993";
const IBAN_OK = "IR270170000000100324200001";
// No password: the lock stays off, so the page opens; the save must still leave it as stored.
const SECURITY = { lockEnabled: false, lockTimeoutMinutes: 10, recoveryQuestion: "نام اولین معلم شما چه بود؟" };
const AUTO_BACKUP = { enabled: true, intervalMinutes: 60, lastRun: "2026-01-01T00:00:00Z", lastStatus: "success", path: "/tmp/backups" };

const account = (id: string, change: Record<string, unknown> = {}) => ({
  id,
  bankName: "بانک ملت",
  owner: "علی رضایی",
  card: CARD_OK,
  account: "123",
  iban: IBAN_OK,
  ...change,
});

describe("the settings screen", () => {
  let browser: Browser;
  let host: SettingsHost | null = null;
  let open: SettingsPage | null = null;
  let picked: string;

  beforeAll(async () => {
    browser = await launchBrowser();
    picked = mkdtempSync(join(tmpdir(), "vorna-settings-pick-"));
    writeFileSync(join(picked, "new-logo.png"), PNG_1X1);
    writeFileSync(join(picked, "newer-logo.png"), PNG_1X1);
  });
  afterAll(async () => {
    await browser?.close();
    rmSync(picked, { recursive: true, force: true });
  });
  afterEach(async () => {
    await open?.context.close();
    open = null;
    await host?.stop();
    host = null;
  });

  async function start(settings: Record<string, unknown>, options: Parameters<typeof startSettingsHost>[1] = {}): Promise<Page> {
    // The business's own account would fail the card check that every save runs.
    host = await startSettingsHost({ bankDetails: [account("1700000000000")], ...settings }, options);
    open = await openSettingsPage(browser, host.host);
    return open.page;
  }

  it("two accounts, one with a 17-digit card and no owner: the card line twice, the owner line once, nothing stored", async () => {
    const accounts = [account("1", { card: "60379918999999930", owner: "" }), account("2", { bankName: "بانک ملی" })];
    const page = await start({ bankDetails: accounts, defaultBankId: "1" });
    const before = host!.stored();
    await openTab(page, "بانکی");
    // The field takes at most 16 characters when typed; the stored 17 are shown as stored.
    await page.getByLabel("نام بانک").nth(1).fill("بانک صادرات");
    await saveButton(page).click();
    const warning = toast(page, "لطفاً موارد زیر را بررسی کنید:");
    await warning.waitFor();
    const lines = (await warning.innerText()).split("\n").filter((l) => l.startsWith("•"));
    expect(lines).toEqual([
      '• شماره کارت "بانک ملت" معتبر نیست',
      '• شماره کارت "بانک ملت" معتبر نیست',
      '• نام صاحب حساب برای "بانک ملت" وارد نشده است',
    ]);
    // The business tab's save runs the same checks: the accounts are never stored from there either.
    await openTab(page, "کسب و کار");
    await saveButton(page).click();
    await eventually(() => toast(page, "لطفاً موارد زیر را بررسی کنید:").count()).toBeGreaterThan(0);
    expect(host!.stored()).toEqual(before);
    // The refusal opens the bank tab at the account to mend, in view and with the focus in it.
    await eventually(() => page.getByRole("tab", { name: "بانکی" }).getAttribute("aria-selected")).toBe("true");
    const refused = page.locator('[data-bank-account="1"]');
    await eventually(() => refused.evaluate((box) => box.contains(document.activeElement))).toBe(true);
    expect(
      await refused.evaluate((box) => {
        const r = box.getBoundingClientRect();
        return r.bottom > 0 && r.top < window.innerHeight;
      }),
    ).toBe(true);
    expect(open!.errors).toEqual([]);
  });

  it.each([
    ["a card failing the Luhn sum", { card: "6037991899999994" }, 'شماره کارت "بانک ملت" معتبر نیست'],
    ["zeros in places 2 to 11", { card: "6000000000012341" }, 'شماره کارت "بانک ملت" معتبر نیست'],
    ["an altered IBAN", { iban: "IR270170000000100324200002" }, 'شماره شبا "بانک ملت" معتبر نیست'],
    ["no bank name", { bankName: "" }, "نام بانک برای شماره 1 وارد نشده است"],
    ["Persian digits and spaces in a sound card and IBAN", { card: "۶۰۳۷ ۹۹۱۸ ۹۹۹۹ ۹۹۹۳", iban: "ir۲۷ ۰۱۷۰ ۰۰۰۰ ۰۰۱۰ ۰۳۲۴ ۲۰۰۰ ۰۱" }, null],
  ])("bank check: %s", async (_name, change, line) => {
    const page = await start({ bankDetails: [account("1", change)], defaultBankId: "1" });
    await openTab(page, "بانکی");
    await saveButton(page).click();
    if (line) {
      const warning = toast(page, "لطفاً موارد زیر را بررسی کنید:");
      await warning.waitFor();
      expect(await warning.innerText()).toContain(`• ${line}`);
    } else {
      await toast(page, "اطلاعات بانکی با موفقیت ذخیره شد").waitFor();
    }
  });

  it("deleting the default account and saving empties the default; the lock, the backup and the payroll rates stay as stored", async () => {
    const page = await start({
      bankDetails: [account("1"), account("2", { bankName: "بانک ملی" })],
      defaultBankId: "1",
      security: SECURITY,
      autoBackup: AUTO_BACKUP,
      payrollRates: { insurance: 7 },
    });
    await openTab(page, "بانکی");
    const first = page.locator('[data-bank-account="1"]');
    await first.getByRole("button", { name: "حذف حساب" }).click();
    await toast(page, "حساب بانکی حذف شد").waitFor();
    await expect.poll(() => first.count()).toBe(0);
    // Another screen changes the backup while this one is open: the save must not undo it.
    const later = { ...host!.stored(), autoBackup: { ...AUTO_BACKUP, lastRun: "2026-02-02T00:00:00Z" } };
    writeFileSync(join(host!.appDir, "user-settings.json"), JSON.stringify(later));
    await saveButton(page).click();
    await toast(page, "اطلاعات بانکی با موفقیت ذخیره شد").waitFor();
    await eventually(() => host!.stored().defaultBankId).toBe("");
    const stored = host!.stored();
    expect((stored.bankDetails as { id: string }[]).map((a) => a.id)).toEqual(["2"]);
    expect(stored.security).toEqual(SECURITY);
    expect(stored.payrollRates).toEqual({ insurance: 7 });
    expect(stored.autoBackup).toEqual(AUTO_BACKUP);
  });

  it("a replaced logo left unsaved keeps the old file and path; saved, the old file is gone", async () => {
    const uploads = { "old-logo.png": PNG_1X1 };
    const args = ["--dialog-answer", join(picked, "new-logo.png"), "--dialog-answer", join(picked, "newer-logo.png")];
    const page = await start({ logoPath: "uploads/old-logo.png" }, { uploads, args });
    const field = page.getByRole("group", { name: "لوگوی کسب و کار" });
    await field.getByRole("button", { name: "تغییر" }).click();
    // Chosen, not yet copied: the preview with its two buttons.
    await field.getByRole("button", { name: "انصراف" }).waitFor();
    await field.getByRole("button", { name: "ذخیره لوگوی کسب و کار" }).click();
    await toast(page, "فایل با موفقیت ذخیره شد").waitFor();
    await eventually(() => field.innerText()).toMatch(/new-logo_\d+_[a-z0-9]{6}\.png/);
    // Leave without "ذخیره تنظیمات".
    await page.goto(`${host!.host.url}/dashboard`);
    expect(host!.stored().logoPath).toBe("uploads/old-logo.png");
    expect(host!.uploadExists("uploads/old-logo.png")).toBe(true);

    await page.goto(`${host!.host.url}/dashboard/settings`);
    await page.getByRole("heading", { name: "تنظیمات", exact: true }).waitFor();
    await field.getByRole("button", { name: "تغییر" }).click();
    await field.getByRole("button", { name: "ذخیره لوگوی کسب و کار" }).click();
    await eventually(() => field.innerText()).toMatch(/newer-logo_/);
    await saveButton(page).click();
    await toast(page, "تنظیمات کسب و کار با موفقیت ذخیره شد").waitFor();
    await eventually(() => host!.stored().logoPath).toMatch(/^uploads\/newer-logo_\d+_[a-z0-9]{6}\.png$/);
    await eventually(() => host!.uploadExists("uploads/old-logo.png")).toBe(false);
    expect(host!.uploadExists(String(host!.stored().logoPath))).toBe(true);
    expect(open!.errors).toEqual([]);
  });

  it("numbering: the notes follow the sequence switch, the preview follows the start, and 0, -5 or abc is refused with a message and nothing stored", async () => {
    const page = await start({ invoiceNumbering: 120, invoiceNumberPrefix: "INV-", useInvoiceSequence: true });
    const preview = page.locator("[data-next-number-value]");
    await eventually(() => preview.innerText()).toBe("INV-۰۰۱۲۰");
    const startField = page.getByLabel("شماره شروع");
    await startField.fill("7");
    await eventually(() => preview.innerText()).toBe("INV-۰۰۰۰۷");
    await page.getByText("شماره‌ها از شمارنده ذخیره‌شده ادامه می‌یابند").waitFor();
    await page.getByRole("switch", { name: "دنباله خودکار شماره فاکتور" }).click();
    await page.getByText("شماره بعدی از بزرگ‌ترین فاکتور موجود ادامه می‌یابد").waitFor();
    expect(await startField.isDisabled()).toBe(true);
    await page.getByRole("switch", { name: "دنباله خودکار شماره فاکتور" }).click();
    const before = host!.stored();
    for (const typed of ["0", "-5", "abc"]) {
      await startField.fill(typed);
      await page.getByRole("alert").filter({ hasText: "شماره شروع باید عددی صحیح و بزرگ‌تر از صفر باشد" }).waitFor();
      expect(await startField.getAttribute("aria-invalid")).toBe("true");
      // The preview keeps the last start that was taken.
      expect(await preview.innerText()).toBe("INV-۰۰۰۰۷");
      await startField.blur();
      expect(await startField.inputValue()).toBe(typed);
      await saveButton(page).click();
      await toast(page, "شماره شروع باید عددی صحیح و بزرگ‌تر از صفر باشد").first().waitFor();
      expect(host!.stored()).toEqual(before);
    }
    await startField.fill("۹");
    await eventually(() => preview.innerText()).toBe("INV-۰۰۰۰۹");
    expect(await startField.getAttribute("aria-invalid")).toBe("false");
    await saveButton(page).click();
    await eventually(() => host!.stored().invoiceNumbering).toBe(9);
  });

  it("the business name: empty is refused and nothing written, one character is saved", async () => {
    const page = await start({});
    const before = host!.stored();
    const name = page.getByLabel("نام کسب و کار");
    await name.fill("");
    await page.getByText("نام کسب و کار الزامی است").first().waitFor();
    await saveButton(page).click();
    await toast(page, "نام کسب و کار الزامی است").waitFor();
    expect(host!.stored()).toEqual(before);
    await name.fill("ب");
    await page.getByText("نام کسب و کار باید حداقل ۲ کاراکتر باشد").waitFor();
    await saveButton(page).click();
    await eventually(() => host!.stored().companyName).toBe("ب");
  });

  it("print tab: 80 → 84 → 80 counts nothing, the text 80 equals 80, no signature means a disabled switch and no slider", async () => {
    const page = await start(
      {
        logoPath: "uploads/logo.png",
        globalDisplayOptions: { showLogo: true, logoSize: "80", showSignature: true, signatureSize: "30", showWatermark: false },
      },
      { uploads: { "logo.png": PNG_1X1 } },
    );
    await openTab(page, "تنظیمات چاپ");
    const head = page.locator("[data-display-changes]");
    await eventually(() => head.innerText()).toBe("همه چیز ذخیره شده است");
    const signature = page.locator('[data-display-entry="showSignature"]');
    expect(await signature.getByRole("switch").isDisabled()).toBe(true);
    await signature.getByText("امضا را در تب کسب‌وکار بارگذاری کنید").waitFor();
    expect(await page.locator('[data-display-slider="signatureSize"]').count()).toBe(0);
    const logoSlider = page.locator('[data-display-slider="logoSize"]');
    await eventually(() => logoSlider.locator("[data-size-value]").innerText()).toBe("۸۰ px");
    await logoSlider.getByRole("slider").focus();
    await page.keyboard.press("ArrowUp");
    await eventually(() => logoSlider.locator("[data-size-value]").innerText()).toBe("۸۴ px");
    await eventually(() => head.innerText()).toBe("۱ تغییر ذخیره نشده");
    await page.keyboard.press("ArrowDown");
    await eventually(() => head.innerText()).toBe("همه چیز ذخیره شده است");
    expect(await page.getByRole("button", { name: "بازگردانی" }).isDisabled()).toBe(true);
    // A change, reverted.
    await page.keyboard.press("ArrowUp");
    await page.getByRole("button", { name: "بازگردانی" }).click();
    await toast(page, "تغییرات ذخیره‌نشده کنار گذاشته شد").waitFor();
    await eventually(() => head.innerText()).toBe("همه چیز ذخیره شده است");
    // A change, saved.
    await page.locator('[data-display-entry="showWatermark"]').getByRole("switch").click();
    await eventually(() => head.innerText()).toBe("۱ تغییر ذخیره نشده");
    await saveButton(page).click();
    await toast(page, "تنظیمات نمایش با موفقیت ذخیره شد").waitFor();
    await eventually(() => (host!.stored().globalDisplayOptions as Record<string, unknown>).showWatermark).toBe(true);
    await eventually(() => head.innerText()).toBe("همه چیز ذخیره شده است");
  });

  it("a drawn signature is stored trimmed as a PNG; an empty pad is refused", async () => {
    const page = await start({});
    const pad = page.locator("[data-signature-pad]");
    await pad.scrollIntoViewIfNeeded();
    await page.getByRole("button", { name: "ذخیره امضا" }).click();
    await toast(page, "لطفا ابتدا امضا را بکشید").waitFor();
    const box = (await pad.boundingBox())!;
    await page.mouse.move(box.x + 100, box.y + 50);
    await page.mouse.down();
    for (let i = 1; i <= 20; i++) await page.mouse.move(box.x + 100 + i * 4, box.y + 50 + (i % 5) * 6);
    await page.mouse.up();
    await page.getByRole("button", { name: "ذخیره امضا" }).click();
    await toast(page, "امضا با موفقیت ذخیره شد").waitFor();
    await page.locator("[data-stored-signature]").waitFor();
    await saveButton(page).click();
    await eventually(() => host!.stored().signaturePath).toMatch(/^uploads\/signature_\d+_[a-z0-9]{6}\.png$/);
    const png = readFileSync(join(host!.appDir, String(host!.stored().signaturePath)));
    expect(png.subarray(1, 4).toString()).toBe("PNG");
    const width = png.readUInt32BE(16);
    const height = png.readUInt32BE(20);
    // The stroke spans about 80 x 24 pixels of the 300 x 150 pad.
    expect(width).toBeGreaterThan(60);
    expect(width).toBeLessThan(120);
    expect(height).toBeGreaterThan(10);
    expect(height).toBeLessThan(60);
  });
  it.each(["light", "dark"])("screenshots in the %s theme: each tab and the bank warning", async (theme) => {
    host = await startSettingsHost(
      {
        phone: "09121234567",
        website: "vorna.ir",
        instagram: "@vorna",
        address: "تهران، خیابان انقلاب، پلاک ۱۲",
        logoPath: "uploads/logo.png",
        bankDetails: [account("1"), account("2", { bankName: "بانک ملی", card: "60379918999999930", owner: "" })],
        defaultBankId: "1",
      },
      { uploads: { "logo.png": PNG_1X1 } },
    );
    open = await openSettingsPage(browser, host.host, { theme, viewport: { width: 1200, height: 800 } });
    const { page } = open;
    mkdirSync(SHOT_DIR, { recursive: true });
    const shot = (name: string) => page.screenshot({ path: join(SHOT_DIR, `${name}-${theme}.png`) });
    await page.locator("[data-next-number-value]").waitFor();
    await shot("business-top");
    await page.locator("[data-numbering]").scrollIntoViewIfNeeded();
    await shot("business-numbering");
    await openTab(page, "بانکی");
    await shot("bank");
    await saveButton(page).click();
    await page.locator('[data-sonner-toast][data-mounted="true"]').filter({ hasText: "لطفاً موارد زیر را بررسی کنید:" }).waitFor();
    // Let the toast finish sliding in before the picture.
    await animationsEnded(page.locator("body"));
    await shot("bank-warning");
    await openTab(page, "تنظیمات چاپ");
    await page.locator("[data-display-changes]").waitFor();
    await shot("print");
    await page.locator('[data-display-group="اطلاعات کسب‌وکار"]').scrollIntoViewIfNeeded();
    await shot("print-business");
    expect(open.errors).toEqual([]);
  });
});

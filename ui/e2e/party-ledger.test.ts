// The party ledger view in a real browser, on the test host's check page, with the ledgers
// seeded through the data layer from Node and the stored rows read back the same way.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  addCustomer,
  addSupplier,
  adjustCustomerBalance,
  closeDb,
  connectBridge,
  disconnectBridge,
  formatPersianNumber,
  getCustomerLedger,
  getDb,
  getSupplierLedger,
  toPersianNumber,
  walkLedger,
} from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { fillNumber, toast } from "./support/invoice";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_LEDGER_SHOTS ?? join(REPO_ROOT, "test-results", "party-ledger");

/** The machine may be busy: a page's answer may take a while. */
const poll = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60_000 });

type Row = [type: string, amount: number, currency: string, date?: string];

let clock = 1_700_000_000_000;
async function seedRows(side: "customer" | "supplier", partyId: string, rows: readonly Row[]): Promise<void> {
  const db = await getDb();
  const table = side === "customer" ? "customer_ledger" : "supplier_ledger";
  const column = side === "customer" ? "customerId" : "supplierId";
  await db.transaction(async (tx) => {
    for (const [type, amount, currency, date = "1403/02/01"] of rows) {
      clock += 1000;
      await tx.write(
        `INSERT INTO ${table} (id, ${column}, date, tdate, type, amount, currency, description) VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
        [crypto.randomUUID(), partyId, date, String(clock), type, amount, currency, `ردیف ${toPersianNumber(clock % 100000)}`],
      );
    }
  });
}

async function customerWith(name: string, rows: readonly Row[]): Promise<string> {
  const { id } = await addCustomer({ name });
  await seedRows("customer", id, rows);
  return id;
}

interface Opened {
  page: Page;
  context: BrowserContext;
  errors: string[];
}

describe("the party ledger view", () => {
  let browser: Browser;
  let host: RunningHost;
  let appDir: string;
  const opened: BrowserContext[] = [];

  beforeAll(async () => {
    browser = await launchBrowser();
    appDir = mkdtempSync(join(tmpdir(), "vorna-ledger-"));
    // The working currency is the rial: adjustments must start there, not in tomans.
    writeFileSync(
      join(appDir, "user-settings.json"),
      JSON.stringify({ companyName: "فروشگاه ورنا", currency: "IRR", locale: "fa", showMascot: false }),
    );
    host = await startHost({ binary: TESTHOST, appDir });
    connectBridge({ url: host.url, key: host.key });
    mkdirSync(SHOTS, { recursive: true });
  });
  afterAll(async () => {
    for (const context of opened) await context.close();
    await browser?.close();
    await closeDb();
    disconnectBridge();
    await host?.stop();
    rmSync(appDir, { recursive: true, force: true });
  });

  async function open(party: "customer" | "supplier", id: string, theme = "light"): Promise<Opened> {
    const context = await hostContext(browser, host);
    opened.push(context);
    await context.addInitScript((t) => window.localStorage.setItem("theme", t), theme);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    const errors = watchErrors(page);
    await page.goto(`${host.url}/checks/index.html?page=ledger&party=${party}&id=${encodeURIComponent(id)}`);
    await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor({ timeout: 60000 });
    return { page, context, errors };
  }

  const rows = (page: Page) => page.getByTestId("ledger-row");
  const balanceHead = (page: Page) => page.getByTestId("ledger-balance-head");

  async function pickToday(page: Page, dialog: string): Promise<void> {
    await page.getByTestId(dialog).getByRole("button", { name: "تاریخ", exact: true }).click();
    await page.getByTestId("date-calendar").waitFor();
    await poll(() => page.evaluate(() => document.activeElement?.closest("[data-testid='date-calendar']") != null)).toBe(true);
    await page.keyboard.press("Enter");
    await page.getByTestId("date-calendar").waitFor({ state: "detached" });
  }

  it("shows the running balance for one currency, and for a chosen tab once there are two", async () => {
    const id = await customerWith("مریم احمدی", [
      ["invoice", 1000, "IRT"],
      ["payment", -300, "IRT"],
      ["credit_used", -200, "IRT"],
      ["invoice", 50, "IRT"],
    ]);
    const { page, errors } = await open("customer", id);
    await poll(() => rows(page).count()).toBe(4);
    expect(await balanceHead(page).count()).toBe(1);
    expect(await page.getByTestId("ledger-tabs").count()).toBe(0);
    // Newest first: 750, then the credit_used row unchanged at 700, 700, 1,000.
    expect(await page.getByTestId("ledger-balance").allInnerTexts()).toEqual(["۷۵۰", "۷۰۰", "۷۰۰", "۱٬۰۰۰"]);
    expect(await page.getByTestId("ledger-type").allInnerTexts()).toEqual(["فاکتور فروش", "استفاده از اعتبار", "پرداخت", "فاکتور فروش"]);
    expect(await rows(page).first().locator("td").first().innerText()).toBe("۱");
    expect(await page.getByTestId("ledger-positive").innerText()).toContain("مانده بدهی مشتری");

    await seedRows("customer", id, [["invoice", 20, "USD"]]);
    await page.reload();
    await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor();
    await poll(() => rows(page).count()).toBe(5);
    expect(await balanceHead(page).count()).toBe(0);
    await page.getByTestId("ledger-tab-USD").click();
    await poll(() => rows(page).count()).toBe(1);
    expect(await page.getByTestId("ledger-tab-USD").getAttribute("data-state")).toBe("active");
    expect(await page.getByTestId("ledger-balance").allInnerTexts()).toEqual(["۲۰"]);
    await page.getByTestId("ledger-tab-IRT").click();
    await poll(() => rows(page).count()).toBe(4);
    expect(await page.getByTestId("ledger-balance").first().innerText()).toBe("۷۵۰");
    expect(errors).toEqual([]);
  });

  it.each<[string, string | null, boolean]>([
    ["an amount of 0 with a date", "0", true],
    ["an amount without a date", "250", false],
    ["neither", null, false],
  ])("cannot save an adjustment with %s", async (_name, amount, withDate) => {
    const id = await customerWith("بی‌تاریخ", [["invoice", 10, "IRR"]]);
    const { page } = await open("customer", id);
    await page.getByTestId("ledger-adjust").click();
    const dialog = page.getByTestId("adjust-dialog");
    await dialog.waitFor();
    if (amount !== null) await fillNumber(dialog.getByTestId("adjust-amount"), amount);
    if (withDate) await pickToday(page, "adjust-dialog");
    expect(await dialog.getByTestId("adjust-submit").isDisabled()).toBe(true);
    await dialog.getByTestId("adjust-amount").press("Enter");
    expect((await getCustomerLedger(id)).length).toBe(1);
  });

  it("records an adjustment in the working currency (rials) with its description", async () => {
    const id = await customerWith("حسین رضایی", [["invoice", 4000, "IRR"]]);
    const { page, errors } = await open("customer", id);
    await page.getByTestId("ledger-adjust").click();
    const dialog = page.getByTestId("adjust-dialog");
    await poll(() => dialog.getByTestId("adjust-current").innerText()).toBe("۴٬۰۰۰ (بدهکار)");
    expect(await dialog.getByTestId("adjust-currency").innerText()).toContain("ریال ایران");
    await dialog.getByTestId("adjust-decrease").click();
    await dialog.getByTestId("adjust-max").click();
    await poll(() => dialog.getByTestId("adjust-new").innerText()).toBe("۰ (صاف)");
    await fillNumber(dialog.getByTestId("adjust-amount"), "1500");
    await poll(() => dialog.getByTestId("adjust-new").innerText()).toBe("۲٬۵۰۰ (بدهکار)");
    await dialog.getByTestId("adjust-description").fill("  دریافت نقدی  ");
    await pickToday(page, "adjust-dialog");
    await dialog.getByTestId("adjust-submit").click();
    await toast(page, "تنظیم مانده با موفقیت ثبت شد").waitFor();
    await dialog.waitFor({ state: "detached" });
    const stored = (await getCustomerLedger(id)).find((r) => r.type === "manual_adjustment");
    expect(stored).toMatchObject({ amount: -1500, currency: "IRR", description: " پرداخت توسط مشتری - دریافت نقدی" });
    // The view follows the write.
    await poll(() => rows(page).count()).toBe(2);
    expect(await page.getByTestId("ledger-balance").first().innerText()).toBe("۲٬۵۰۰");
    expect(errors).toEqual([]);
  });

  it("edits a negative adjustment keeping its sign, deletes it, and leaves other rows alone", async () => {
    const { id } = await addCustomer({ name: "سارا موسوی" });
    await seedRows("customer", id, [["invoice", 900, "IRT"]]);
    await adjustCustomerBalance(id, -500, "IRT", "اصلاح", "1403/03/01");
    const { page, errors } = await open("customer", id);
    await poll(() => rows(page).count()).toBe(2);
    const invoiceRow = rows(page).filter({ has: page.getByText("فاکتور فروش") });
    expect(await invoiceRow.getByTestId("ledger-edit").isDisabled()).toBe(true);
    expect(await invoiceRow.getByTestId("ledger-delete").isDisabled()).toBe(true);

    const manual = rows(page).filter({ has: page.getByText("اصلاح دستی") });
    await manual.getByTestId("ledger-edit").click();
    const dialog = page.getByTestId("edit-entry-dialog");
    await poll(() => dialog.getByTestId("edit-entry-amount").inputValue()).toBe("۵۰۰");
    await fillNumber(dialog.getByTestId("edit-entry-amount"), "700");
    await dialog.getByTestId("edit-entry-save").click();
    await toast(page, "ویرایش با موفقیت ثبت شد").waitFor();
    expect((await getCustomerLedger(id)).find((r) => r.type === "manual_adjustment")?.amount).toBe(-700);
    await poll(() => page.getByTestId("ledger-balance").first().innerText()).toBe("۲۰۰");

    await manual.getByTestId("ledger-delete").click();
    const confirm = page.getByRole("alertdialog").or(page.getByRole("dialog"));
    await poll(() => confirm.innerText()).toContain("رکورد اصلاح دستی به مبلغ ۷۰۰ برای همیشه حذف خواهد شد.");
    await confirm.getByRole("button", { name: "حذف", exact: true }).click();
    await toast(page, "رکورد با موفقیت حذف شد").waitFor();
    await poll(() => rows(page).count()).toBe(1);
    expect((await getCustomerLedger(id)).map((r) => r.type)).toEqual(["invoice"]);
    expect(errors).toEqual([]);
  });

  it("serves suppliers with their own words and signs", async () => {
    const { id } = await addSupplier({ name: "پخش البرز" });
    await seedRows("supplier", id, [["purchase", 3000, "IRR"]]);
    const { page, errors } = await open("supplier", id);
    expect(await page.getByTestId("ledger-positive").innerText()).toContain("مانده بستانکاری تامین‌کننده");
    await page.getByTestId("ledger-adjust").click();
    const dialog = page.getByTestId("adjust-dialog");
    expect(await dialog.innerText()).toContain("تنظیم مانده حساب تامین‌کننده");
    await fillNumber(dialog.getByTestId("adjust-amount"), "200");
    await pickToday(page, "adjust-dialog");
    await dialog.getByTestId("adjust-submit").click();
    await toast(page, "تنظیم مانده با موفقیت ثبت شد").waitFor();
    const stored = (await getSupplierLedger(id)).find((r) => r.type === "manual_adjustment");
    expect(stored).toMatchObject({ amount: 200, currency: "IRR", description: " خرید/برداشت از تأمین کننده  " });
    expect(errors).toEqual([]);
  });

  it("says so when the ledger is empty and the account settled", async () => {
    const { id } = await addCustomer({ name: "تازه‌وارد" });
    const { page } = await open("customer", id);
    expect(await page.getByTestId("ledger-settled").innerText()).toContain("حساب تسویه شده است");
    expect(await page.getByTestId("party-ledger").innerText()).toContain("هنوز تراکنشی در دفتر کل ثبت نشده است");
  });

  it("pages a long ledger with the balances of a full walk", async () => {
    const seeded: Row[] = [];
    for (let i = 0; i < 120; i += 1)
      seeded.push([i % 4 === 0 ? "payment" : "invoice", i % 4 === 0 ? -(i * 3) : i * 7, i % 9 === 0 ? "USD" : "IRT"]);
    const id = await customerWith("مشتری پرکار", seeded);
    const walk = walkLedger(await getCustomerLedger(id)).reverse();
    const { page } = await open("customer", id);
    await page.getByTestId("ledger-tab-IRT").click();
    const irt = walk.filter((r) => r.rowCurrency === "IRT");
    const balanceText = (r: (typeof irt)[number]) => formatPersianNumber(Math.abs(r.runningBalance));
    // Page on only once the tab's own first page is in, so the two answers cannot cross.
    await poll(() => page.getByTestId("ledger-balance").first().innerText()).toBe(balanceText(irt[0]!));
    await page.getByTestId("pagination").getByRole("button", { name: "۲", exact: true }).click();
    await poll(() => rows(page).first().locator("td").first().innerText()).toBe("۵۱");
    const expected = irt.slice(50, 100).map(balanceText);
    await poll(() => page.getByTestId("ledger-balance").allInnerTexts()).toEqual(expected);
  });

  it.each(["light", "dark"])("looks right (%s)", async (theme) => {
    const id = await customerWith(`نمای ${theme}`, [
      ["invoice", 1_250_000, "IRT"],
      ["payment", -400_000, "IRT"],
      ["credit_used", -50_000, "IRT"],
      ["manual_adjustment", 75_000, "IRT"],
      ["invoice", 120, "USD"],
      ["payment", -150, "USD"],
    ]);
    const { page, errors } = await open("customer", id, theme);
    await poll(() => rows(page).count()).toBe(6);
    await page.screenshot({ path: join(SHOTS, `ledger-${theme}.png`), fullPage: true });
    await page.getByTestId("ledger-tab-IRT").click();
    await poll(() => rows(page).count()).toBe(4);
    await page.screenshot({ path: join(SHOTS, `ledger-irt-${theme}.png`), fullPage: true });
    await page.getByTestId("ledger-adjust").click();
    await page.getByTestId("adjust-dialog").waitFor();
    await page.screenshot({ path: join(SHOTS, `ledger-adjust-${theme}.png`) });
    expect(errors).toEqual([]);
  });
});

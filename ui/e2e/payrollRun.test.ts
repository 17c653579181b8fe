// The month's payroll run as a shop owner meets it: a year without rates opens the rates
// dialog, the rates saved build the list, the month's entries and a ticked advance set the
// net that is stored, a slip is paid with an amount of its own (a negative one refused), a row
// whose deductions pass its gross blocks the whole save, and a list built before a currency
// switch still saves in its own currency. Over a headless host seeded through the data layer,
// the page's clock on 1403/05/20.
import { mkdirSync } from "node:fs";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { addPayrollItem, addPersonnel, getDb, getPayrollItems, type PayrollItem, type Personnel, ratesFor } from "../data";
import { toPersianDigits } from "../data/format/digits";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("pay25");
const PAGE_CLOCK = new Date(2024, 7, 10, 10, 0, 0);
const PERIOD = "1403/05/01";
const RATES = {
  insuranceEmployeePercent: 7,
  insuranceEmployerPercent: 23,
  insuredFloor: null,
  insuredCeiling: null,
  exemptFromInsurance: [],
  exemptFromTax: [],
  taxBrackets: [
    { upTo: 10000, percent: 0 },
    { upTo: null, percent: 10 },
  ],
};

const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });
const grouped = (n: number) => toPersianDigits(n.toLocaleString("en-US")).replace(/,/g, "٬");
const toman = (n: number) => `${grouped(n)} تومان`;

async function seedPerson(name: string, data: Record<string, unknown>): Promise<Personnel> {
  const answer = await addPersonnel({ name, isActive: true, startDate: "1400/01/01", data });
  if ("status" in answer) throw new Error("person not stored");
  return answer;
}

const monthlySlips = () => getPayrollItems({ period: PERIOD, kind: "monthly" });

describe("the monthly payroll run", () => {
  let browser: Browser;
  let host: InvoiceHost | null = null;
  let context: BrowserContext | null = null;
  let errors: string[] = [];

  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    expect(errors).toEqual([]);
    await context?.close();
    context = null;
    await host?.stop();
    host = null;
  });

  async function start(settings: Record<string, unknown> = {}): Promise<void> {
    host = await startInvoiceHost(settings);
    await getDb();
  }
  async function open(theme = "light"): Promise<Page> {
    if (!host) throw new Error("no host");
    await context?.close();
    context = await hostContext(browser, host.host);
    await context.addInitScript((chosen) => window.localStorage.setItem("theme", chosen), theme);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.clock.setFixedTime(PAGE_CLOCK);
    errors = watchErrors(page);
    await page.goto(`${host.host.url}/dashboard/payroll`);
    await page.getByRole("tab", { name: "لیست حقوق" }).click();
    await page.getByTestId("payroll-run").waitFor();
    return page;
  }
  const row = (page: Page, name: string) => page.getByTestId("run-row").filter({ hasText: name });
  const toast = (page: Page, text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text });
  const shot = async (page: Page, name: string) => {
    mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: `${SHOTS}/${name}.png` });
  };
  const entry = (page: Page, column: string, name: string) => page.getByLabel(`${column} ${name}`, { exact: true });

  it("asks for the year's rates first, then stores the net of the month's entries and a ticked advance, and pays it", async () => {
    await start();
    const maryam = await seedPerson("مریم احمدی", { baseSalary: 10000, overtimeRatePerHour: 100 });
    const advance = await addPayrollItem({
      personnelId: maryam.id,
      kind: "advance",
      period: "1403/04/01",
      currency: "IRT",
      status: "paid",
      gross: 300,
      net: 300,
      data: { titleSnapshot: maryam.name },
    });
    if (!("id" in advance)) throw new Error("advance not stored");
    const page = await open();
    await expect(page.getByTestId("run-period").textContent()).resolves.toBe("مرداد ۱۴۰۳");

    // No rates for 1403: the dialog opens on that year, and nothing is built.
    await page.getByRole("button", { name: "ساخت لیست از قراردادها" }).click();
    await toast(page, "نرخ‌های ۱۴۰۳ ثبت نشده است").waitFor();
    const dialog = page.getByTestId("payroll-rates-dialog");
    await dialog.getByText("نرخ‌های حقوق ۱۴۰۳").waitFor();
    expect(await page.getByTestId("run-table").count()).toBe(0);
    await expect(dialog.getByLabel("سهم بیمه کارمند (٪)").inputValue()).resolves.toBe("7");
    await dialog.getByText("پله‌ای ثبت نشده؛ مالیات صفر حساب می‌شود.").waitFor();
    // Two brackets, the ceiling left empty: no upper bound for the insured base.
    for (const [upTo, percent] of [
      ["10000", "0"],
      ["", "10"],
    ]) {
      await dialog.getByRole("button", { name: "پله جدید" }).click();
      const last = dialog.getByTestId("rates-bracket").last();
      await last.getByPlaceholder("تا مبلغ (خالی = بدون سقف)").fill(upTo ?? "");
      await last.getByPlaceholder("٪").fill(percent ?? "");
    }
    await dialog.getByRole("button", { name: "ذخیرهٔ نرخ‌ها" }).click();
    await toast(page, "نرخ‌های ۱۴۰۳ ذخیره شد").waitFor();
    expect(await ratesFor(1403)).toMatchObject({
      insuranceEmployeePercent: 7,
      insuredCeiling: null,
      taxBrackets: [
        { upTo: 10000, percent: 0 },
        { upTo: null, percent: 10 },
      ],
    });

    // The rates saved build the list at once.
    await toast(page, "۱ ردیف لیست شد").waitFor();
    const maryamRow = row(page, "مریم احمدی");
    await eventually(() => maryamRow.getByTestId("run-net").textContent()).toBe(grouped(9300));
    await expect(page.getByTestId("run-rates").textContent()).resolves.toContain("سقف بیمه بی‌سقف");

    // 10 hours at 100, 2,000 of extras, 100 of deductions and the advance of 300:
    // gross 13,000, insurance 910, tax 209 (10 % above 10,000 after insurance).
    await entry(page, "اضافه‌کاری (ساعت)", "مریم احمدی").fill("10");
    await entry(page, "مزایای موردی", "مریم احمدی").fill("2000");
    await entry(page, "کسورات موردی", "مریم احمدی").fill("100");
    // The minus key does nothing in a field that takes no negatives; typed thousands group
    // with the Persian separator; a typed digit replaces a lone 0.
    const extras = entry(page, "مزایای موردی", "مریم احمدی");
    await extras.fill("");
    await extras.pressSequentially("-2000");
    await expect(extras.inputValue()).resolves.toBe("۲٬۰۰۰");
    const hours = entry(page, "اضافه‌کاری (ساعت)", "مریم احمدی");
    await hours.fill("0");
    await hours.press("End");
    await hours.pressSequentially("10");
    await expect(hours.inputValue()).resolves.toBe("۱۰");
    await maryamRow.getByTestId("run-advances").click();
    await page.getByTestId("run-advance-list").getByRole("checkbox", { name: "مساعده تیر ۱۴۰۳" }).click();
    await page.keyboard.press("Escape");
    const net = 13000 - 910 - 209 - 100 - 300;
    await eventually(() => maryamRow.getByTestId("run-net").textContent()).toBe(grouped(net));
    await eventually(() => maryamRow.getByTestId("run-gross").textContent()).toBe(grouped(13000));

    await page.getByRole("button", { name: "ذخیره لیست" }).click();
    await toast(page, "۱ فیش حقوقی ذخیره شد و در سود و زیان مرداد ۱۴۰۳ نشست").waitFor();
    const [slip] = await monthlySlips();
    expect(slip).toMatchObject({ personnelId: maryam.id, net, gross: 13000, status: "saved", currency: "IRT" });
    expect(slip?.data.deductions).toEqual([
      { key: "manual", title: "کسورات موردی", amount: 100, refItemId: null },
      { key: null, title: "مساعده تیر ۱۴۰۳", amount: 300, refItemId: advance.id },
    ]);
    // Built again: the row is the stored slip, read-only, repaying the advance.
    await maryamRow.getByText("ذخیره شده").waitFor();
    await maryamRow.getByText("۱ مساعده کسر شده").waitFor();
    expect(await entry(page, "اضافه‌کاری (ساعت)", "مریم احمدی").count()).toBe(0);

    // The payment: a negative amount is refused; another amount than the net is recorded as
    // paid while the slip's net stays.
    await maryamRow.getByRole("button", { name: "پرداخت" }).click();
    const pay = page.getByTestId("payslip-payment-dialog");
    await pay.getByText(`خالص این فیش ${toman(net)} است.`).waitFor();
    const amount = pay.getByLabel("مبلغ پرداختی");
    // The entry starts at the net, grouped as the number field shows it.
    await expect(amount.inputValue()).resolves.toBe(grouped(net));
    await amount.fill("-5");
    await pay.getByRole("button", { name: "ثبت پرداخت" }).click();
    await toast(page, "مبلغ پرداختی نمی‌تواند منفی باشد").waitFor();
    expect((await monthlySlips())[0]?.status).toBe("saved");
    await amount.fill("11000");
    await pay.getByRole("button", { name: "ثبت پرداخت" }).click();
    await toast(page, "پرداخت نقدی ثبت شد").waitFor();
    const paid = (await monthlySlips())[0] as PayrollItem;
    expect({ status: paid.status, net: paid.net, amount: paid.data.payment?.amount }).toEqual({ status: "paid", net, amount: 11000 });
    await maryamRow.getByText("پرداخت شده").waitFor();
    await maryamRow.getByRole("button", { name: "مشاهدهٔ پرداخت" }).click();
    await eventually(() => page.getByTestId("payment-view-amount").textContent()).toBe(toman(11000));
    await page.keyboard.press("Escape");
    await page.getByTestId("payslip-payment-view").waitFor({ state: "detached" });

    // The printed slip reads the stored slip: the amount payable is its net, and the shorter
    // table is padded to the longer one.
    await maryamRow.getByRole("button", { name: "چاپ فیش حقوقی" }).click();
    const sheet = page.getByTestId("payroll-slip-sheet");
    await eventually(() => sheet.getByTestId("slip-payable-amount").textContent()).toBe(toman(net));
    const [earnings, deductions] = [sheet.getByTestId("slip-lines").first(), sheet.getByTestId("slip-lines").last()];
    await expect(earnings.getByTestId("slip-line").allTextContents()).resolves.toHaveLength(3);
    await expect(earnings.getByTestId("slip-blank").count()).resolves.toBe(1);
    await expect(deductions.getByTestId("slip-line").allTextContents()).resolves.toEqual([
      expect.stringContaining("کسورات موردی"),
      expect.stringContaining("مساعده تیر ۱۴۰۳"),
      expect.stringContaining("سهم بیمه کارمند"),
      expect.stringContaining("مالیات"),
    ]);
    await expect(sheet.getByTestId("slip-words").textContent()).resolves.toBe("یازده هزار و چهارصد و هشتاد و یک تومان");
    await expect(sheet.getByTestId("slip-rates").textContent()).resolves.not.toContain("کف و سقف");
    await shot(page, "slip-sheet-light");
  });

  it("blocks the save while a row overflows, and saves a list built before a currency switch in its own currency", async () => {
    await start({ payrollRates: { 1403: RATES } });
    await seedPerson("علی رضایی", { baseSalary: 10000 });
    await seedPerson("سارا کریمی", { baseSalary: 5000 });

    for (const theme of ["dark", "light"]) {
      const page = await open(theme);
      await page.getByRole("button", { name: "ساخت لیست از قراردادها" }).click();
      await toast(page, "۲ ردیف لیست شد").waitFor();
      await entry(page, "کسورات موردی", "سارا کریمی").fill("99999");
      const sara = row(page, "سارا کریمی");
      await eventually(() => sara.getAttribute("data-overflow")).toBe("true");
      await sara.getByText("کسورات از ناخالص بیشتر است").waitFor();
      expect(await row(page, "علی رضایی").getAttribute("data-overflow")).toBeNull();
      // The build's toasts gone first, so none slides over the header in the picture.
      await eventually(() => page.locator("[data-sonner-toast]").count()).toBe(0);
      await shot(page, `run-overflow-${theme}`);
      await page.getByRole("button", { name: "ذخیره لیست" }).click();
      await toast(page, "۱ نفر کسوراتشان از ناخالص بیشتر است").waitFor();
      expect(await monthlySlips()).toEqual([]);
    }

    const page = await open();
    await page.getByRole("button", { name: "ساخت لیست از قراردادها" }).click();
    await toast(page, "۲ ردیف لیست شد").waitFor();
    await page.getByRole("combobox", { name: "واحد پول" }).click();
    await page.getByRole("option", { name: /دلار آمریکا/ }).click();
    await page.getByTestId("run-notice").waitFor();
    await expect(page.getByTestId("run-notice").textContent()).resolves.toBe(
      "لیست روی مرداد ۱۴۰۳ و تومان ایران ساخته شده؛ برای دورهٔ تازه دوباره «ساخت لیست از قراردادها» را بزنید.",
    );
    await page.getByRole("button", { name: "ذخیره لیست" }).click();
    await toast(page, "۲ فیش حقوقی ذخیره شد").waitFor();
    const stored = await monthlySlips();
    expect(stored.map((s) => s.currency).sort()).toEqual(["IRT", "IRT"]);

    // The slip of a saved row in a dark theme: the paper stays white.
    const dark = await open("dark");
    await dark.getByRole("button", { name: "ساخت لیست از قراردادها" }).click();
    await row(dark, "علی رضایی").getByText("ذخیره شده").waitFor();
    await row(dark, "علی رضایی").getByRole("button", { name: "چاپ فیش حقوقی" }).click();
    await eventually(() => dark.getByTestId("slip-payable-amount").textContent()).toBe(toman(9300));
    await eventually(() => dark.locator("[data-sonner-toast]").count()).toBe(0);
    await shot(dark, "slip-sheet-dark");
  });
});

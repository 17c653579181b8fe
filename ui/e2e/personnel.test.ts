// The payroll page's personnel file as a shop owner meets it: lines that say nothing are
// dropped, a duplicate phone on edit saves nothing, a person with a slip is only archived (also
// inside a batch), and exporting everyone keeps the bank columns of a person on page 2, over a
// headless host seeded through the data layer.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { addPayrollItem, addPersonnel, getDb, getPersonnel, type Personnel } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { fa, shot } from "./support/expenses";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";

const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

async function seedPerson(fields: Record<string, unknown>): Promise<Personnel> {
  const answer = await addPersonnel({ isActive: true, ...fields });
  if ("status" in answer) throw new Error("person not stored");
  return answer;
}

async function seedSlip(person: Personnel): Promise<void> {
  const answer = await addPayrollItem({ personnelId: person.id, period: "1403/04/01", kind: "monthly", gross: 100, net: 90 });
  if (!("id" in answer)) throw new Error("slip not stored");
}

const stored = async (name: string) => (await getPersonnel("", 1000)).find((p) => p.name === name);

describe("the personnel file", () => {
  let browser: Browser;
  let host: InvoiceHost | null = null;
  let context: BrowserContext | null = null;
  let errors: string[] = [];
  let dir = "";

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
    if (dir) rmSync(dir, { recursive: true, force: true });
    dir = "";
  });

  async function start(args: string[] = []): Promise<void> {
    host = await startInvoiceHost({}, args);
    await getDb();
  }
  async function open(theme = "light"): Promise<Page> {
    if (!host) throw new Error("no host");
    await context?.close();
    context = await hostContext(browser, host.host);
    await context.addInitScript((chosen) => window.localStorage.setItem("theme", chosen), theme);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    errors = watchErrors(page);
    await page.goto(`${host.host.url}/dashboard/payroll`);
    await page.getByRole("heading", { name: "حقوق و دستمزد" }).waitFor();
    return page;
  }
  const row = (page: Page, name: string) => page.getByTestId("personnel-row").filter({ hasText: name });
  const toast = (page: Page, text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text });

  it("adds a person and drops the lines without a title or an amount", async () => {
    await start();
    const page = await open();
    await page.getByText("هیچ پرسنلی ثبت نشده است").waitFor();
    await page.getByRole("button", { name: "افزودن پرسنل" }).first().click();
    const dialog = page.getByTestId("personnel-form-dialog");
    await dialog.getByLabel("نام و نام خانوادگی").fill("  مریم احمدی ");
    await dialog.getByLabel("حق پایه").fill("1000");
    const benefits = dialog.getByTestId("benefit-lines");
    for (const [title, amount] of [
      ["حق ایاب", "0"],
      ["", "500"],
      ["حق غذا", "300"],
    ]) {
      await benefits.getByRole("button", { name: "ردیف", exact: true }).click();
      const line = benefits.getByTestId("line").last();
      await line.getByLabel("عنوان").fill(title!);
      await line.getByLabel("مبلغ").fill(amount!);
    }
    await dialog.getByTestId("typed-contract-total").getByText("جمع مزایای قرارداد: ۱٬۳۰۰ تومان").waitFor();
    await dialog.getByRole("button", { name: "افزودن پرسنل" }).click();
    await toast(page, "پرسنل با موفقیت افزوده شد").waitFor();
    await row(page, "مریم احمدی").waitFor();
    expect((await stored("مریم احمدی"))?.data).toMatchObject({ baseSalary: 1000, benefits: [{ title: "حق غذا", amount: 300 }] });
  });

  it("editing a phone into another person's warns and saves nothing", async () => {
    await start();
    await seedPerson({ name: "علی رضایی", phone: "09121111111" });
    await seedPerson({ name: "سارا کریمی", phone: "09122222222" });
    const page = await open();
    await row(page, "سارا کریمی").getByRole("button", { name: "ویرایش پرسنل" }).click();
    const dialog = page.getByTestId("personnel-form-dialog");
    await dialog.getByLabel("تلفن").fill("09121111111");
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, "شماره تلفن با نام «علی رضایی» برای پرسنل دیگری ثبت شده است").waitFor();
    expect(await dialog.isVisible()).toBe(true);
    expect((await stored("سارا کریمی"))?.phone).toBe("09122222222");
  });

  it("deleting a person with one slip offers only archiving", async () => {
    await start();
    const kept = await seedPerson({ name: "حسن موسوی" });
    await seedSlip(kept);
    const page = await open();
    await row(page, "حسن موسوی").getByRole("button", { name: "حذف پرسنل" }).click();
    const dialog = page.getByTestId("personnel-delete-dialog");
    await dialog.getByText("«حسن موسوی» ۱ فیش حقوقی دارد.").waitFor();
    expect(await dialog.getByRole("button", { name: "حذف", exact: true }).count()).toBe(0);
    await dialog.getByRole("button", { name: "بایگانی این پرسنل" }).click();
    await toast(page, "پرسنل بایگانی شد").waitFor();
    await row(page, "حسن موسوی").getByText("بایگانی").first().waitFor();
    expect((await stored("حسن موسوی"))?.isActive).toBe(0);
  });

  it("a batch of three with one slip deletes the other two", async () => {
    await start();
    const withSlip = await seedPerson({ name: "الف بی" });
    await seedSlip(withSlip);
    await seedPerson({ name: "پ ت" });
    await seedPerson({ name: "ث ج" });
    const page = await open();
    await page.getByRole("checkbox", { name: "انتخاب همه" }).click();
    await page.getByRole("button", { name: "حذف گروهی (۳)" }).click();
    const dialog = page.getByRole("dialog", { name: "حذف گروهی پرسنل" });
    await dialog.getByRole("textbox").fill("حذف همه");
    await dialog.getByRole("button", { name: "حذف", exact: true }).click();
    await toast(page, "۲ پرسنل حذف شد").waitFor();
    await toast(page, "۱ پرسنل به دلیل داشتن فیش حقوقی حذف نشد").waitFor();
    await eventually(async () => (await getPersonnel("", 1000)).map((p) => p.name)).toEqual(["الف بی"]);
    expect(await page.getByTestId("personnel-selection").count()).toBe(0);
  });

  it("exporting everyone keeps the bank columns of a person on page 2", async () => {
    dir = mkdtempSync(join(tmpdir(), "vorna-personnel-export-"));
    await start(["--dialog-answer", join(dir, "personnel.csv")]);
    for (let i = 1; i <= 15; i++) await seedPerson({ name: `الف ${fa(String(i).padStart(2, "0"))}`, jobTitle: "فروشنده" });
    await seedPerson({ name: "یاسر نوری", data: { bankName: "بانک ملت", iban: "IR120000000000000000000001" } });
    const dark = await open("dark");
    await eventually(() => dark.getByTestId("personnel-row").count()).toBe(15);
    await shot(dark, "personnel-table-dark");
    const page = await open();
    await eventually(() => page.getByTestId("personnel-row").count()).toBe(15);
    expect(await row(page, "یاسر نوری").count()).toBe(0);
    await shot(page, "personnel-table-light");
    await page.getByTestId("export-table").click();
    await page.getByTestId("export-table-csv").click();
    await page.getByTestId("export-table-csv-all").click();
    await toast(page, "CSV").first().waitFor();
    const csv = readFileSync(join(dir, "personnel.csv"), "utf8");
    const [header, ...lines] = csv
      .replace(/^\uFEFF/, "")
      .trim()
      .split(/\r?\n/);
    expect(header).toContain("صاحب حساب");
    expect(header!.split(",").at(-1)).toBe("یادداشت");
    expect(lines).toHaveLength(16);
    expect(lines.find((l) => l.includes("یاسر نوری"))).toContain("IR120000000000000000000001");
  });
});

// The expenses page as a shop owner meets it: the form's date rules, a one-off expense saved as
// paid, a pending cheque that blocks a payment until it is collected, the pending window and
// "?id=", over a headless host seeded through the data layer, with the page's clock on
// 1403/05/20.
import type { Browser, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { getDb } from "../data";
import { launchBrowser } from "../testing/browser";
import {
  type ExpensesPage,
  eventually,
  expenseChanges,
  expenseRow,
  fa,
  formDialog,
  historyDialog,
  openExpensesPage,
  paymentDialog,
  pickDate,
  seedExpense,
  seedPayment,
  shot,
  storedExpense,
  storedPayments,
  TODAY,
  toast,
} from "./support/expenses";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";

describe("the expenses page", () => {
  let browser: Browser;
  let host: InvoiceHost | null = null;
  let open: ExpensesPage | null = null;

  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    if (open) expect(open.errors).toEqual([]);
    await open?.context.close();
    open = null;
    await host?.stop();
    host = null;
  });

  async function startHost(): Promise<void> {
    host = await startInvoiceHost();
    await getDb();
  }
  async function begin(init: { query?: string; theme?: string } = {}): Promise<Page> {
    if (!host) throw new Error("no host");
    open = await openExpensesPage(browser, host.host, init);
    return open.page;
  }

  async function fillForm(page: Page, title: string): Promise<void> {
    await page.getByRole("button", { name: "ثبت هزینه جدید" }).first().click();
    const dialog = formDialog(page);
    await dialog.waitFor();
    await dialog.getByLabel("عنوان هزینه").fill(title);
    await dialog.getByLabel("مبلغ").fill("200");
  }

  it.each<[string, (page: Page) => Promise<void>, (page: Page, title: string) => Promise<void>]>([
    [
      "a due day before the start day warns, and the month shows no due date of it",
      async (page) => {
        await formDialog(page).getByLabel("روز سررسید (اختیاری)").fill("5");
      },
      async (page, title) => {
        await toast(page, "روز سررسید (۵) قبل از روز شروع (۲۰) است؛ اولین سررسید در ماه بعد ایجاد می‌شود.").waitFor();
        expect(await storedExpense(title)).toMatchObject({ startDate: TODAY, dueDay: 5 });
        await page.getByRole("tab", { name: "سررسیدهای ماه" }).click();
        await page.getByText("در این ماه سررسیدی برای هزینه‌های ثبت‌شده وجود ندارد.").waitFor();
        await page.getByRole("button", { name: "ماه بعد" }).click();
        await page.getByTestId("month-table").getByText(fa("1403/06/05")).waitFor();
      },
    ],
    [
      "an end date earlier in the start month is accepted",
      async (page) => {
        await pickDate(page, formDialog(page).getByRole("button", { name: "تاریخ پایان (اختیاری)" }), -15);
      },
      async (_page, title) => {
        expect(await storedExpense(title)).toMatchObject({ startDate: TODAY, endDate: fa("1403/05/05") });
      },
    ],
    [
      "a one-off expense saved as paid gets one cash payment and can no longer be edited",
      async (page) => {
        const dialog = formDialog(page);
        await dialog.getByRole("radio", { name: "یکباره" }).click();
        await dialog.getByRole("switch", { name: "این هزینه پرداخت شده است" }).click();
      },
      async (page, title) => {
        const stored = await storedExpense(title);
        expect(stored).toMatchObject({ type: "once" });
        expect(await storedPayments(stored!.id)).toMatchObject([{ amount: 200, method: "cash", dueDate: TODAY, paymentDate: TODAY }]);
        const row = expenseRow(page, title);
        await row.getByText("پرداخت‌شده").waitFor();
        expect(await row.getByRole("button", { name: "این هزینه پرداخت شده و قابل ویرایش نیست" }).isDisabled()).toBe(true);
        expect(await row.getByRole("button", { name: "این هزینه پرداخت شده است" }).isDisabled()).toBe(true);
      },
    ],
  ])("form: %s", async (_name, fill, check) => {
    await startHost();
    const page = await begin();
    const title = "اجاره انبار";
    await fillForm(page, title);
    await fill(page);
    await formDialog(page).getByRole("button", { name: "ثبت هزینه" }).click();
    await toast(page, "هزینه ثبت شد").waitFor();
    await formDialog(page).waitFor({ state: "hidden" });
    await check(page, title);
  });

  it("refuses a form without a title and stores nothing", async () => {
    await startHost();
    const page = await begin();
    await page.getByRole("button", { name: "ثبت هزینه جدید" }).first().click();
    await formDialog(page).getByRole("button", { name: "ثبت هزینه" }).click();
    await toast(page, "عنوان هزینه را وارد کنید").waitFor();
    expect(await formDialog(page).isVisible()).toBe(true);
    expect(await storedExpense("")).toBeUndefined();
  });

  it("a pending cheque of 150 on 200 with 50 paid blocks a payment; collecting it pays the due date", async () => {
    await startHost();
    const bill = await seedExpense({ title: "قبض برق", type: "once", startDate: fa("1403/05/18") });
    await seedPayment({ expenseId: bill.id, dueDate: fa("1403/05/18"), amount: 50 });
    const cheque = await seedPayment({
      expenseId: bill.id,
      dueDate: fa("1403/05/18"),
      amount: 150,
      method: "cheque",
      cheque: { number: "445566", dueDate: fa("1403/06/01") },
    });
    for (const theme of ["light", "dark"]) {
      const page = await begin({ theme });
      await page.getByRole("tab", { name: "در انتظار پرداخت (۱)" }).click();
      const row = page.getByTestId("pending-table").getByTestId("occurrence-row");
      await row.getByText("چک در جریان: ۱۵۰ تومان").waitFor();
      await row.getByRole("button", { name: "ثبت پرداخت" }).click();
      const dialog = paymentDialog(page);
      await dialog.getByTestId("pending-cheques").waitFor();
      expect(await dialog.getByTestId("pending-cheques-sum").textContent()).toBe(
        "مبلغ چک در جریان: ۱۵۰ تومان — این چک کل مانده این سررسید را پوشش می‌دهد.",
      );
      await dialog.getByText("سررسید: ۱۴۰۳/۰۶/۰۱").waitFor();
      await dialog.getByText("شماره چک: ۴۴۵۵۶۶").waitFor();
      expect(await dialog.getByRole("button", { name: "ثبت پرداخت", exact: true }).isDisabled()).toBe(true);
      await shot(page, `expenses-pending-cheque-${theme}`);
      if (theme === "light") {
        await open!.context.close();
        open = null;
        continue;
      }
      await dialog.getByRole("button", { name: "وصول چک" }).click();
      await toast(page, "چک وصول شد").waitFor();
      await dialog.getByTestId("pending-cheques").waitFor({ state: "detached" });
      await page.keyboard.press("Escape");
      await page.getByRole("tab", { name: "در انتظار پرداخت (۰)" }).waitFor();
      await page.getByRole("tab", { name: "سررسیدهای ماه" }).click();
      await page.getByTestId("month-table").locator('[data-status="paid"]').waitFor();
    }
    await eventually(async () => (await storedPayments(bill.id)).find((p) => p.id === cheque.id)?.isSubmitted).toBe(1);
  });

  it("pays a due date in cash from the list, and the history shows it", async () => {
    await startHost();
    const rent = await seedExpense({ title: "اجاره مغازه", startDate: fa("1403/04/10"), category: "اجاره" });
    await seedPayment({ expenseId: rent.id, dueDate: fa("1403/04/10"), amount: 200 });
    const page = await begin();
    await expenseRow(page, "اجاره مغازه").getByRole("button", { name: "ثبت پرداخت" }).click();
    const dialog = paymentDialog(page);
    await dialog.getByText(`اجاره مغازه — سررسید ${fa("1403/05/10")}`).waitFor();
    const announced = await expenseChanges(page);
    expect(announced).toBeGreaterThan(0);
    await dialog.getByRole("button", { name: "ثبت پرداخت", exact: true }).click();
    await toast(page, "پرداخت ثبت شد").waitFor();
    // The reload after the payment tells the shell again.
    await eventually(() => expenseChanges(page)).toBeGreaterThan(announced);
    await eventually(async () => (await storedPayments(rent.id)).map((p) => [p.dueDate, p.amount, p.method])).toEqual([
      [fa("1403/04/10"), 200, "cash"],
      [fa("1403/05/10"), 200, "cash"],
    ]);
    await expenseRow(page, "اجاره مغازه").getByRole("button", { name: "سابقه پرداخت" }).click();
    await historyDialog(page).getByText("اجاره مغازه — مجموع پرداخت‌ها: ۴۰۰ تومان").waitFor();
    expect(await historyDialog(page).getByTestId("history-row").count()).toBe(2);
  });

  it("the pending tab leaves out what fell due more than 365 days ago", async () => {
    await startHost();
    await seedExpense({ title: "بیمه قدیمی", type: "once", startDate: fa("1402/05/19") });
    await seedExpense({ title: "بیمه امسال", type: "once", startDate: fa("1402/05/21") });
    await seedExpense({ title: "قبض آب", startDate: fa("1403/05/22"), isActive: false });
    for (const theme of ["light", "dark"]) {
      if (open) {
        await open.context.close();
        open = null;
      }
      const page = await begin({ theme });
      await page.getByRole("tab", { name: "در انتظار پرداخت (۲)" }).click();
      const rows = page.getByTestId("pending-table").getByTestId("occurrence-row");
      await eventually(() => rows.allInnerTexts()).toEqual([expect.stringContaining("بیمه امسال"), expect.stringContaining("قبض آب")]);
      await page.getByTestId("summary-overdue").getByText("۱").waitFor();
      await shot(page, `expenses-pending-${theme}`);
      await page.getByRole("tab", { name: "سررسیدهای ماه" }).click();
      await page.getByTestId("month-table").getByText("قبض آب").waitFor();
      await shot(page, `expenses-month-${theme}`);
      await page.getByRole("tab", { name: "لیست هزینه‌ها" }).click();
      await shot(page, `expenses-list-${theme}`);
    }
  });

  it.each([
    ["a known id opens its history once and the address loses it", true],
    ["an unknown id opens nothing and keeps the address", false],
  ])("?id=: %s", async (_name, known) => {
    await startHost();
    const rent = await seedExpense({ title: "اجاره دفتر", startDate: fa("1403/01/01") });
    await seedPayment({ expenseId: rent.id, dueDate: fa("1403/01/01") });
    const id = known ? rent.id : "no-such-expense";
    const page = await begin({ query: `?id=${id}` });
    await expenseRow(page, "اجاره دفتر").waitFor();
    if (known) {
      await historyDialog(page).getByText(`اجاره دفتر — مجموع پرداخت‌ها: ۱۰۰ تومان`).waitFor();
      await eventually(() => new URL(page.url()).search).toBe("");
      await page.keyboard.press("Escape");
      await historyDialog(page).waitFor({ state: "hidden" });
      // It opened once: the page drawn again after closing leaves it closed.
      await page.getByRole("tab", { name: "سررسیدهای ماه" }).click();
      await page.getByTestId("month-table").waitFor();
      expect(await historyDialog(page).count()).toBe(0);
    } else {
      expect(await historyDialog(page).count()).toBe(0);
      expect(new URL(page.url()).search).toBe(`?id=${id}`);
    }
  });
});

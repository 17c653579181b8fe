// Shared set-up of the expenses page's browser tests: expenses and payments seeded through the
// data layer from Node, and a browser page on "/dashboard/expenses" whose clock stands on
// 1403/05/20 (10 August 2024).
import { mkdirSync } from "node:fs";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { expect } from "vitest";
import { addExpense, addExpensePayment, type Expense, type ExpensePayment, getExpensePayments, getExpenses } from "../../data";
import { toPersianDigits } from "../../data/format/digits";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";
import { shotsDir } from "../../testing/shots";

export const SHOT_DIR = shotsDir("e25");
export const fa = toPersianDigits;
export const TODAY = fa("1403/05/20");
const PAGE_CLOCK = new Date(2024, 7, 10, 10, 0, 0);

export const seedExpense = (fields: Parameters<typeof addExpense>[0]): Promise<Expense> =>
  addExpense({ amount: 200, currency: "IRT", ...fields });

export const seedPayment = (fields: Parameters<typeof addExpensePayment>[0]): Promise<ExpensePayment> =>
  addExpensePayment({ amount: 100, paymentDate: TODAY, method: "cash", ...fields });

export async function storedExpense(title: string): Promise<Expense | undefined> {
  return (await getExpenses()).find((e) => e.title === title);
}

export const storedPayments = (expenseId: string) => getExpensePayments(expenseId);

export interface ExpensesPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openExpensesPage(
  browser: Browser,
  host: RunningHost,
  init: { query?: string; theme?: string } = {},
): Promise<ExpensesPage> {
  const context = await hostContext(browser, host);
  await context.addInitScript((theme) => {
    window.localStorage.setItem("theme", theme);
    // Counts the page's announcements to the shell's expense reminders.
    const counter = window as unknown as { __expenseChanges: number };
    counter.__expenseChanges = 0;
    window.addEventListener("vorna-expense-data-changed", () => {
      counter.__expenseChanges += 1;
    });
  }, init.theme ?? "light");
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  await page.clock.setFixedTime(PAGE_CLOCK);
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/expenses${init.query ?? ""}`);
  // A dialog the address opens (?id=) hides the page from the accessibility tree
  // as soon as the data arrive, so the heading is looked up hidden or not.
  await page.getByRole("heading", { name: "هزینه‌ها", exact: true, includeHidden: true }).waitFor();
  return { context, page, errors };
}

export const formDialog = (page: Page): Locator => page.getByTestId("expense-form-dialog");
export const paymentDialog = (page: Page): Locator => page.getByTestId("expense-payment-dialog");
export const historyDialog = (page: Page): Locator => page.getByTestId("expense-history-dialog");
export const expenseRow = (page: Page, title: string): Locator => page.getByTestId("expense-row").filter({ hasText: title });
export const toast = (page: Page, text: string): Locator => page.locator("[data-sonner-toast]").filter({ hasText: text });
export const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

// The day under the calendar's keyboard cursor with the month shown; "" while the focus is
// between days.
const cursorDay = (page: Page) =>
  page.evaluate(() => {
    const day = document.activeElement?.closest(".rmdp-day");
    return day ? `${day.textContent ?? ""}|${document.querySelector(".rmdp-header-values")?.textContent ?? ""}` : "";
  });

/** Picks a date in a date field: `days` from the day the calendar opens on (the field's date,
 * else today), by the keyboard, each key waited for until the cursor has moved. */
export async function pickDate(page: Page, field: Locator, days: number): Promise<void> {
  await field.click();
  const calendar = page.getByTestId("date-calendar");
  await calendar.waitFor();
  await eventually(() => cursorDay(page)).not.toBe("");
  // The calendar runs right to left: the right arrow goes to the day before.
  const key = days < 0 ? "ArrowRight" : "ArrowLeft";
  for (let i = 0; i < Math.abs(days); i++) {
    const before = await cursorDay(page);
    await page.keyboard.press(key);
    await eventually(async () => {
      const now = await cursorDay(page);
      return now !== "" && now !== before;
    }).toBe(true);
  }
  await page.keyboard.press("Enter");
  await calendar.waitFor({ state: "detached" });
}

export async function shot(page: Page, name: string): Promise<void> {
  mkdirSync(SHOT_DIR, { recursive: true });
  await page.screenshot({ path: `${SHOT_DIR}/${name}.png`, fullPage: false });
}

/** How many times the page has announced a change of the expense data. */
export const expenseChanges = (page: Page): Promise<number> =>
  page.evaluate(() => (window as unknown as { __expenseChanges: number }).__expenseChanges);

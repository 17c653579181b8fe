// Shared set-up of the rentals page's browser tests: items, contracts and receipts seeded through
// the data layer from Node, and a browser page on "/dashboard/rentals" whose clock stands on
// 1403/05/20 (10 August 2024).
import { mkdirSync } from "node:fs";
import type { Browser, BrowserContext, Locator, Page, Request } from "playwright-core";
import { expect } from "vitest";
import {
  addRental,
  addRentalItem,
  addRentalPayment,
  getRentalItems,
  getRentalItemsPaginated,
  getRentalPayments,
  getRentals,
  type RentalContract,
  type RentalItem,
  type RentalReceipt,
} from "../../data/rentals";
import { toPersianDigits } from "../../data/format/digits";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";
import { shotsDir } from "../../testing/shots";

export const SHOT_DIR = shotsDir("rent26");
export const fa = toPersianDigits;
export const TODAY = "1403/05/20";
const PAGE_CLOCK = new Date(2024, 7, 10, 10, 0, 0);

export async function seedItem(fields: Record<string, unknown>): Promise<RentalItem> {
  const answer = await addRentalItem({ currency: "IRT", ...fields });
  if (!("id" in answer)) throw new Error(`item not stored: ${JSON.stringify(answer)}`);
  return answer;
}

export async function seedContract(fields: Record<string, unknown>): Promise<RentalContract> {
  const answer = await addRental({ rentAmount: 100_000, unit: "month", interval: 1, currency: "IRT", ...fields });
  if (!("id" in answer)) throw new Error(`contract not stored: ${JSON.stringify(answer)}`);
  return answer;
}

export async function seedReceipt(fields: Record<string, unknown>): Promise<RentalReceipt> {
  const answer = await addRentalPayment({ currency: "IRT", method: "نقدی", ...fields });
  if (!("id" in answer)) throw new Error(`receipt not stored: ${JSON.stringify(answer)}`);
  return answer;
}

export const allItems = async (): Promise<RentalItem[]> => (await getRentalItemsPaginated(1, 1000, "")).data;
export const activeItems = () => getRentalItems();
export const contracts = () => getRentals();
export const receiptsOf = (id: string) => getRentalPayments(id);

export interface RentalsPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openRentalsPage(
  browser: Browser,
  host: RunningHost,
  init: { query?: string; theme?: string } = {},
): Promise<RentalsPage> {
  const context = await hostContext(browser, host);
  await context.addInitScript((theme) => window.localStorage.setItem("theme", theme), init.theme ?? "light");
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  await page.clock.setFixedTime(PAGE_CLOCK);
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/rentals${init.query ?? ""}`);
  await page.getByRole("heading", { name: "اجاره‌دهی", exact: true, includeHidden: true }).waitFor();
  return { context, page, errors };
}

export const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });
export const toast = (page: Page, text: string): Locator => page.locator("[data-sonner-toast]").filter({ hasText: text });
export const itemDialog = (page: Page): Locator => page.getByTestId("rental-item-dialog");
export const contractDialog = (page: Page): Locator => page.getByTestId("rental-contract-dialog");
export const receiptsDialog = (page: Page): Locator => page.getByTestId("rental-receipts-dialog");
export const returnDialog = (page: Page): Locator => page.getByTestId("rental-return-dialog");
export const listRow = (page: Page, text: string): Locator => page.getByTestId("data-list-row").filter({ hasText: text });

/** The request that stores a rent receipt. */
export const isReceiptInsert = (request: Request): boolean =>
  request.url().includes("/ipc/") && (request.postData() ?? "").includes("INSERT INTO rental_payments");

// The day under the calendar's keyboard cursor, with the month shown; "" between days.
const cursorDay = (page: Page) =>
  page.evaluate(() => {
    const day = document.activeElement?.closest(".rmdp-day");
    return day ? `${day.textContent ?? ""}|${document.querySelector(".rmdp-header-values")?.textContent ?? ""}` : "";
  });

async function pressUntilMoved(page: Page, key: string): Promise<void> {
  const before = await cursorDay(page);
  await page.keyboard.press(key);
  await eventually(async () => {
    const now = await cursorDay(page);
    return now !== "" && now !== before;
  }).toBe(true);
}

/** Picks `to` in a date field whose calendar opens on `from` (its date, else today), a month
 * key per month and an arrow per day, each key waited for until the cursor moved. Both dates
 * are Latin "Y/MM/DD" with a day the months between have. */
export async function pickJalali(page: Page, field: Locator, from: string, to: string): Promise<void> {
  const [fy, fm, fd] = from.split("/").map(Number) as [number, number, number];
  const [ty, tm, td] = to.split("/").map(Number) as [number, number, number];
  await field.click();
  const calendar = page.getByTestId("date-calendar");
  await calendar.waitFor();
  await eventually(() => cursorDay(page)).not.toBe("");
  const months = (ty - fy) * 12 + (tm - fm);
  for (let i = 0; i < Math.abs(months); i++) await pressUntilMoved(page, months < 0 ? "PageUp" : "PageDown");
  const days = td - fd;
  // The calendar runs right to left: the left arrow goes to the next day.
  for (let i = 0; i < Math.abs(days); i++) await pressUntilMoved(page, days < 0 ? "ArrowRight" : "ArrowLeft");
  await page.keyboard.press("Enter");
  await calendar.waitFor({ state: "detached" });
}

export async function shot(page: Page, name: string): Promise<void> {
  mkdirSync(SHOT_DIR, { recursive: true });
  await page.screenshot({ path: `${SHOT_DIR}/${name}.png`, fullPage: false });
}

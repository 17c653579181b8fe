// The new invoice form at the smallest window (1200 x 800, sidebar open): the date field from
// the keyboard and its closing, the room of a line's description, the line search with Persian
// digits and Arabic letters (and the stock it moves), the focus of a new extra text, and
// leaving for the instalment sale without losing what was typed.
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { addDaysToPersianDate, addItem, getItems, getTodayDate, type Item } from "../data";
import { NEW_INVOICE_TEXTS as T } from "../documents/invoiceForm/texts";
import { launchBrowser } from "../testing/browser";
import {
  fillNumber,
  line,
  openInvoicePage,
  pickCustomer,
  seedCustomer,
  SHOTS,
  shoot,
  startInvoiceHost,
  toast,
  type InvoiceHost,
} from "./support/invoice";

const WINDOW = { width: 1200, height: 800 };

async function openSmall(browser: Browser, host: InvoiceHost, theme = "light") {
  const opened = await openInvoicePage(browser, host.host, { theme });
  await opened.page.setViewportSize(WINDOW);
  return opened;
}

/** The calendar of the open date field, if any. */
function calendar(page: Page) {
  return page.getByTestId("date-calendar");
}

async function focusInCalendar(page: Page): Promise<boolean> {
  return page.evaluate(() => document.activeElement?.closest("[data-testid='date-calendar']") != null);
}

/** Searches a line's description box; the offered choices are read with `offered`. */
async function searchLine(page: Page, index: number, text: string): Promise<void> {
  await line(page, index)
    .getByRole("button", { name: /^شرح ردیف/ })
    .click();
  await page.getByPlaceholder("نام، کد یا بارکد کالا...").fill(text);
}

const offered = (page: Page) => page.getByRole("option").allInnerTexts();

describe("the new invoice form at 1200 x 800", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let iron: Item;
  let cake: Item;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    const add = async (fields: Record<string, unknown>): Promise<Item> => {
      const answer = await addItem(fields);
      if (answer.status !== "created") throw new Error(`item not created: ${JSON.stringify(fields)}`);
      return answer.item;
    };
    // The first item of an empty catalogue gets the code 1001.
    iron = await add({ name: "اتو بخار فیلیپس", price: 12500000, unit: "دستگاه", quantity: 8 });
    cake = await add({ name: "کیک یزدی", price: 85000, unit: "بسته", quantity: 40 });
    await seedCustomer({ name: "مریم احمدی", phone: "09121234567" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("finds a code in Persian digits and a name with Arabic letters, links the lines and moves their stock", async () => {
    expect(iron.code).toBe("1001");
    const { page, errors, context } = await openSmall(browser, host, "dark");
    try {
      // Found by its code: the typed text is not offered, since the code matches exactly.
      // (The catalogue arrives after the form is drawn.)
      await searchLine(page, 0, "۱۰۰۱");
      await expect.poll(() => offered(page), { timeout: 60000 }).toEqual([expect.stringContaining("اتو بخار فیلیپس")]);
      await page.getByRole("option", { name: /اتو بخار فیلیپس/ }).click();
      await page.keyboard.press("Control+q");
      // Typed with the Arabic kaf and yeh of an Arabic keyboard.
      await searchLine(page, 1, "كيك يزدي");
      expect(await offered(page)).toEqual([expect.stringContaining("کیک یزدی")]);
      await page.getByRole("option", { name: /کیک یزدی/ }).click();
      await fillNumber(line(page, 1).getByLabel(/^تعداد ردیف/), "۳");
      await pickCustomer(page, "مریم", "مریم احمدی");
      expect(await page.getByTestId("line-stock").allInnerTexts()).toEqual(["۸ دستگاه", "۴۰ بسته"]);

      // The description has its room: nothing of it is cut, and no part of the grid is hidden.
      const description = line(page, 0).getByTestId("line-description");
      const room = await description.evaluate((el) => ({ width: el.clientWidth, needed: el.scrollWidth }));
      expect(room.needed).toBeLessThanOrEqual(room.width);
      expect(room.width).toBeGreaterThan(200);
      const grid = await page.locator(".line-grid").evaluate((el) => ({ width: el.clientWidth, needed: el.scrollWidth }));
      expect(grid.needed).toBeLessThanOrEqual(grid.width);
      // Every number of a line fits its field or cell.
      for (const field of [/^قیمت واحد ردیف/, /^تعداد ردیف/, /^تخفیف ردیف/]) {
        const fit = await line(page, 0)
          .getByLabel(field)
          .evaluate((el) => el.scrollWidth <= el.clientWidth);
        expect(fit, String(field)).toBe(true);
      }
      const total = line(page, 0).getByTestId("line-total");
      expect(await total.innerText()).toBe("۱۲٬۵۰۰٬۰۰۰ تومان");
      expect(await total.evaluate((el) => el.scrollWidth <= el.clientWidth)).toBe(true);
      expect(await page.getByTestId("app-sidebar").getAttribute("data-state")).toBe("expanded");
      await page.mouse.move(0, 0);
      await shoot(page, "invoice-small-window.png");

      await page.keyboard.press("Control+s");
      await page.waitForURL((url) => url.pathname === "/dashboard/invoices/preview");
      const stock = new Map((await getItems()).map((item) => [item.id, item.quantity]));
      expect([stock.get(iron.id), stock.get(cake.id)]).toEqual([7, 37]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("opens the calendar with the focus on the chosen day, picks days from the keyboard and keeps Tab inside", async () => {
    const { page, errors, context } = await openSmall(browser, host);
    try {
      const issueDate = page.locator("#issue-date");
      const today = getTodayDate("fa");
      expect(await issueDate.innerText()).toBe(today);

      await issueDate.click();
      await calendar(page).waitFor();
      await expect.poll(() => focusInCalendar(page)).toBe(true);
      expect(await page.evaluate(() => document.activeElement?.classList.contains("rmdp-selected"))).toBe(true);
      await page.mouse.move(0, 0);
      await page.screenshot({ path: join(SHOTS, "invoice-calendar-open.png") });

      // Tab stays within the calendar, which stays open.
      await page.keyboard.press("Tab");
      expect(await focusInCalendar(page)).toBe(true);
      await page.keyboard.press("Shift+Tab");
      expect(await focusInCalendar(page)).toBe(true);
      expect(await calendar(page).isVisible()).toBe(true);

      // The grid runs right to left: the left arrow is the next day. Enter picks and closes.
      await issueDateCursorOnSelected(page);
      await page.keyboard.press("ArrowLeft");
      await expect.poll(() => page.evaluate(() => document.activeElement?.classList.contains("rmdp-selected") === false)).toBe(true);
      await page.keyboard.press("Enter");
      await calendar(page).waitFor({ state: "detached" });
      const tomorrow = addDaysToPersianDate(today, 1);
      expect(await issueDate.innerText()).toBe(tomorrow);
      expect(await page.evaluate(() => document.activeElement?.id)).toBe("issue-date");

      // Five weeks down crosses into another month; the right arrow goes back a day.
      await page.keyboard.press("Enter");
      await calendar(page).waitFor();
      await issueDateCursorOnSelected(page);
      for (let week = 0; week < 5; week += 1) await pressAndMove(page, "ArrowDown");
      await pressAndMove(page, "ArrowRight");
      await page.keyboard.press("Enter");
      await calendar(page).waitFor({ state: "detached" });
      expect(await issueDate.innerText()).toBe(addDaysToPersianDate(tomorrow, 34));

      // The empty due date opens on today.
      await page.locator("#due-date").click();
      await calendar(page).waitFor();
      await expect.poll(() => focusInCalendar(page)).toBe(true);
      expect(await page.evaluate(() => document.activeElement?.classList.contains("rmdp-today"))).toBe(true);
      await page.keyboard.press("Space");
      await calendar(page).waitFor({ state: "detached" });
      expect(await page.locator("#due-date").innerText()).toBe(today);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  // Where a press outside lands, measured before the calendar opens over it.
  const centreOf = async (page: Page, target: "unit" | "title"): Promise<{ x: number; y: number }> => {
    const field = target === "unit" ? line(page, 0).getByLabel(/^واحد ردیف/) : page.getByRole("heading", { name: /فاکتور فروش/ });
    const box = (await field.boundingBox())!;
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };

  it.each([
    { name: "Escape", press: null },
    { name: "a click on the unit field of line 1, under the calendar", press: "unit" as const },
    { name: "a click on the page title", press: "title" as const },
  ])("closes the calendar on $name without picking anything", async ({ press }) => {
    const { page, errors, context } = await openSmall(browser, host);
    try {
      const issueDate = page.locator("#issue-date");
      const before = await issueDate.innerText();
      const point = press ? await centreOf(page, press) : null;
      await issueDate.click();
      await calendar(page).waitFor();
      if (point) await page.mouse.click(point.x, point.y);
      else await page.keyboard.press("Escape");
      await calendar(page).waitFor({ state: "detached" });
      expect(await issueDate.innerText()).toBe(before);
      // The press only closed the calendar: it reached nothing under it.
      expect(await page.getByRole("listbox").count()).toBe(0);
      // The focus goes back to the field just after the calendar has gone: waited for, not read at once.
      await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe("issue-date");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("moves the focus into a new extra text, so typing goes into it", async () => {
    const { page, context } = await openSmall(browser, host);
    try {
      await line(page, 0).getByRole("button", { name: "توضیحات تکمیلی" }).click();
      await page.getByRole("button", { name: "افزودن توضیحات جدید" }).click();
      // Typed straight away: a space must not press the add button again.
      await page.keyboard.type("رنگ مشکی");
      expect(await page.getByPlaceholder("توضیحات ۱").inputValue()).toBe("رنگ مشکی");
      expect(await page.getByPlaceholder("توضیحات ۲").count()).toBe(0);
      await page.getByRole("button", { name: "افزودن توضیحات جدید" }).press("Enter");
      await page.keyboard.type("گارانتی");
      expect(await page.getByPlaceholder("توضیحات ۲").inputValue()).toBe("گارانتی");
      // Removing the second gives the focus back to the first.
      await page.getByRole("button", { name: "حذف توضیحات ۲" }).click();
      expect(await page.evaluate(() => (document.activeElement as HTMLInputElement | null)?.value)).toBe("رنگ مشکی");
      await page.keyboard.press("Escape");
      expect(await line(page, 0).getByTestId("extra-count").innerText()).toBe("۱");
    } finally {
      await context.close();
    }
  });

  it("asks before Ctrl+X leaves typed data the draft would not bring back, and keeps a restorable draft", async () => {
    const { page, errors, context } = await openSmall(browser, host);
    try {
      const notes = page.getByLabel("یادداشت فاکتور");
      await notes.fill("گارانتی یک ساله");
      await page.mouse.click(5, 400);
      await page.keyboard.press("Control+x");
      const dialog = page.getByRole("dialog", { name: "رفتن به فروش اقساطی" });
      await dialog.waitFor();
      await dialog.getByRole("button", { name: "ماندن در فاکتور" }).click();
      await dialog.waitFor({ state: "detached" });
      expect(new URL(page.url()).pathname).toBe("/dashboard/invoice");
      expect(await notes.inputValue()).toBe("گارانتی یک ساله");

      // With a described first line the draft comes back, so the key leaves at once.
      await line(page, 0)
        .getByRole("button", { name: /^شرح ردیف/ })
        .click();
      await page.getByPlaceholder("نام، کد یا بارکد کالا...").fill("کالای سفارشی");
      await page.getByRole("option", { name: 'استفاده از : "کالای سفارشی"' }).click();
      await page.mouse.click(5, 400);
      await page.keyboard.press("Control+x");
      await page.waitForURL((url) => url.pathname === "/dashboard/installment-sales");
      await page.goto(`${host.host.url}/dashboard/invoice`);
      await page.getByTestId("new-invoice").waitFor();
      await toast(page, T.draftRestored).waitFor();
      expect(await notes.inputValue()).toBe("گارانتی یک ساله");
      expect(await line(page, 0).getByTestId("line-description").innerText()).toBe("کالای سفارشی");

      // Leaving anyway, once asked, goes.
      await page.getByRole("button", { name: "بازنشانی", exact: true }).click();
      await toast(page, "بازنشانی فاکتور").getByRole("button", { name: "بازنشانی کن" }).click();
      await toast(page, T.resetDone).waitFor();
      await toast(page, "بازنشانی فاکتور").waitFor({ state: "detached" });
      await notes.fill("فقط یادداشت");
      await page.mouse.click(5, 400);
      await page.keyboard.press("Control+x");
      await dialog.getByRole("button", { name: "رفتن به فروش اقساطی" }).click();
      await page.waitForURL((url) => url.pathname === "/dashboard/installment-sales");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

/** Waits until the open calendar's focus rests on the chosen day. */
// The day under the keyboard's cursor, with the month shown ("" while the focus is between
// days, as when the grid turns to another month): a key moved it once this changes.
const cursorDay = (page: Page) =>
  page.evaluate(() => {
    const day = document.activeElement?.closest(".rmdp-day");
    return day ? `${day.textContent ?? ""}|${document.querySelector(".rmdp-header-values")?.textContent ?? ""}` : "";
  });

/** Presses a key in the calendar and waits until the cursor rests on another day, as a user
 * sees it move. */
async function pressAndMove(page: Page, key: string): Promise<void> {
  const before = await cursorDay(page);
  await page.keyboard.press(key);
  await expect
    .poll(async () => {
      const now = await cursorDay(page);
      return now !== "" && now !== before;
    })
    .toBe(true);
}

async function issueDateCursorOnSelected(page: Page): Promise<void> {
  await expect.poll(() => page.evaluate(() => document.activeElement?.classList.contains("rmdp-selected") === true)).toBe(true);
}

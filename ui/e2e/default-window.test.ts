// Every list and form screen at the program's default window, 1200 × 800, over a book of the
// longest realistic content (60-character names, 80-character codes, long stored image names):
// nothing scrolls sideways, every row's actions lie inside the window and can be clicked, the
// cells of a row do not lie over each other, and every field shows its value whole. Each tab of
// a screen is looked at too. The screens are the routes the subsystems declare.
import { readdirSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  addCheque,
  addCustomer,
  addExpense,
  addItem,
  addNote,
  addPayrollItem,
  addPersonnel,
  addRental,
  addRentalItem,
  addSupplier,
  buildMonthlyDraft,
  defaultRates,
  getDb,
  getTodayJalali,
  periodYear,
  savePayrollRates,
  savePayrollRun,
  toPeriod,
  updateUserSettingsBatch,
} from "../data";
import { addSale, addTestPurchase, line } from "../data/testing/reportFixtures";
import type { RouteModule } from "../shell/routes/routeTypes";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";

const WINDOW = { width: 1200, height: 800 };
const LONG_NAME = "شرکت بازرگانی و پخش سراسری لوازم‌التحریر و نوشت‌افزار مهرگان";
const LONG_CODE = "SKU-2026-STATIONERY-NOTEBOOK-A5-SPIRAL-HARDCOVER-100-SHEETS-BLUE-LINED-EXPORT-01";
const LONG_IMAGE = `uploads/${"business-logo-high-resolution-final-version-".repeat(3)}1766000000000.png`;
const LONG_STAMP = `uploads/${"business-stamp-scanned-round-seal-".repeat(3)}1766000000001.png`;

// The stored image names are only names: their files are not in the book's folder.
const missingImage = (error: string) => error.includes("status of 404") || error.includes("uploads/business-");

// Sheets laid out as paper are measured by their own tests; the start page only decides.
const NOT_SCREENS = new Set(["/", "/update-required"]);
const isSheet = (path: string) => /\/(print|preview)$/.test(path);

async function declaredScreens(): Promise<string[]> {
  const uiDir = join(REPO_ROOT, "ui");
  const paths: string[] = [];
  for (const entry of readdirSync(uiDir, { withFileTypes: true })) {
    if (!entry.isDirectory()) continue;
    const file = join(uiDir, entry.name, "routes.ts");
    let module: RouteModule;
    try {
      module = (await import(pathToFileURL(file).href)) as RouteModule;
    } catch (error) {
      if ((error as NodeJS.ErrnoException).code === "ERR_MODULE_NOT_FOUND") continue;
      throw error;
    }
    for (const route of module.routes) if (route.page && !NOT_SCREENS.has(route.path) && !isSheet(route.path)) paths.push(route.path);
  }
  return paths.sort();
}

interface Seeded {
  customerId: string;
  supplierId: string;
  invoiceId: string;
  purchaseId: string;
}

async function seedLongBook(): Promise<Seeded> {
  await updateUserSettingsBatch({ logoPath: LONG_IMAGE, stampPath: LONG_STAMP, address: `${LONG_NAME}، ${LONG_NAME}` });
  const customer = await addCustomer({
    id: crypto.randomUUID(),
    name: LONG_NAME,
    phone: "09121234567",
    nationalCode: "0012345678",
    address: `${LONG_NAME}، خیابان ${LONG_NAME}`,
  });
  const supplier = await addSupplier({ id: crypto.randomUUID(), name: `تامین ${LONG_NAME}`, phone: "09351234567" });
  for (let n = 0; n < 3; n += 1) {
    const item = await addItem({
      name: `${LONG_NAME} ${n + 1}`,
      barcode: `626000000001712${n}`,
      price: 123_456_789_012,
      buyPrice: 98_765_432_109,
      unit: "بسته‌بندی",
      quantity: 123456.333,
    });
    if (item.status !== "created") throw new Error(`item not stored: ${JSON.stringify(item)}`);
    // The form numbers new items itself; a code typed in by hand (or imported) can be this long.
    await (await getDb()).execute("UPDATE items SET code = ? WHERE id = ?", [`${LONG_CODE.slice(0, 78)}-${n}`, item.item.id]);
  }
  const lines = [
    line({ description: `${LONG_NAME} ${LONG_CODE}`, quantity: 123.333, unitPrice: 123_456_789, unit: "بسته‌بندی" }),
    line({ description: LONG_NAME, quantity: 0.333, unitPrice: 9_876_543, unit: "عدد" }),
  ];
  const invoiceId = await addSale({ issueDate: "1403/05/10", lines, number: "INV-1403-000123", customerId: customer.id, paid: 1000 });
  const purchaseId = await addTestPurchase({ issueDate: "1403/05/11", lines });
  await addNote({ title: LONG_NAME, content: `${LONG_NAME} ${LONG_CODE}` });
  await addCheque({
    direction: "incoming",
    amount: 123_456_789_012,
    currency: "IRT",
    payerName: LONG_NAME,
    payeeName: LONG_NAME,
    bankName: "بانک قرض‌الحسنه مهر ایران",
    number: LONG_CODE.slice(0, 30),
    dueDate: "1403/06/01",
    status: "pending",
  });
  await addExpense({
    title: LONG_NAME,
    category: LONG_NAME,
    amount: 123_456_789_012,
    currency: "IRT",
    type: "one-time",
    startDate: "1403/05/01",
  });
  const person = await addPersonnel({
    name: LONG_NAME,
    fatherName: LONG_NAME,
    nationalCode: "0012345678",
    phone: "09131234567",
    jobTitle: LONG_NAME,
    insuranceCode: LONG_CODE.slice(0, 30),
    isActive: true,
    startDate: "1400/01/01",
    data: { baseSalary: 123_456_789, housing: 12_345_678, food: 12_345_678 },
  });
  if ("status" in person) throw new Error("person not stored");
  const second = await addPersonnel({
    name: `${LONG_NAME.slice(0, 55)} دوم`,
    jobTitle: LONG_NAME,
    isActive: true,
    startDate: "1400/01/01",
    data: { baseSalary: 98_765_432 },
  });
  if ("status" in second) throw new Error("person not stored");
  // The run of the current month is built only once its year has rates; the second person's
  // slip is saved, so that the run shows a row of entries and a row of actions.
  const period = toPeriod(getTodayJalali());
  await savePayrollRates(periodYear(period)!, defaultRates());
  const draft = await buildMonthlyDraft(period, { currency: "IRT" });
  if (!("rows" in draft)) throw new Error(`no payroll draft: ${JSON.stringify(draft)}`);
  const slip = draft.rows.find((row) => row.person.id === second.id);
  const saved = await savePayrollRun(period, [{ personnelId: second.id, person: second, slip: slip?.slip }], {
    currency: "IRT",
    status: "saved",
  });
  if (saved.saved.length !== 1) throw new Error(`the slip was not saved: ${JSON.stringify(saved)}`);
  // The month's advance and bonus show in cards of their own under the run, with big figures.
  const advance = await addPayrollItem({
    personnelId: person.id,
    period,
    kind: "advance",
    currency: "IRT",
    gross: 123_456_789,
    net: 123_456_789,
    payDate: getTodayJalali(),
    data: { titleSnapshot: LONG_NAME, payment: { method: "نقدی", amount: 123_456_789, description: LONG_NAME, paidAt: "" } },
  });
  const bonus = await addPayrollItem({
    personnelId: second.id,
    period,
    kind: "bonus",
    currency: "IRT",
    status: "saved",
    gross: 123_456_789_012,
    insuranceEmployee: 8_641_975_231,
    tax: 12_345_678_901,
    net: 102_469_134_880,
    payDate: getTodayJalali(),
    data: { titleSnapshot: second.name },
  });
  if (!("id" in advance) || !("id" in bonus)) throw new Error(`items not stored: ${JSON.stringify([advance, bonus])}`);
  const rentalItem = await addRentalItem({ name: LONG_NAME, code: LONG_CODE.slice(0, 60), currency: "IRT", rentAmount: 123_456_789 });
  if (!("id" in rentalItem)) throw new Error(`rental item not stored: ${JSON.stringify(rentalItem)}`);
  const contract = await addRental({
    rentalItemId: rentalItem.id,
    customerId: customer.id,
    renterName: LONG_NAME,
    renterPhone: "09121234567",
    number: "1403-001",
    rentAmount: 123_456_789,
    unit: "month",
    interval: 1,
    currency: "IRT",
    startDate: "1403/01/01",
    endDate: "1404/01/01",
    deposit: 987_654_321,
    notes: LONG_NAME,
  });
  if (!("id" in contract)) throw new Error(`contract not stored: ${JSON.stringify(contract)}`);
  return { customerId: customer.id, supplierId: supplier.id, invoiceId, purchaseId };
}

/** The address that opens a screen with the seeded record, for the screens that show one. */
function addressOf(path: string, seeded: Seeded): string {
  const ids: Record<string, string> = {
    "/dashboard/customers/customer": seeded.customerId,
    "/dashboard/customers/statement": seeded.customerId,
    "/dashboard/purchases/suppliers/supplier": seeded.supplierId,
    "/dashboard/purchases/suppliers/statement": seeded.supplierId,
    "/dashboard/invoices/edit": seeded.invoiceId,
    "/dashboard/purchases/edit": seeded.purchaseId,
  };
  return ids[path] ? `${path}?id=${ids[path]}` : path;
}

/** What does not fit on the screen as it stands, as readable lines (none when it all fits). */
async function layoutFaults(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const faults: string[] = [];
    const where = (el: Element) => {
      const id = el.closest("[data-testid]")?.getAttribute("data-testid") ?? "";
      const text = (el.textContent ?? "").trim().slice(0, 40);
      return `<${el.tagName.toLowerCase()}> in [${id}] "${text}"`;
    };
    const visible = (el: Element) => {
      const box = el.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(el).visibility !== "hidden";
    };
    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth + 1) faults.push(`the page scrolls sideways: ${root.scrollWidth} in ${root.clientWidth}`);
    const main = document.querySelector("main") ?? document.body;
    for (const el of Array.from(main.querySelectorAll<HTMLElement>("*"))) {
      if (!visible(el)) continue;
      const style = getComputedStyle(el);
      // A strip of links made to scroll sideways (the help's chips) may; the widths of a table's
      // first row's cells are told, to show which column is too wide.
      if ((style.overflowX === "auto" || style.overflowX === "scroll") && el.scrollWidth > el.clientWidth + 1 && !el.closest("nav"))
        faults.push(
          `${where(el)} scrolls sideways: ${el.scrollWidth} in ${el.clientWidth} ${Array.from(el.querySelectorAll("tr:nth-child(1) > *"))
            .map((c) => `${(c.textContent ?? "").trim().slice(0, 12)}=${Math.round(c.getBoundingClientRect().width)}`)
            .join(" | ")}`,
        );
    }
    for (const field of Array.from(
      main.querySelectorAll<HTMLInputElement>("input:not([type=checkbox]):not([type=radio]):not([type=file]):not([type=hidden]), textarea"),
    )) {
      if (!visible(field) || field.tagName === "TEXTAREA" || field.value === "") continue;
      if (field.scrollWidth > field.clientWidth + 1)
        faults.push(`the field ${where(field.parentElement ?? field)} cuts "${field.value}": ${field.scrollWidth} in ${field.clientWidth}`);
    }
    for (const row of Array.from(main.querySelectorAll("tr"))) {
      if (!visible(row)) continue;
      const cells = Array.from(row.children)
        .filter(visible)
        .map((cell) => cell.getBoundingClientRect());
      for (let i = 1; i < cells.length; i += 1) {
        const [a, b] = [cells[i - 1]!, cells[i]!];
        const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        if (overlap > 1) faults.push(`the cells of a row lie over each other by ${Math.round(overlap)} px: ${where(row)}`);
      }
    }
    for (const button of Array.from(main.querySelectorAll<HTMLElement>("button, a[href], [role=button]"))) {
      if (!visible(button) || button.closest("[aria-hidden=true], nav")) continue;
      const box = button.getBoundingClientRect();
      if (box.left < -1 || box.right > window.innerWidth + 1) {
        faults.push(`the control ${where(button)} lies outside the window: ${Math.round(box.left)}..${Math.round(box.right)}`);
        continue;
      }
      // A control that can be seen must take a real click: nothing drawn over its middle.
      const x = box.left + box.width / 2;
      const y = box.top + box.height / 2;
      if (y < 0 || y > window.innerHeight) continue;
      const hit = document.elementFromPoint(x, y);
      if (hit && !button.contains(hit) && !hit.contains(button) && !document.querySelector("header")?.contains(hit))
        faults.push(`the control ${where(button)} is covered by ${where(hit)}`);
    }
    return faults;
  });
}

/** Waits until the screen has drawn its content: no loading view, and no further change in
 * its size or its markup. Answers what was last seen when it does not come to rest. */
async function settled(page: Page): Promise<string | null> {
  await page.locator("main").waitFor();
  let previous = "";
  let seen = "";
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    seen = await page.evaluate(() => {
      const main = document.querySelector("main");
      const busy = main?.querySelector('[data-testid="page-loading"], [aria-busy="true"]');
      return busy ? `busy: ${busy.outerHTML.slice(0, 200)}` : `${document.documentElement.scrollWidth}:${main?.innerHTML.length ?? 0}`;
    });
    if (!seen.startsWith("busy") && seen === previous) return null;
    previous = seen;
    await new Promise((next) => setTimeout(next, 250)); // the poll's interval
  }
  return seen;
}

describe("the screens at the default window", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let seeded: Seeded;
  let screens: string[];

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    seeded = await seedLongBook();
    screens = await declaredScreens();
  }, 120000);
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("fits the payroll run with typed amounts and long names", async () => {
    const context = await hostContext(browser, host.host);
    const page = await context.newPage();
    await page.setViewportSize(WINDOW);
    const errors = watchErrors(page);
    try {
      await page.goto(`${host.host.url}/dashboard/payroll`);
      await page.getByRole("tab", { name: "لیست حقوق" }).click();
      await page.getByRole("button", { name: "ساخت لیست از قراردادها" }).click();
      const rows = page.getByTestId("run-row");
      await expect.poll(() => rows.count(), { timeout: 60000 }).toBe(2);
      const draftRow = rows.filter({ has: page.locator("input") });
      const inputs = draftRow.locator("input");
      await expect.poll(() => inputs.count()).toBe(3);
      for (let i = 0; i < 3; i += 1) {
        await inputs.nth(i).click();
        await page.keyboard.type("12345678");
      }
      await expect
        .poll(() => inputs.evaluateAll((all) => all.map((input) => (input as HTMLInputElement).value)))
        .toEqual(["۱۲٬۳۴۵٬۶۷۸", "۱۲٬۳۴۵٬۶۷۸", "۱۲٬۳۴۵٬۶۷۸"]);
      await page.getByTestId("run-oneoff-card").waitFor();
      await page.getByTestId("run-advances-card").waitFor();
      // The saved slip's row carries its actions (print, pay, delete).
      await expect.poll(() => rows.filter({ has: page.getByRole("button", { name: /حذف/ }) }).count()).toBe(1);
      // The gross takes the typed amounts in: the row is drawn as typed before it is measured.
      expect(await settled(page)).toBeNull();
      expect(await layoutFaults(page)).toEqual([]);
      const whole = await inputs.evaluateAll((all) =>
        all.map((input) => ({
          value: (input as HTMLInputElement).value,
          cut: input.scrollWidth > input.clientWidth,
          width: input.clientWidth,
        })),
      );
      for (const field of whole) expect(field.cut, `"${field.value}" in ${field.width} px`).toBe(false);
      // The build's toasts gone first, so none lies over the page in the picture.
      await expect.poll(() => page.locator("[data-sonner-toast]").count(), { timeout: 60000 }).toBe(0);
      await mkdir(join(REPO_ROOT, "test-results"), { recursive: true });
      await page.screenshot({ path: join(REPO_ROOT, "test-results", "default-window-payroll-run.png") });
    } finally {
      await context.close();
    }
    expect(errors.filter((error) => !missingImage(error))).toEqual([]);
  }, 120000);

  it("fits every list and form screen, and each of their tabs, with the longest content", async () => {
    expect(screens).toEqual(
      expect.arrayContaining(["/dashboard/items", "/dashboard/rentals", "/dashboard/payroll", "/dashboard/settings", "/dashboard/invoice"]),
    );
    const context = await hostContext(browser, host.host);
    const page = await context.newPage();
    await page.setViewportSize(WINDOW);
    const errors = watchErrors(page);
    const faults: string[] = [];
    try {
      for (const path of screens) {
        await page.goto(host.host.url + addressOf(path, seeded));
        const restless = await settled(page);
        if (restless) faults.push(`${path}: does not come to rest (${restless})`);
        for (const fault of await layoutFaults(page)) faults.push(`${path}: ${fault}`);
        const tabs = page.locator("main [role=tablist]:not([role=dialog] *) [role=tab]");
        const count = await tabs.count();
        for (let i = 0; i < count; i += 1) {
          const tab = tabs.nth(i);
          if ((await tab.getAttribute("aria-selected")) === "true" || (await tab.isDisabled())) continue;
          const name = (await tab.textContent())?.trim();
          await tab.click();
          const tabRestless = await settled(page);
          if (tabRestless) faults.push(`${path} (${name}): does not come to rest (${tabRestless})`);
          for (const fault of await layoutFaults(page)) faults.push(`${path} (${name}): ${fault}`);
        }
      }
    } finally {
      await context.close();
    }
    expect(faults).toEqual([]);
    expect(errors.filter((error) => !missingImage(error))).toEqual([]);
  }, 600000);
});

// Shared set-up of the new invoice's browser tests: a headless host over an application
// folder with a business in its settings, a catalogue and customers seeded through the data
// layer from Node, and a browser page on "/dashboard/invoice".
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import {
  addCustomer,
  addItem,
  addItemCategory,
  adjustCustomerBalance,
  closeDb,
  connectBridge,
  disconnectBridge,
  type Item,
} from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import { REPO_ROOT, startHost, type RunningHost } from "../../testing/host";

export const SHOTS = join(REPO_ROOT, "test-results");

export const BUSINESS_SETTINGS = Object.freeze({
  companyName: "فروشگاه ورنا",
  id: "business-1",
  showMascot: false,
  currency: "IRT",
  locale: "fa",
  invoiceNumbering: 1,
  bankDetails: [{ id: "1700000000000", bankName: "بانک ملت", owner: "علی رضایی", card: "6104337812345678", account: "", iban: "" }],
  defaultBankId: "1700000000000",
});

export interface InvoiceHost {
  host: RunningHost;
  stop(): Promise<void>;
}

/** A host whose folder holds the business settings (with `settings` laid over them); the
 * data layer of this Node process is pointed at it for seeding and for reading back. `args`
 * go to the host (such as the answers of its open dialogs). */
export async function startInvoiceHost(settings: Record<string, unknown> = {}, args: string[] = []): Promise<InvoiceHost> {
  const appDir = mkdtempSync(join(tmpdir(), "vorna-invoice-"));
  writeFileSync(join(appDir, "user-settings.json"), JSON.stringify({ ...BUSINESS_SETTINGS, ...settings }, null, 2));
  const host = await startHost({ appDir, args });
  connectBridge({ url: host.url, key: host.key });
  mkdirSync(SHOTS, { recursive: true });
  return {
    host,
    stop: async () => {
      await closeDb();
      disconnectBridge();
      await host.stop();
      rmSync(appDir, { recursive: true, force: true });
    },
  };
}

export interface Catalogue {
  pen: Item;
  notebook: Item;
  bag: Item;
}

/** Three items in two categories: a pen (stock 10), a notebook (stock 5), a bag (stock 0). */
export async function seedCatalogue(): Promise<Catalogue> {
  const stationery = await addItemCategory("نوشت افزار");
  const bags = await addItemCategory("کیف");
  const add = async (fields: Record<string, unknown>): Promise<Item> => {
    const answer = await addItem(fields);
    if (answer.status !== "created") throw new Error(`item not created: ${JSON.stringify(fields)}`);
    return answer.item;
  };
  return {
    pen: await add({ name: "خودکار آبی", barcode: "6260000000017", price: 15000, unit: "عدد", quantity: 10, categoryId: stationery?.id }),
    notebook: await add({ name: "دفتر صد برگ", price: 42000, unit: "جلد", quantity: 5, categoryId: stationery?.id }),
    bag: await add({ name: "کیف مدرسه", price: 350000, unit: "عدد", quantity: 0, categoryId: bags?.id }),
  };
}

export async function seedCustomer(fields: { name: string; phone?: string }, credit = 0): Promise<{ id: string; name: string }> {
  const party = await addCustomer({ id: crypto.randomUUID(), ...fields });
  if (credit > 0) await adjustCustomerBalance(party.id, -credit, "IRT", "پیش پرداخت", "۱۴۰۳/۰۱/۰۱");
  return party;
}

export interface InvoicePage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

/** A browser page on the new invoice form, once the form is on screen. */
export async function openInvoicePage(
  browser: Browser,
  host: RunningHost,
  options: { theme?: string; query?: string } = {},
): Promise<InvoicePage> {
  const context = await hostContext(browser, host);
  if (options.theme) {
    await context.addInitScript((theme) => {
      if (!window.localStorage.getItem("theme")) window.localStorage.setItem("theme", theme);
    }, options.theme);
  }
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/invoice${options.query ?? ""}`);
  await page.getByTestId("new-invoice").waitFor();
  return { context, page, errors };
}

// --- what a user does on the form ---------------------------------------------------------

export function lineRows(page: Page): Locator {
  return page.getByTestId("line-row");
}

export function line(page: Page, index: number): Locator {
  return lineRows(page).nth(index);
}

/** Picks a catalogue item in the catalogue sheet, which stays open. */
export async function openCatalogue(page: Page): Promise<Locator> {
  await page.getByRole("button", { name: "فهرست کالاها", exact: true }).click();
  const sheet = page.getByTestId("catalogue-sheet");
  await sheet.waitFor();
  return sheet;
}

export async function closeSheet(page: Page): Promise<void> {
  await page.keyboard.press("Escape");
  await page.getByTestId("catalogue-sheet").waitFor({ state: "detached" });
}

/** Types a description on a line and uses the typed text. */
export async function typeDescription(page: Page, index: number, text: string): Promise<void> {
  await line(page, index)
    .getByRole("button", { name: /^شرح ردیف/ })
    .click();
  const box = page.getByPlaceholder("نام، کد یا بارکد کالا...");
  await box.fill(text);
  await page.getByRole("option", { name: `استفاده از : "${text}"` }).click();
}

export async function fillNumber(field: Locator, text: string): Promise<void> {
  await field.click();
  await field.press("ControlOrMeta+a");
  await field.press("Backspace");
  await field.pressSequentially(text);
  await field.blur();
}

/** Creates a customer from the picker's search text through the new customer dialog. */
export async function createCustomer(page: Page, name: string, phone?: string): Promise<void> {
  await page.getByTestId("customer-selector").click();
  await page.getByPlaceholder("جستجو بر اساس نام، هر شماره یا کد ملی...").fill(name);
  await page.getByRole("option", { name: `ایجاد مشتری جدید: "${name}"` }).click();
  const dialog = page.getByTestId("add-customer-dialog");
  await dialog.waitFor();
  if (phone) await dialog.getByLabel("تلفن", { exact: true }).fill(phone);
  await dialog.getByRole("button", { name: "افزودن مشتری" }).click();
  await dialog.waitFor({ state: "detached" });
}

export async function pickCustomer(page: Page, search: string, name: string): Promise<void> {
  await page.getByTestId("customer-selector").click();
  await page.getByPlaceholder("جستجو بر اساس نام، هر شماره یا کد ملی...").fill(search);
  await page.getByRole("option", { name: new RegExp(name) }).click();
}

export function toast(page: Page, title: string): Locator {
  return page.locator("[data-sonner-toast]").filter({ hasText: title });
}

export async function shoot(page: Page, name: string): Promise<void> {
  // From the top, so the frame's fixed header and sidebar sit where the user sees them.
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(SHOTS, name), fullPage: true });
}

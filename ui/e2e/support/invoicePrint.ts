// Shared set-up of the invoice print page's browser tests: a test host over a business with a
// logo, a stamp and a signature uploaded and its save dialogs answered in advance, invoices
// seeded through the data layer, and a browser page on "/dashboard/invoices/print".
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { expect } from "vitest";
import {
  addCustomer,
  addInvoice,
  calculateInvoiceAmounts,
  closeDb,
  connectBridge,
  disconnectBridge,
  type LineItem,
  type PaymentRecord,
} from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import { REPO_ROOT, startHost, type RunningHost } from "../../testing/host";
import { BUSINESS_SETTINGS } from "./invoice";
import { shotsDir } from "../../testing/shots";

export const PRINT_SHOTS = shotsDir("s19a");
const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");

export const IMAGE_SETTINGS = Object.freeze({
  logoPath: "uploads/logo.png",
  stampPath: "uploads/stamp.png",
  signaturePath: "uploads/signature.png",
});

export interface PrintHost {
  host: RunningHost;
  /** Where the answered save dialogs write. */
  dir: string;
  stop(): Promise<void>;
}

/** A test host over a business; `images` uploads logo, stamp and signature; the save dialogs
 * answer `answers` in order (file names inside `dir`). */
export async function startPrintHost(settings: Record<string, unknown> = {}, answers: string[] = [], images = true): Promise<PrintHost> {
  const dir = mkdtempSync(join(tmpdir(), "vorna-invoice-print-"));
  const appDir = join(dir, "app");
  mkdirSync(join(appDir, "uploads"), { recursive: true });
  if (images) {
    for (const name of ["logo.png", "stamp.png", "signature.png"]) {
      copyFileSync(join(REPO_ROOT, "ui", "public", "logo.png"), join(appDir, "uploads", name));
    }
  }
  const all = {
    ...BUSINESS_SETTINGS,
    phone: "09120000000",
    address: "تهران، خیابان نمونه",
    ...(images ? IMAGE_SETTINGS : {}),
    ...settings,
  };
  writeFileSync(join(appDir, "user-settings.json"), JSON.stringify(all, null, 2));
  const args = answers.flatMap((a) => ["--dialog-answer", a === "cancel" ? a : join(dir, a)]);
  const host = await startHost({ binary: TESTHOST, appDir, args });
  connectBridge({ url: host.url, key: host.key });
  mkdirSync(PRINT_SHOTS, { recursive: true });
  return {
    host,
    dir,
    stop: async () => {
      await closeDb();
      disconnectBridge();
      buyer = null;
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

let counter = 0;

export const lineOf = (n: number, description = `کالای شماره ${n}`, extra: string[] = [], discountValue = 0): LineItem => ({
  id: crypto.randomUUID(),
  description,
  extraDescriptions: extra,
  quantity: 1,
  unit: "عدد",
  unitPrice: 1000 * n,
  total: 1000 * n,
  discountType: "fixed",
  discountValue,
  orgId: null,
});

let buyer: { id: string; name: string } | null = null;

/** The customer of the seeded sales, with a phone and an address. */
async function printCustomer(): Promise<{ id: string; name: string }> {
  buyer ??= await addCustomer({ id: crypto.randomUUID(), name: "مشتری چاپ", phone: "09351112233", address: "اصفهان، خیابان آزمون" });
  return buyer;
}

/** A sale with the given lines and payments stored with it. */
export async function seedPrintSale(items: LineItem[], extra: Record<string, unknown> = {}, payments: PaymentRecord[] = []) {
  counter += 1;
  const customer = await printCustomer();
  const doc = { items, discountType: "fixed" as const, discountValue: 0, taxRate: 0 };
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: `P-${counter}`,
    invoiceNumberOverride: `P-${counter}`,
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    dateType: "fa",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: payments,
    ...extra,
  });
}

export interface PrintPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
  /** How many times the page asked the web view to print. */
  prints(): Promise<number>;
}

/** The print page of an invoice, once its pages have settled; `window.print` only counts. */
export async function openPrint(browser: Browser, host: RunningHost, id: string | null): Promise<PrintPage> {
  const context = await hostContext(browser, host);
  await context.addInitScript(() => {
    const w = window as unknown as { __prints: number };
    w.__prints = 0;
    window.print = () => {
      w.__prints += 1;
      window.dispatchEvent(new Event("afterprint"));
    };
  });
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/invoices/print${id ? `?id=${encodeURIComponent(id)}` : ""}`);
  await page.getByTestId("invoice-print-page").waitFor();
  if (id) await settled(page);
  return { context, page, errors, prints: () => page.evaluate(() => (window as unknown as { __prints: number }).__prints) };
}

/** Waits until the pages are measured and corrected. */
export async function settled(page: Page): Promise<void> {
  const pages = page.getByTestId("print-pages");
  await pages.waitFor({ timeout: 60000 });
  await expect.poll(() => pages.getAttribute("data-measuring"), { timeout: 60000 }).toBe("false");
}

export async function openOptions(page: Page) {
  await page.getByRole("button", { name: "گزینه‌های نمایش" }).click();
  const sheet = page.getByTestId("display-options-sheet");
  await sheet.waitFor();
  return sheet;
}

/** The switch of an option in the open sheet. */
export function optionSwitch(page: Page, key: string) {
  return page.locator(`[data-option="${key}"]`).first().getByRole("switch");
}

export async function choosePaper(page: Page, paper: string): Promise<void> {
  await page.getByRole("combobox", { name: "اندازه کاغذ" }).click();
  await page.getByRole("option", { name: new RegExp(`- ${paper}$`) }).click();
}

/** The printed row numbers, page by page. */
export async function rowNumbersByPage(page: Page): Promise<number[][]> {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll("[data-main-page]")).map((box) =>
      Array.from(box.querySelectorAll("tr[data-row-number]")).map((tr) => Number(tr.getAttribute("data-row-number"))),
    ),
  );
}

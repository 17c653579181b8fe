// Shared set-up of the invoice list's browser tests: books of sales seeded through the data
// layer from Node, and a browser page on "/dashboard/invoices".
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { expect } from "vitest";
import { toPersianDigits } from "../../data";
import {
  addInvoice,
  addPaymentToInvoice,
  calculateInvoiceAmounts,
  type InvoiceInput,
  type PaymentRecord,
  type StoredInvoice,
} from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";

let counter = 0;

export interface SaleSeed {
  number?: string;
  total?: number;
  customer?: { id: string; name: string } | null;
  payments?: PaymentRecord[];
  issueDate?: string;
  extra?: Partial<InvoiceInput>;
}

/** A sale of one line, numbered by hand unless told otherwise, its payments added after issue. */
export async function seedSale(seed: SaleSeed = {}): Promise<StoredInvoice> {
  counter += 1;
  const total = seed.total ?? 1000 * counter;
  const doc = {
    items: [
      {
        id: crypto.randomUUID(),
        description: `کالا ${counter}`,
        extraDescriptions: [],
        quantity: 1,
        unit: "عدد",
        unitPrice: total,
        total,
        discountType: "fixed" as const,
        discountValue: 0,
      },
    ],
    discountType: "fixed",
    discountValue: 0,
    taxRate: 0,
  };
  const number = seed.number ?? `H-${String(counter).padStart(3, "0")}`;
  const stored = await addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer: seed.customer ?? null,
    issueDate: seed.issueDate ?? "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: [],
    ...seed.extra,
  });
  for (const payment of seed.payments ?? []) await addPaymentToInvoice(stored.id, payment);
  return stored;
}

export async function seedSales(count: number, seed: (index: number) => SaleSeed = () => ({})): Promise<StoredInvoice[]> {
  const out: StoredInvoice[] = [];
  for (let i = 0; i < count; i += 1) out.push(await seedSale(seed(i)));
  return out;
}

export interface ListPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openListPage(
  browser: Browser,
  host: RunningHost,
  options: { theme?: string; clipboard?: boolean } = {},
): Promise<ListPage> {
  const context = await hostContext(browser, host);
  if (options.clipboard) await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: host.url });
  if (options.theme) {
    await context.addInitScript((theme) => {
      if (!window.localStorage.getItem("theme")) window.localStorage.setItem("theme", theme);
    }, options.theme);
  }
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/invoices`);
  await page.getByRole("heading", { name: "فاکتورها" }).waitFor();
  return { context, page, errors };
}

export const rows = (page: Page): Locator => page.getByTestId("invoice-row");

/** The row of an invoice number (as stored; the page writes it in Persian digits). */
export const rowOf = (page: Page, number: string): Locator =>
  rows(page).filter({ has: page.getByRole("link", { name: toPersianDigits(number), exact: true }) });

/** A poll with room for a loaded machine: a list read goes through the host and back. */
export const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

/** The numbers of the shown rows, as the page writes them (Persian digits). */
export async function shownNumbers(page: Page): Promise<string[]> {
  return rows(page).locator("td:nth-child(2)").allInnerTexts();
}

export async function goToPage(page: Page, n: string): Promise<void> {
  await page.getByTestId("pagination").getByRole("button", { name: n, exact: true }).click();
}

export const headerBox = (page: Page): Locator => page.getByRole("checkbox", { name: "انتخاب همه فاکتورهای این صفحه" });

/** The row's action button by its name (an icon button with a tooltip). */
export const rowAction = (page: Page, number: string, name: string): Locator =>
  rowOf(page, number).getByRole("button", { name, exact: true });

export function toast(page: Page, title: string): Locator {
  return page.locator("[data-sonner-toast]").filter({ hasText: title });
}

/** A Ctrl shortcut as a Persian layout sends it: the letter of that layout, the physical key's code. */
export async function pressOnPersianLayout(page: Page, key: string, code: string): Promise<void> {
  await page.evaluate(
    ({ key, code }) => {
      const target = document.activeElement ?? document.body;
      target.dispatchEvent(new KeyboardEvent("keydown", { key, code, ctrlKey: true, bubbles: true, cancelable: true }));
    },
    { key, code },
  );
}

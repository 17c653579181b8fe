// Shared set-up of the invoice detail and edit pages' browser tests: sales and instalment
// sales seeded through the data layer from Node, and a browser page on one of them.
import { mkdirSync } from "node:fs";
import type { Browser, BrowserContext, Page } from "playwright-core";
import {
  addInvoice,
  addPaymentToInvoice,
  calculateInvoiceAmounts,
  toPersianDigits,
  type LineItem,
  type PaymentCheque,
  type PaymentRecord,
} from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";
import { shotsDir } from "../../testing/shots";

export const S20B_SHOTS = shotsDir("s20b");

let counter = 0;

const month = (k: number): string => String((k % 12) + 1).padStart(2, "0");

export const chequeOf = (number: string, fields: Partial<PaymentCheque> = {}): PaymentCheque => ({
  payerName: "رضا کریمی",
  payeeName: "فروشگاه ورنا",
  bankName: "بانک ملت",
  number,
  dueDate: "۱۴۰۳/۰۶/۰۱",
  image: "",
  ...fields,
});

export const cash = (amount: number, date = "۱۴۰۳/۰۵/۰۲"): PaymentRecord => ({ date, amount, description: "" });
export const chequePay = (amount: number, collected: boolean, number = "77", date = "۱۴۰۳/۰۵/۰۲"): PaymentRecord => ({
  date,
  amount,
  description: "",
  isCheque: true,
  isSubmitted: collected,
  cheque: chequeOf(number),
});

const lineOf = (total: number, description = "خودکار آبی"): LineItem => ({
  id: crypto.randomUUID(),
  description,
  extraDescriptions: [],
  quantity: 1,
  unit: "عدد",
  unitPrice: total,
  total,
  discountType: "fixed",
  discountValue: 0,
  orgId: null,
});

/** A sale of one line of `total`, numbered by hand, its payments added after issue. */
export async function seedSale(
  customer: { id: string; name: string } | null,
  total: number,
  payments: PaymentRecord[] = [],
  extra: Record<string, unknown> = {},
) {
  counter += 1;
  const doc = { items: [lineOf(total)], discountType: "fixed" as const, discountValue: 0, taxRate: 0 };
  const stored = await addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: `S-${counter}`,
    invoiceNumberOverride: `S-${counter}`,
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    dateType: "fa",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: [],
    ...extra,
  });
  for (const payment of payments) await addPaymentToInvoice(stored.id, payment);
  return stored;
}

/** An instalment sale of `count` instalments of `amount` each; `totalInterest` is part of them. */
export async function seedInstalmentSale(
  customer: { id: string; name: string } | null,
  count: number,
  amount: number,
  options: { dateType?: string; totalInterest?: number; installments?: (k: number) => Record<string, unknown> } = {},
) {
  counter += 1;
  const total = count * amount;
  const interest = options.totalInterest ?? 0;
  const doc = { items: [lineOf(total - interest, "یخچال")], discountType: "fixed" as const, discountValue: 0, taxRate: 0 };
  const gregorian = options.dateType === "en";
  const installments = Array.from({ length: count }, (_, k) => ({
    id: crypto.randomUUID(),
    number: k + 1,
    dueDate: gregorian ? `2030/${month(k)}/01` : toPersianDigits(`1409/${month(k)}/01`),
    amount,
    paidAmount: 0,
    isPaid: false,
    paidDate: null,
    paymentId: null,
    ...(options.installments?.(k) ?? {}),
  }));
  const amounts = calculateInvoiceAmounts(doc);
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: `I-${counter}`,
    invoiceNumberOverride: `I-${counter}`,
    customer,
    issueDate: gregorian ? "2029/12/01" : "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    isInstallment: true,
    dateType: options.dateType ?? "fa",
    calculations: { ...amounts, subtotal: total, total },
    installmentData: { cashPrice: total - interest, finalTotal: total, totalInterest: interest, forgivenAmount: 0, installments },
    paymentData: [],
  });
}

export interface OpenPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openAt(browser: Browser, host: RunningHost, path: string, ready: string, theme = "light"): Promise<OpenPage> {
  mkdirSync(S20B_SHOTS, { recursive: true });
  const context = await hostContext(browser, host);
  if (theme) {
    await context.addInitScript((t) => window.localStorage.setItem("theme", t), theme);
  }
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.url}${path}`);
  await page.getByTestId(ready).waitFor();
  return { context, page, errors };
}

export const openDetail = (browser: Browser, host: RunningHost, id: string, theme?: string) =>
  openAt(browser, host, `/dashboard/invoices/preview?id=${encodeURIComponent(id)}`, "detail-title", theme);

export const openEdit = (browser: Browser, host: RunningHost, id: string) =>
  openAt(browser, host, `/dashboard/invoices/edit?id=${encodeURIComponent(id)}`, "save-invoice");

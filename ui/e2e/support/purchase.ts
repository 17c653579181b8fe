// Shared set-up of the purchase browser tests: suppliers and purchases seeded through the data
// layer from Node, pages opened on the purchase screens, and what a user does on them.
import type { Browser, BrowserContext, Page } from "playwright-core";
import { addSupplier, adjustSupplierBalance, issuePurchase, type PaymentRecord, type StoredPurchase, type SupplierInput } from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";

export interface SeededSupplier {
  id: string;
  name: string;
}

/** A supplier with the given fields; a balance other than 0 is set by a manual adjustment. */
export async function seedSupplier(fields: SupplierInput & { name: string }, balance = 0): Promise<SeededSupplier> {
  const party = await addSupplier({ id: crypto.randomUUID(), ...fields });
  if (balance !== 0) await adjustSupplierBalance(party.id, balance, "IRT", "مانده اول دوره", "۱۴۰۳/۰۱/۰۱");
  return { id: party.id, name: fields.name };
}

/** A purchase of one line at the given total, with the given payments, numbered as the form
 * numbers it. */
export async function seedPurchase(
  supplier: SeededSupplier,
  total: number,
  payments: PaymentRecord[] = [],
  extra: Record<string, unknown> = {},
): Promise<StoredPurchase> {
  const issued = await issuePurchase(
    {
      supplier: { id: supplier.id, name: supplier.name },
      issueDate: "۱۴۰۳/۰۲/۱۰",
      currency: "IRT",
      dateType: "fa",
      items: [
        {
          id: crypto.randomUUID(),
          description: "کالای خرید",
          extraDescriptions: [],
          quantity: 1,
          unitPrice: total,
          total,
          unit: "عدد",
          discountType: "fixed",
          discountValue: 0,
        },
      ],
      discountType: "fixed",
      discountValue: 0,
      taxRate: 0,
      calculations: { subtotal: total, discountAmount: 0, amountAfterDiscount: total, taxAmount: 0, total },
      paymentData: payments,
      ...extra,
    },
    {},
  );
  return issued.purchase;
}

export function cashPay(amount: number, date = "۱۴۰۳/۰۲/۱۵"): PaymentRecord {
  return { id: crypto.randomUUID(), method: "cash", amount, date, description: "" } as PaymentRecord;
}

export function chequePay(amount: number, collected: boolean, number: string): PaymentRecord & { id: string } {
  return {
    id: crypto.randomUUID(),
    method: "cheque",
    isCheque: true,
    amount,
    date: "۱۴۰۳/۰۲/۱۲",
    description: "",
    isSubmitted: collected,
    cheque: { number, bankName: "ملت", payerName: "", payeeName: "", dueDate: "۱۴۰۳/۰۳/۱۰", image: "" },
  } as unknown as PaymentRecord & { id: string };
}

export interface OpenedPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

/** A browser page on a purchase screen, once the given test id is on screen. */
export async function openPurchaseScreen(browser: Browser, host: RunningHost, path: string, testId: string): Promise<OpenedPage> {
  const context = await hostContext(browser, host);
  await context.addInitScript(() => {
    if (!window.localStorage.getItem("theme")) window.localStorage.setItem("theme", "light");
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${host.url}${path}`);
  await page.getByTestId(testId).waitFor();
  return { context, page, errors };
}

export async function pickSupplier(page: Page, search: string, name: string): Promise<void> {
  await page.getByTestId("supplier-selector").click();
  await page.getByPlaceholder("جستجو بر اساس نام، هر شماره یا کد ملی...").fill(search);
  await page.getByRole("option", { name: new RegExp(name) }).click();
}

/** Creates a supplier from the picker's search text through the new supplier dialog. */
export async function createSupplierFromPicker(page: Page, name: string, phone?: string): Promise<void> {
  await page.getByTestId("supplier-selector").click();
  await page.getByPlaceholder("جستجو بر اساس نام، هر شماره یا کد ملی...").fill(name);
  await page.getByRole("option", { name: `ایجاد تامین‌کننده جدید: "${name}"` }).click();
  const dialog = page.getByTestId("add-supplier-dialog");
  await dialog.waitFor();
  if (phone) await dialog.getByLabel("تلفن", { exact: true }).fill(phone);
  await dialog.getByRole("button", { name: "افزودن تامین‌کننده" }).click();
  await dialog.waitFor({ state: "detached" });
}

// Two browser pages on one headless host, each pair of writes started at the same moment: both
// changes are kept, or the second is refused with its own answer, and every document agrees
// with its ledger rows afterwards. The pages run the data layer's own operations; the set-up
// and the checks go through the same host from Node.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page, Request } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { TwoWriterOp, TwoWriterOps } from "../checks/twoWriters/twoWriterOps";
import {
  addItem,
  addPersonnel,
  addPurchase,
  addRentalItem,
  closeDb,
  getExpensePayments,
  connectBridge,
  disconnectBridge,
  getDb,
  getRentals,
  getUserSettings,
} from "../data";
import {
  cashPayment,
  chequePayment,
  chequeRowsOf,
  customerLedgerOf,
  line,
  newCustomer,
  newSupplier,
  purchaseDocument,
  saleDocument,
  saleWith,
  supplierLedgerOf,
} from "../data/testing/chequeFixtures";
import { invoiceOf } from "../data/testing/invoiceFixtures";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { seedExpense, seedPayment, fa, TODAY as EXPENSE_TODAY } from "./support/expenses";
import { BUSINESS_SETTINGS } from "./support/invoice";
import { pickJalali, TODAY as RENTAL_TODAY } from "./support/rentals";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");

type Call<K extends TwoWriterOp = TwoWriterOp> = { op: K; args: Parameters<TwoWriterOps[K]> };
type Outcome = { ok: true; value: unknown } | { ok: false; error: string };

const call = <K extends TwoWriterOp>(op: K, ...args: Parameters<TwoWriterOps[K]>): Call<K> => ({ op, args });

/** The payments a document counts, and the payment rows its party's ledger holds for it. */
function paymentsAgree(
  doc: { paymentData: { amount: number; id?: string }[] },
  rows: { type: string; amount: number; paymentId: string | null }[],
) {
  const paid = doc.paymentData.map((p) => Number(p.amount)).sort((a, b) => a - b);
  const ledger = rows
    .filter((r) => r.paymentId !== null)
    .map((r) => Math.abs(Number(r.amount)))
    .sort((a, b) => a - b);
  expect(ledger).toEqual(paid);
}

describe("two pages writing at once", () => {
  let browser: Browser;
  let host: RunningHost;
  let appDir: string;
  let context: BrowserContext;
  let pages: [Page, Page];
  const errors: string[][] = [];

  beforeAll(async () => {
    browser = await launchBrowser();
    appDir = mkdtempSync(join(tmpdir(), "vorna-two-pages-"));
    writeFileSync(join(appDir, "user-settings.json"), JSON.stringify(BUSINESS_SETTINGS, null, 2));
    host = await startHost({ binary: TESTHOST, appDir });
    connectBridge({ url: host.url, key: host.key });
    await getDb();
    context = await hostContext(browser, host);
    const opened: Page[] = [];
    for (let i = 0; i < 2; i += 1) {
      const page = await context.newPage();
      errors.push(watchErrors(page));
      await page.goto(`${host.url}/checks/index.html?page=two-writers`);
      await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor({ timeout: 60_000 });
      opened.push(page);
    }
    pages = [opened[0]!, opened[1]!];
  });
  afterAll(async () => {
    await context?.close();
    await browser?.close();
    await closeDb();
    disconnectBridge();
    await host?.stop();
    rmSync(appDir, { recursive: true, force: true });
  });

  /** Runs `a` in the first page and `b` in the second, both let go by one message. */
  async function together(a: Call, b: Call): Promise<[Outcome, Outcome]> {
    await Promise.all(
      pages.map((page) =>
        page.evaluate(() => {
          const channel = new BroadcastChannel("two-writers-go");
          (window as unknown as { go: Promise<unknown> }).go = new Promise((resolve) => {
            channel.onmessage = resolve;
          });
        }),
      ),
    );
    const run = (page: Page, { op, args }: Call) =>
      page.evaluate(
        async ({ op, args }) => {
          const w = window as unknown as { go: Promise<unknown>; twoWriters: Record<string, (...a: unknown[]) => Promise<unknown>> };
          await w.go;
          try {
            return { ok: true as const, value: await w.twoWriters[op]!(...args) };
          } catch (err) {
            return { ok: false as const, error: err instanceof Error ? err.message : String(err) };
          }
        },
        { op, args: args as unknown[] },
      );
    const running = Promise.all([run(pages[0], a), run(pages[1], b)]);
    // Once both pages wait on the channel, a third end of it lets both go in the same moment.
    await pages[0].evaluate(() => new BroadcastChannel("two-writers-go").postMessage("go"));
    return (await running) as [Outcome, Outcome];
  }

  const cases: { name: string; run: () => Promise<void> }[] = [
    {
      name: "two payments on one invoice",
      run: async () => {
        const customer = await newCustomer();
        const sale = await saleWith(customer, 1000, [cashPayment(50)]);
        const [a, b] = await together(
          call("addPaymentToInvoice", sale.id, cashPayment(100)),
          call("addPaymentToInvoice", sale.id, cashPayment(150)),
        );
        expect([a.ok, b.ok]).toEqual([true, true]);
        const doc = await saleDocument(sale.id);
        expect(doc.paymentData.map((p) => p.amount).sort((x, y) => x - y)).toEqual([50, 100, 150]);
        expect(doc.calculations.actualPaid).toBe(300);
        paymentsAgree(doc, await customerLedgerOf(sale.id));
      },
    },
    {
      name: "two payments on one purchase",
      run: async () => {
        const supplier = await newSupplier();
        const purchase = await addPurchase({
          purchaseNumber: "P-2",
          supplier,
          currency: "IRT",
          issueDate: "۱۴۰۳/۰۵/۰۱",
          items: [line(1, 1000)],
          calculations: { total: 1000 },
          paymentData: [cashPayment(50)],
        });
        const [a, b] = await together(
          call("addPaymentToPurchase", purchase.id, cashPayment(100)),
          call("addPaymentToPurchase", purchase.id, cashPayment(150)),
        );
        expect([a.ok, b.ok]).toEqual([true, true]);
        const doc = await purchaseDocument(purchase.id);
        expect(doc.paymentData.map((p) => p.amount).sort((x, y) => x - y)).toEqual([50, 100, 150]);
        const rows = (await supplierLedgerOf(supplier.id)).filter((r) => r.reference_id === purchase.id);
        paymentsAgree(doc, rows);
      },
    },
    {
      name: "a cheque collected while its invoice is paid",
      run: async () => {
        const customer = await newCustomer();
        const sale = await saleWith(customer, 1000, [chequePayment(400, false, "5501")]);
        const [cheque] = await chequeRowsOf({ invoiceId: sale.id });
        const [a, b] = await together(
          call("toggleChequeCollected", cheque!.id, true),
          call("addPaymentToInvoice", sale.id, cashPayment(200)),
        );
        expect([a.ok, b.ok]).toEqual([true, true]);
        const doc = await saleDocument(sale.id);
        expect(doc.paymentData.map((p) => [p.amount, p.isSubmitted ?? null]).sort()).toEqual([
          [200, null],
          [400, true],
        ]);
        expect((await chequeRowsOf({ invoiceId: sale.id }))[0]?.status).toBe("collected");
        paymentsAgree(doc, await customerLedgerOf(sale.id));
      },
    },
    {
      name: "a price edit against a sale of the item",
      run: async () => {
        const added = await addItem({ name: "خودکار دو صفحه", price: 1000, quantity: 10 });
        if (added.status !== "created") throw new Error("item not created");
        const item = added.item;
        const [a, b] = await together(
          call("updateItem", item.id, { price: 2500 }),
          call("addInvoice", invoiceOf([line(3, 1000, item.id)], { customer: await newCustomer() })),
        );
        expect([a.ok, b.ok]).toEqual([true, true]);
        const db = await getDb();
        const [stored] = await db.select<{ price: number; quantity: number }>("SELECT price, quantity FROM items WHERE id = ?", [item.id]);
        expect([stored?.price, stored?.quantity]).toEqual([2500, 7]);
      },
    },
    {
      name: "two saves of one month's payroll",
      run: async () => {
        const person = await addPersonnel({ name: "کارمند دو صفحه", baseSalary: 1000 });
        if (!("id" in person)) throw new Error("person not added");
        const slip = { personnelId: person.id, kind: "monthly", period: "1403/05/01", gross: 1000, net: 1000, status: "saved" };
        const answers = await together(call("addPayrollItem", slip), call("addPayrollItem", slip));
        const values = answers.map((o) => (o.ok ? o.value : o.error)) as { status?: string; id?: string }[];
        expect(values.filter((v) => v.status === "exists")).toHaveLength(1);
        expect(values.filter((v) => typeof v.id === "string")).toHaveLength(1);
        const db = await getDb();
        const rows = await db.select("SELECT id FROM payroll_items WHERE personnelId = ? AND kind = 'monthly'", [person.id]);
        expect(rows).toHaveLength(1);
      },
    },
    {
      name: "two contracts for one item on overlapping days",
      run: async () => {
        const customer = await newCustomer();
        const item = await addRentalItem({ name: "بالابر دو صفحه", code: "LIFT-2" });
        if (!("id" in item)) throw new Error("item not added");
        const contract = (startDate: string) => ({
          rentalItemId: item.id,
          customerId: customer.id,
          renterName: customer.name,
          rentAmount: 100_000,
          unit: "month",
          interval: 1,
          startDate,
          endDate: "1403/08/01",
        });
        const [a, b] = await together(call("addRental", contract("1403/06/01")), call("addRental", contract("1403/07/01")));
        expect([a, b].filter((o) => o.ok)).toHaveLength(1);
        expect([a, b].filter((o) => !o.ok)).toHaveLength(1);
        const held = (await getRentals()).filter((r) => r.rentalItemId === item.id);
        expect(held).toHaveLength(1);
        const db = await getDb();
        const rows = await db.select<{ reference_id: string }>(
          "SELECT reference_id FROM customer_ledger WHERE customerId = ? AND type = 'rental'",
          [customer.id],
        );
        expect(rows.map((r) => r.reference_id)).toEqual([held[0]!.id]);
      },
    },
    {
      name: "two saves of different settings",
      run: async () => {
        const [a, b] = await together(
          call("updateUserSettingsBatch", { address: "تهران، خیابان ولیعصر" }),
          call("updateUserSettingsBatch", { phone: "02188776655" }),
        );
        expect([a.ok, b.ok]).toEqual([true, true]);
        const settings = await getUserSettings();
        expect([settings?.address, settings?.phone]).toEqual(["تهران، خیابان ولیعصر", "02188776655"]);
      },
    },
    {
      name: "two invoices issued at once",
      run: async () => {
        const customer = await newCustomer();
        const fresh = () => {
          const { invoiceNumberOverride: _byHand, ...rest } = invoiceOf([line(1, 500)], { customer });
          return rest;
        };
        const [a, b] = await together(call("issueInvoice", fresh(), {}), call("issueInvoice", fresh(), {}));
        expect([a.ok, b.ok]).toEqual([true, true]);
        const numbers = [a, b].map((o) => (o.ok ? (o.value as { invoice: { invoiceNumber: string } }).invoice.invoiceNumber : ""));
        expect(new Set(numbers).size).toBe(2);
        const db = await getDb();
        const stored = await db.select<{ invoiceNumber: string }>("SELECT invoiceNumber FROM invoices WHERE customerId = ?", [customer.id]);
        expect(stored.map((r) => r.invoiceNumber).sort()).toEqual([...numbers].sort());
      },
    },
  ];

  it.each(cases)("$name", async ({ run }) => {
    await run();
    expect(errors.flat()).toEqual([]);
  });

  /** A screen of the program in a third page, its clock on 1403/05/20. */
  async function screen(path: string, heading: string): Promise<{ page: Page; inserts: (table: string) => number }> {
    const page = await context.newPage();
    errors.push(watchErrors(page));
    await page.setViewportSize({ width: 1200, height: 800 });
    await page.clock.setFixedTime(new Date(2024, 7, 10, 10, 0, 0));
    const sent: Request[] = [];
    page.on("request", (request) => {
      if (request.url().includes("/ipc/")) sent.push(request);
    });
    await page.goto(`${host.url}${path}`);
    await page.getByRole("heading", { name: heading, exact: true, includeHidden: true }).waitFor();
    return { page, inserts: (table) => sent.filter((r) => (r.postData() ?? "").includes(`INSERT INTO ${table} `)).length };
  }

  /** Two clicks on the dialog's button in one task: the second comes before the first is drawn. */
  const clickTwice = (page: Page, dialog: string, label: string) =>
    page.evaluate(
      ([dialog, label]) => {
        const button = [...document.querySelectorAll(`[data-testid="${dialog}"] button`)].find((b) => b.textContent?.trim() === label);
        if (!(button instanceof HTMLButtonElement)) throw new Error(`no button ${label}`);
        button.click();
        button.click();
      },
      [dialog, label] as const,
    );

  const toast = (page: Page, text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text });

  it.each([
    {
      name: "an expense payment",
      run: async () => {
        const rent = await seedExpense({ title: "اجاره انبار دو کلیک", amount: 300_000, startDate: fa("1403/04/10") });
        await seedPayment({ expenseId: rent.id, dueDate: fa("1403/04/10"), amount: 300_000, paymentDate: EXPENSE_TODAY });
        const { page, inserts } = await screen("/dashboard/expenses", "هزینه‌ها");
        await page
          .getByTestId("expense-row")
          .filter({ hasText: "اجاره انبار دو کلیک" })
          .getByRole("button", { name: "ثبت پرداخت" })
          .click();
        await page
          .getByTestId("expense-payment-dialog")
          .getByText(`سررسید ${fa("1403/05/10")}`)
          .waitFor();
        await clickTwice(page, "expense-payment-dialog", "ثبت پرداخت");
        // The page's writes go one at a time: a second one would be on its way once the first
        // is answered, before its message is drawn.
        await toast(page, "پرداخت ثبت شد").waitFor();
        expect(inserts("expense_payments")).toBe(1);
        expect((await getExpensePayments(rent.id)).map((p) => [p.dueDate, p.amount])).toEqual([
          [fa("1403/04/10"), 300_000],
          [fa("1403/05/10"), 300_000],
        ]);
        await page.close();
      },
    },
    {
      name: "a rental contract",
      run: async () => {
        const item = await addRentalItem({ name: "داربست دو کلیک", code: "SCAF-2" });
        if (!("id" in item)) throw new Error("item not added");
        const { page, inserts } = await screen("/dashboard/rentals", "اجاره‌دهی");
        await page.getByRole("tab", { name: "قراردادها" }).click();
        await page.getByTestId("rental-contracts-tab").waitFor();
        await page.getByRole("button", { name: "قرارداد جدید" }).first().click();
        const dialog = page.getByTestId("rental-contract-dialog");
        await dialog.getByRole("combobox", { name: "چه چیزی اجاره می‌دهید" }).click();
        await page.getByRole("option", { name: "داربست دو کلیک (SCAF-2)" }).click();
        const rent = dialog.getByLabel("نرخ اجاره هر ماه");
        await rent.click();
        await rent.pressSequentially("100000");
        await rent.blur();
        await pickJalali(page, dialog.getByRole("button", { name: "از تاریخ", exact: true }), RENTAL_TODAY, RENTAL_TODAY);
        await clickTwice(page, "rental-contract-dialog", "ثبت قرارداد");
        await toast(page, "قرارداد اجاره ثبت شد").waitFor();
        expect(inserts("rentals")).toBe(1);
        expect((await getRentals()).filter((c) => c.rentalItemId === item.id)).toHaveLength(1);
        await page.close();
      },
    },
  ])("two clicks in one frame on the save of $name record it once", async ({ run }) => {
    await run();
    expect(errors.flat()).toEqual([]);
  });
});

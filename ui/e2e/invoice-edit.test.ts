// Editing an issued sales invoice as a user does, and what the database holds afterwards.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { getCheques, getCustomerBalances, getInvoiceById, toPersianNumber, type Invoice } from "../data";
import { getInvoiceChequeStates } from "../data/cheques";
import { launchBrowser } from "../testing/browser";
import { createCustomer, pickCustomer, seedCustomer, startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { chequePay, openAt, openEdit, S20B_SHOTS, seedInstalmentSale, seedSale } from "./support/invoiceDetail";

async function stored(id: string): Promise<Invoice> {
  const invoice = await getInvoiceById(id);
  if (!invoice) throw new Error(`no invoice ${id}`);
  return invoice;
}

async function saveAndLand(page: Page, id: string): Promise<void> {
  await page.getByTestId("save-invoice").click();
  await toast(page, "فاکتور فروش با موفقیت ویرایش و ذخیره شد").first().waitFor();
  await page.waitForURL((url) => url.pathname === "/dashboard/invoices/preview" && url.searchParams.get("id") === id);
}

describe("editing an invoice", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let customer: { id: string; name: string };
  let other: { id: string; name: string };

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    customer = await seedCustomer({ name: "سعید توکلی", phone: "09131112233" });
    other = await seedCustomer({ name: "نرگس صالحی", phone: "09134445566" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it.each([
    {
      name: "600 collected and 400 pending on 1,000: unpaid, debt 400",
      act: async (_page: Page) => undefined,
      check: (after: Invoice, before: Invoice) => {
        expect(after).toMatchObject({ isPaid: false, paidDate: null, invoiceNumber: before.invoiceNumber });
        expect(after.calculations).toMatchObject({ total: 1000, actualPaid: 600, debt: 400 });
      },
    },
    {
      name: "an empty manual number keeps the stored one",
      act: async (page: Page) => {
        await page.locator("#manual-numbering").click();
        await page.getByLabel("شماره فاکتور دستی").fill("");
      },
      check: (after: Invoice, before: Invoice) => expect(after.invoiceNumber).toBe(before.invoiceNumber),
    },
  ])("$name", async ({ act, check }) => {
    const sale = await seedSale(customer, 1000, [chequePay(600, true, "1"), chequePay(400, false, "2")]);
    const { page, context, errors } = await openEdit(browser, host.host, sale.id);
    try {
      await expect.poll(() => page.getByTestId("header-number").innerText()).toBe(`(#${toPersianNumber(sale.invoiceNumber ?? "")})`);
      await act(page);
      await saveAndLand(page, sale.id);
      check(await stored(sale.id), sale as unknown as Invoice);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("a customer added from the picker keeps every edit made before it", async () => {
    const sale = await seedSale(customer, 1000, []);
    const { page, context, errors } = await openEdit(browser, host.host, sale.id);
    try {
      const note = page.getByPlaceholder(/یادداشت و شروط فروش/);
      await note.fill("تحویل فردا صبح");
      // Adding the customer announces a change; the form must not be read again over the edits.
      await createCustomer(page, "کاوه رستمی", "09351230000");
      await expect.poll(() => page.getByTestId("customer-selector-value").innerText()).toContain("کاوه رستمی");
      expect(await note.inputValue()).toBe("تحویل فردا صبح");
      await page.screenshot({ path: `${S20B_SHOTS}/edit-page-light.png` });
      await saveAndLand(page, sale.id);
      const after = await stored(sale.id);
      expect(after.notes).toBe("تحویل فردا صبح");
      expect((after.customer as { name?: string }).name).toBe("کاوه رستمی");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("a new customer moves the ledger and the register rows", async () => {
    const sale = await seedSale(customer, 1000, [chequePay(300, false, "9")]);
    const before = await getCustomerBalances(other.id);
    const { page, context, errors } = await openEdit(browser, host.host, sale.id);
    try {
      await pickCustomer(page, "نرگس", "نرگس صالحی");
      await saveAndLand(page, sale.id);
      expect((await stored(sale.id)).customerId).toBe(other.id);
      expect((await getCustomerBalances(other.id)).IRT ?? 0).toBe((before.IRT ?? 0) + 1000);
      const states = await getInvoiceChequeStates(sale.id);
      expect(states).toHaveLength(1);
      const rows = (await getCheques(1, 500)).data.filter((c) => c.invoiceId === sale.id);
      expect(rows.map((r) => r.partyId)).toEqual([other.id]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("an instalment sale opens its detail page instead", async () => {
    const sale = await seedInstalmentSale(customer, 2, 500);
    const { page, context } = await openAt(browser, host.host, `/dashboard/invoices/edit?id=${sale.id}`, "invoice-detail");
    try {
      await toast(page, "فروش اقساطی قابل ویرایش نیست").first().waitFor();
      expect(new URL(page.url()).pathname).toBe("/dashboard/invoices/preview");
    } finally {
      await context.close();
    }
  });
});

import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { adjustCustomerBalance, getCustomerBalances } from "../ledger";
import { closeInvoice, deleteInvoice, deleteInvoicesBatch, updateInvoice } from "./editing";
import { addInvoice } from "./issuing";
import { getInvoiceById } from "./invoiceReads";
import { cash, invoiceOf, ledgerOf, line, newCustomer } from "../testing/invoiceFixtures";

useHost();

describe("editing an invoice", () => {
  it("moves its invoice and payment rows to a new customer", async () => {
    const [a, b] = [await newCustomer(), await newCustomer()];
    const invoice = await addInvoice(invoiceOf([line(1, 1000)], { customer: a, payments: [cash(300)] }));
    const edited = await updateInvoice(invoice.id, { customer: b, currency: "USD" });
    expect(edited).toMatchObject({ customerId: b.id, currency: "USD", isPaid: false });
    expect(await getCustomerBalances(a.id)).toEqual({});
    expect(await getCustomerBalances(b.id)).toEqual({ USD: 700 });
    expect((await getInvoiceById(invoice.id))?.customer).toMatchObject({ id: b.id, name: b.name });
  });

  it("drops the old customer's automatic credit payment when the customer changes", async () => {
    const [a, b] = [await newCustomer(), await newCustomer()];
    await adjustCustomerBalance(a.id, -100, "IRT", "", "۱۴۰۳/۰۱/۰۱");
    const invoice = await addInvoice(invoiceOf([line(1, 300)], { customer: a }));
    expect(invoice.paymentData?.map((p) => p.method)).toEqual(["credit"]);
    const edited = await updateInvoice(invoice.id, { ...invoice, customer: b });
    expect(edited?.paymentData).toEqual([]);
    expect(edited?.calculations).toMatchObject({ actualPaid: 0, debt: 300 });
    expect((await ledgerOf(invoice.id)).map((r) => [r.customerId, r.type, r.amount])).toEqual([[b.id, "invoice", 300]]);
    expect(await getCustomerBalances(a.id)).toEqual({ IRT: -100 });
  });

  it("writes the missing rows when an invoice without a customer gets one", async () => {
    const invoice = await addInvoice(invoiceOf([line(1, 500)], { payments: [cash(200)] }));
    expect(await ledgerOf(invoice.id)).toEqual([]);
    const customer = await newCustomer();
    await updateInvoice(invoice.id, { customer });
    expect((await ledgerOf(invoice.id)).map((r) => [r.type, r.amount])).toEqual([
      ["invoice", 500],
      ["payment", -200],
    ]);
    expect(await getCustomerBalances(customer.id)).toEqual({ IRT: 300 });
  });

  it("follows a new total and derives the paid state from the debt, not from the flag sent", async () => {
    const customer = await newCustomer();
    const invoice = await addInvoice(invoiceOf([line(1, 500)], { customer, payments: [cash(500)] }));
    expect(invoice.isPaid).toBe(true);
    const edited = await updateInvoice(invoice.id, { calculations: { ...invoice.calculations, total: 800 }, isPaid: true });
    expect(edited).toMatchObject({ isPaid: false, calculations: { total: 800, debt: 300 } });
    expect((await ledgerOf(invoice.id))[0]).toMatchObject({ type: "invoice", amount: 800 });
    expect((await getInvoiceById(invoice.id))?.isPaid).toBe(false);
  });

  it("answers null for a missing invoice", async () => {
    expect(await updateInvoice("missing", { notes: "x" })).toBeNull();
  });
});

describe("closing and deleting", () => {
  it("refuses to close an unpaid invoice and closes a paid one", async () => {
    const unpaid = await addInvoice(invoiceOf([line(1, 10)]));
    expect(await closeInvoice(unpaid.id)).toEqual({ error: "invoice_is_unpaid" });
    expect((await getInvoiceById(unpaid.id))?.isClose).toBeUndefined();
    const paid = await addInvoice(invoiceOf([line(1, 10)], { payments: [cash(10)] }));
    expect(await closeInvoice(paid.id)).toMatchObject({ data: { isClose: true } });
    expect(await closeInvoice("missing")).toBeNull();
  });

  it("deletes an invoice's rows and derived cheques, keeping the cheques entered by hand", async () => {
    const customer = await newCustomer();
    const invoices = [
      await addInvoice(invoiceOf([line(1, 100)], { customer, payments: [cash(20)] })),
      await addInvoice(invoiceOf([line(1, 200)], { customer })),
      await addInvoice(invoiceOf([line(1, 300)], { customer })),
    ];
    const db = await getDb();
    for (const invoice of invoices) {
      await db.execute("INSERT INTO cheques (id, sourceType, sourceKey, invoiceId) VALUES (?, 'invoice', ?, ?)", [
        crypto.randomUUID(),
        `k-${invoice.id}`,
        invoice.id,
      ]);
      await db.execute("INSERT INTO cheques (id, sourceType, invoiceId) VALUES (?, 'manual', ?)", [crypto.randomUUID(), invoice.id]);
    }
    expect(await deleteInvoice(invoices[0]!.id)).toBe(true);
    expect(await deleteInvoice("missing")).toBe(true);
    expect(await deleteInvoicesBatch([invoices[1]!.id, invoices[2]!.id])).toBe(true);
    expect(await deleteInvoicesBatch([])).toBe(true);
    for (const invoice of invoices) {
      expect(await getInvoiceById(invoice.id)).toBeNull();
      expect(await ledgerOf(invoice.id)).toEqual([]);
    }
    const cheques = await db.select<{ sourceType: string }>(
      `SELECT sourceType FROM cheques WHERE invoiceId IN (?, ?, ?)`,
      invoices.map((i) => i.id),
    );
    expect(cheques.map((c) => c.sourceType)).toEqual(["manual", "manual", "manual"]);
    expect(await getCustomerBalances(customer.id)).toEqual({});
  });
});

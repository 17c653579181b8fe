import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { adjustCustomerBalance, getCustomerBalances } from "../ledger";
import { addInvoice, issueInvoice } from "./issuing";
import { getInvoiceById } from "./invoiceReads";
import { cash, chequePayment, invoiceOf, ledgerOf, line, newCustomer, newItem, stockOf } from "../testing/invoiceFixtures";

useHost();

describe("credit from an earlier overpayment at issue", () => {
  it.each([
    { name: "covers part of a larger invoice", total: 300, payments: [], currency: "IRT", credit: 100, debt: 200, balance: 200 },
    { name: "pays a smaller invoice and keeps the rest", total: 60, payments: [], currency: "IRT", credit: 60, debt: 0, balance: -40 },
    { name: "is not used in another currency", total: 300, payments: [], currency: "USD", credit: 0, debt: 300, balance: -100 },
    {
      name: "is not used when a pending cheque was given",
      total: 300,
      payments: [chequePayment(50, false)],
      currency: "IRT",
      credit: 0,
      debt: 300,
      balance: 200,
    },
  ])("credit of 100: $name", async ({ total, payments, currency, credit, debt, balance }) => {
    const customer = await newCustomer();
    await adjustCustomerBalance(customer.id, -100, "IRT", "پیش پرداخت", "۱۴۰۳/۰۴/۰۱");
    const stored = await addInvoice(invoiceOf([line(1, total)], { customer, payments, currency }));
    const creditPayment = stored.paymentData?.find((p) => p.method === "credit");
    expect(creditPayment?.amount ?? 0).toBe(credit);
    expect(stored.calculations?.debt).toBe(debt);
    expect(stored.isPaid).toBe(debt === 0);
    const rows = await ledgerOf(stored.id);
    expect(rows.map((r) => [r.type, r.amount])).toEqual([["invoice", total], ...(credit ? [["credit_used", -credit]] : [])]);
    // The pending cheque writes no row; the credit row sorts after the invoice row.
    if (credit) expect(Number(rows[1]!.tdate)).toBe(Number(rows[0]!.tdate) + 1);
    const balances = await getCustomerBalances(customer.id);
    expect(balances.IRT).toBe(currency === "IRT" ? balance : -100);
  });

  it("turns no credit into a payment on an instalment sale", async () => {
    const customer = await newCustomer();
    await adjustCustomerBalance(customer.id, -100, "IRT", "", "۱۴۰۳/۰۴/۰۱");
    const sale = invoiceOf([line(1, 1000)], { customer });
    const stored = await addInvoice({ ...sale, isInstallment: true, installmentData: { finalTotal: 1200, installments: [] } });
    expect(stored.paymentData).toEqual([]);
    expect(stored.calculations?.total).toBe(1200);
    expect((await ledgerOf(stored.id)).map((r) => [r.type, r.amount])).toEqual([["installmentsale", 1200]]);
  });
});

describe("issuing", () => {
  it("gives an invoice of total 0 a free payment and rows of 0", async () => {
    const customer = await newCustomer();
    const stored = await addInvoice(invoiceOf([line(1, 0)], { customer }));
    expect(stored.isPaid).toBe(true);
    expect(stored.paymentData).toEqual([expect.objectContaining({ method: "free", amount: 0, description: "فاکتور بدون مبلغ" })]);
    expect((await ledgerOf(stored.id)).map((r) => [r.type, r.amount])).toEqual([
      ["invoice", 0],
      ["payment", 0],
    ]);
  });

  it("derives the paid state from the debt, never from the flag it is given", async () => {
    const customer = await newCustomer();
    const unpaid = await addInvoice({ ...invoiceOf([line(1, 500)], { customer, payments: [cash(100)] }), isPaid: true });
    expect(unpaid.isPaid).toBe(false);
    const paid = await addInvoice({ ...invoiceOf([line(1, 0.8)], { customer, payments: [cash(0.1), cash(0.7)] }), isPaid: false });
    expect(paid.isPaid).toBe(true);
    expect(paid.calculations).toMatchObject({ actualPaid: 0.8, debt: 0 });
    expect((await getInvoiceById(paid.id))?.isPaid).toBe(true);
  });

  it("writes a payment row for each counted payment with the payment's text and id", async () => {
    const customer = await newCustomer();
    const stored = await addInvoice(
      invoiceOf([line(2, 500)], { customer, payments: [cash(400, { description: "نقد" }), chequePayment(600, true)] }),
    );
    const rows = await ledgerOf(stored.id);
    expect(rows.map((r) => r.description)).toEqual([
      `بابت فاکتور فروش شماره ${stored.invoiceNumber}`,
      `پرداختی بابت فاکتور فروش شماره ${stored.invoiceNumber} - نقد`,
      `پرداختی بابت فاکتور فروش شماره ${stored.invoiceNumber} - چک شماره 77 - ملت - سررسید ۱۴۰۳/۰۶/۰۱ - وصول شده`,
    ]);
    expect(rows.slice(1).map((r) => r.paymentId)).toEqual(stored.paymentData!.map((p) => p.id));
    expect(stored.paymentData!.every((p) => typeof p.id === "string" && p.id.length > 0)).toBe(true);
  });

  it("lets the assigned id and number win over fields the invoice brings", async () => {
    const { invoice, numberingCounter } = await issueInvoice(
      { ...invoiceOf([line(1, 10)]), invoiceNumberOverride: "", id: "caller-id", invoiceNumber: "caller-number" },
      { invoiceNumberPrefix: "Z-", invoiceNumbering: 41 },
    );
    expect(invoice.id).not.toBe("caller-id");
    expect(invoice.invoiceNumber).toBe("Z-00041");
    expect(numberingCounter).toBe(41);
    expect((await getInvoiceById(invoice.id))?.invoiceNumber).toBe("Z-00041");
  });
});

describe("atomicity", () => {
  it("leaves no invoice, no ledger row and no stock change when a statement fails half-way", async () => {
    const itemId = await newItem(5);
    const db = await getDb();
    const before = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM customer_ledger");
    // A customer that is not stored: the ledger's foreign key refuses the row after the
    // invoice row went in.
    const invoice = invoiceOf([line(3, 100, itemId)], { customer: { id: "no-such-customer", name: "?" }, payments: [cash(50)] });
    await expect(addInvoice(invoice)).rejects.toThrow(/FOREIGN KEY/i);
    expect(await getInvoiceById(invoice.id!)).toBeNull();
    expect(await db.select("SELECT COUNT(*) AS n FROM customer_ledger")).toEqual(before);
    expect(await stockOf(itemId)).toEqual({ quantity: 5, totalSold: 0 });
  });

  it("rolls back the rows and the stock when the last statement fails (a trigger on the stock)", async () => {
    const itemId = await newItem(5);
    const customer = await newCustomer();
    const db = await getDb();
    await db.execute(
      "CREATE TRIGGER refuse_stock BEFORE UPDATE OF quantity ON items WHEN NEW.id = '" +
        itemId +
        "' BEGIN SELECT RAISE(ABORT, 'stock refused'); END",
    );
    try {
      const invoice = invoiceOf([line(2, 100, itemId)], { customer, payments: [cash(50)] });
      await expect(addInvoice(invoice)).rejects.toThrow(/stock refused/);
      expect(await getInvoiceById(invoice.id!)).toBeNull();
      expect(await ledgerOf(invoice.id!)).toEqual([]);
      expect(await getCustomerBalances(customer.id)).toEqual({});
    } finally {
      await db.execute("DROP TRIGGER refuse_stock");
    }
    expect(await stockOf(itemId)).toEqual({ quantity: 5, totalSold: 0 });
  });
});

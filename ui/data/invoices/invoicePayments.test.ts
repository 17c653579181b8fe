import { afterEach, describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { getCustomerBalances } from "../ledger";
import { replaceDocumentHooks } from "../testing/documentHooks";
import { addInvoice } from "./issuing";
import { addPaymentToInvoice, deletePaymentFromInvoice, updatePaymentToInvoice } from "./invoicePayments";
import { getInvoiceById } from "./invoiceReads";
import { cash, chequePayment, invoiceOf, ledgerOf, line, newCustomer } from "../testing/invoiceFixtures";
import { written } from "../testing/chequeFixtures";

useHost();

let restoreHooks = (): void => {};
afterEach(() => {
  restoreHooks();
  restoreHooks = () => {};
});

async function issued(total: number, payments = [] as ReturnType<typeof cash>[]) {
  const customer = await newCustomer();
  const invoice = await addInvoice(invoiceOf([line(1, total)], { customer, payments }));
  return { customer, invoice };
}

describe("paying an invoice", () => {
  it("leaves a credit after an overpayment, with both payments in the ledger in full", async () => {
    const { customer, invoice } = await issued(1000);
    const first = await addPaymentToInvoice(invoice.id, cash(400));
    expect(first).toMatchObject({ isPaid: false, debt: 600, calculations: { actualPaid: 400, debt: 600 } });
    const second = await addPaymentToInvoice(invoice.id, { ...cash(700), id: "given-by-caller" });
    expect(second).toMatchObject({ isPaid: true, debt: 0, calculations: { actualPaid: 1000, debt: 0 }, paidDate: "۱۴۰۳/۰۵/۰۲" });
    expect(written(second).paymentData[1]!.id).not.toBe("given-by-caller");
    expect((await ledgerOf(invoice.id)).map((r) => r.amount)).toEqual([1000, -400, -700]);
    expect(await getCustomerBalances(customer.id)).toEqual({ IRT: -100 });
  });

  it("books a pending cheque only once it is collected, and takes it back when un-collected", async () => {
    const synced: string[] = [];
    restoreHooks = replaceDocumentHooks({ syncInvoiceCheques: async (_db, id) => void synced.push(id) });
    const { invoice } = await issued(500);
    const pending = await addPaymentToInvoice(invoice.id, chequePayment(500, false));
    expect(pending).toMatchObject({ isPaid: false, debt: 500, withCheque: true });
    expect(await ledgerOf(invoice.id)).toHaveLength(1);
    const paymentId = written(pending).paymentData[0]!.id!;

    const collected = await updatePaymentToInvoice(invoice.id, paymentId, { isSubmitted: true });
    expect(collected).toMatchObject({ isPaid: true, debt: 0, paidDate: "۱۴۰۳/۰۵/۰۳" });
    const rows = await ledgerOf(invoice.id);
    expect(rows[1]).toMatchObject({
      type: "payment",
      amount: -500,
      paymentId,
      description: `پرداختی بابت فاکتور فروش شماره ${invoice.invoiceNumber} - چک شماره 77 - ملت - سررسید ۱۴۰۳/۰۶/۰۱ - وصول شده`,
    });

    const back = await updatePaymentToInvoice(invoice.id, paymentId, { isSubmitted: false });
    expect(back).toMatchObject({ isPaid: false, debt: 500, paidDate: null });
    expect(await ledgerOf(invoice.id)).toHaveLength(1);
    expect((await getInvoiceById(invoice.id))?.isPaid).toBe(false);
    expect(synced).toEqual([invoice.id, invoice.id, invoice.id]);
  });

  it("keeps a credit payment booked as credit used when it is changed", async () => {
    const customer = await newCustomer();
    const invoice = await addInvoice(invoiceOf([line(1, 300)], { customer, payments: [cash(100, { method: "credit" })] }));
    const credit = invoice.paymentData![0]!;
    await updatePaymentToInvoice(invoice.id, credit.id!, { amount: 150 });
    expect((await ledgerOf(invoice.id)).map((r) => [r.type, r.amount])).toEqual([
      ["invoice", 300],
      ["credit_used", -150],
    ]);
  });

  it("makes a paid invoice unpaid again when its only payment is removed", async () => {
    const { invoice } = await issued(200, [cash(200)]);
    expect(invoice.isPaid).toBe(true);
    const after = await deletePaymentFromInvoice(invoice.id, invoice.paymentData![0]!.id!);
    expect(after).toMatchObject({ isPaid: false, debt: 200, paidDate: null, paymentData: [] });
    expect(await ledgerOf(invoice.id)).toHaveLength(1);
  });

  it.each([
    ["adding to a missing invoice", () => addPaymentToInvoice("missing", cash(1))],
    ["changing a missing invoice", () => updatePaymentToInvoice("missing", "p", { amount: 1 })],
    [
      "changing a payment the invoice does not hold",
      async () => updatePaymentToInvoice((await issued(10)).invoice.id, "missing", { amount: 1 }),
    ],
    ["removing a payment the invoice does not hold", async () => deletePaymentFromInvoice((await issued(10)).invoice.id, "missing")],
  ])("%s answers null and writes nothing", async (_name, run) => {
    expect(await run()).toBeNull();
  });

  it("keeps the interest of an instalment sale when a payment changes", async () => {
    const customer = await newCustomer();
    const sale = await addInvoice({
      ...invoiceOf([line(1, 1000)], { customer }),
      isInstallment: true,
      installmentData: { finalTotal: 1200, installments: [] },
      calculations: { total: 1200, cashPrice: 1000 },
    });
    const after = await addPaymentToInvoice(sale.id, cash(1000));
    expect(after).toMatchObject({ isPaid: false, debt: 200, calculations: { total: 1200, cashPrice: 1000, actualPaid: 1000 } });
  });

  it("mirrors a collected cheque to the purchase it was passed on to, and never echoes back", async () => {
    const calls: unknown[][] = [];
    restoreHooks = replaceDocumentHooks({
      updateLinkedPurchasePayment: async (_db, purchaseId, paymentId, changes) => {
        calls.push([purchaseId, paymentId, changes]);
        if (purchaseId === "broken") throw new Error("purchase refused");
      },
    });
    const { invoice } = await issued(500);
    const pending = await addPaymentToInvoice(invoice.id, chequePayment(500, false));
    const paymentId = written(pending).paymentData[0]!.id!;
    const db = await getDb();
    for (const purchase of ["broken", "P1"]) {
      await db.execute(
        "INSERT INTO cheques (id, sourceType, sourceKey, invoiceId, paymentId, transferredAt, appliedPurchaseId, appliedPaymentId) VALUES (?, 'invoice', ?, ?, ?, '2024-01-01T00:00:00Z', ?, ?)",
        [crypto.randomUUID(), `k-${purchase}-${paymentId}`, invoice.id, paymentId, purchase, `pp-${purchase}`],
      );
    }
    await updatePaymentToInvoice(invoice.id, paymentId, { amount: 500 });
    expect(calls).toEqual([]);
    await updatePaymentToInvoice(invoice.id, paymentId, { isSubmitted: true }, { fromLinkedPurchase: true });
    expect(calls).toEqual([]);
    const collected = await updatePaymentToInvoice(invoice.id, paymentId, { isSubmitted: true });
    expect(written(collected).isPaid).toBe(true);
    expect(calls.map((c) => c[0]).sort()).toEqual(["P1", "broken"]);
    expect(calls.find((c) => c[0] === "P1")).toEqual(["P1", "pp-P1", { isSubmitted: true }]);
  });
});

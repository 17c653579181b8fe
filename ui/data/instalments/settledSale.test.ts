// An instalment sale after it was settled some other way: an early settlement with forgiven
// interest, or cash that ran over an instalment holding a cheque. Edits, prints and the cheque
// register must leave the customer's balance and the register as the settlement left them.
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getCustomerBalances } from "../ledger/partyBalances";
import { calculateInvoiceAmounts } from "../invoices/arithmetic";
import { addInvoice } from "../invoices/issuing";
import { updateInvoice } from "../invoices/editing";
import { chequeOf, chequeRowsOf, customerLedgerOf, line, newCustomer, saleDocument } from "../testing/chequeFixtures";
import { toggleChequeCollected } from "../cheques/chequeCollect";
import { getAllCheques } from "../cheques/receivableCheques";
import { payInstallment, settleInstallmentDebt } from "./installmentPayments";
import { setInstallmentCheque, setInstallmentGroupCheque } from "./installmentCheques";

useHost();

/** Three instalments of 1,000,000: a cash price of 2,400,000 with 600,000 of interest. */
async function saleWithInterest() {
  const customer = await newCustomer();
  const doc = { items: [line(1, 2_400_000)], discountType: "fixed", discountValue: 0, taxRate: 0 };
  const installments = [1, 2, 3].map((n) => ({
    id: crypto.randomUUID(),
    number: n,
    dueDate: `۱۴۰۳/۰${n + 5}/۰۱`,
    amount: 1_000_000,
    paidAmount: 0,
    isPaid: false,
    paidDate: null,
    paymentId: null,
  }));
  const number = `IS-${crypto.randomUUID().slice(0, 6)}`;
  const sale = await addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    isInstallment: true,
    dateType: "fa",
    calculations: { ...calculateInvoiceAmounts(doc), total: 3_000_000 },
    installmentData: { cashPrice: 2_400_000, totalInterest: 600_000, finalTotal: 3_000_000, forgivenAmount: 0, installments },
    paymentData: [],
  });
  return { customer, sale, ids: installments.map((i) => i.id) };
}

describe("a sale settled early with forgiven interest", () => {
  it.each([
    ["an edit of its note", { notes: "x" }],
    ["the display options stored before a print", { displayOptions: { showInstallments: true }, paperSize: "A4", templateId: "default" }],
  ])("keeps the balance at 0 through %s", async (_, changes) => {
    const { customer, sale, ids } = await saleWithInterest();
    await payInstallment(sale.id, ids[0]!, { amount: 1_000_000, date: "۱۴۰۳/۰۶/۰۱" });
    await settleInstallmentDebt(sale.id, 1_500_000, 500_000, "۱۴۰۳/۰۶/۱۰", "");
    expect((await getCustomerBalances(customer.id)).IRT).toBe(0);

    // Twice: every print stores the options again.
    expect(await updateInvoice(sale.id, changes)).not.toBeNull();
    expect(await updateInvoice(sale.id, changes)).not.toBeNull();

    expect((await getCustomerBalances(customer.id)).IRT).toBe(0);
    const rows = await customerLedgerOf(sale.id);
    expect(rows.find((r) => r.type === "installmentsale")?.amount).toBe(3_000_000);
    expect(rows.find((r) => r.type === "debt_forgiveness")?.amount).toBe(-500_000);
    const doc = await saleDocument(sale.id);
    expect(doc.calculations).toMatchObject({ debt: 0 });
    expect(doc.isPaidColumn).toBe(1);
  });
});

describe("collecting from the register a pending instalment cheque whose instalment was paid some other way", () => {
  const ways = [
    [
      "an early settlement",
      async (saleId: string) => {
        await settleInstallmentDebt(saleId, 3_000_000, 0, "۱۴۰۳/۰۶/۱۰", "");
      },
    ],
    [
      "a cash payment that ran over it",
      async (saleId: string, ids: string[]) => {
        await payInstallment(saleId, ids[0]!, { amount: 2_000_000, date: "۱۴۰۳/۰۶/۰۲" });
      },
    ],
  ] as const;

  it.each(ways)("answers the collected row after %s and keeps it in the register, counted once", async (_, payOtherwise) => {
    const { customer, sale, ids } = await saleWithInterest();
    await setInstallmentCheque(sale.id, ids[1]!, { isSubmitted: false, cheque: chequeOf("555") });
    await payOtherwise(sale.id, ids as unknown as string[]);
    const balanceBefore = (await getCustomerBalances(customer.id)).IRT;
    const [pending] = (await chequeRowsOf({ invoiceId: sale.id })).filter((r) => r.number === "555");
    expect(pending?.status).toBe("pending");

    const answer = await toggleChequeCollected(pending!.id, true, "۱۴۰۳/۰۶/۲۰");
    expect(answer).toMatchObject({ id: pending!.id, status: "collected", number: "555" });

    const rows = (await chequeRowsOf({ invoiceId: sale.id })).filter((r) => r.number === "555");
    expect(rows.map((r) => [r.id, r.status])).toEqual([[pending!.id, "collected"]]);
    const receivable = (await getAllCheques(1, 50, "collected")).data.filter((c) => c.invoiceId === sale.id);
    expect(receivable.map((c) => [c.number, c.isSubmitted])).toEqual([["555", true]]);
    // Never counted on top of what paid the instalment.
    expect((await getCustomerBalances(customer.id)).IRT).toBe(balanceBefore);
    const doc = await saleDocument(sale.id);
    expect(doc.paymentData.filter((p) => p.isCheque === true)).toEqual([]);

    // And back: pending again, still one row.
    const back = await toggleChequeCollected(pending!.id, false);
    expect(back).toMatchObject({ id: pending!.id, status: "pending" });
    expect((await getCustomerBalances(customer.id)).IRT).toBe(balanceBefore);
  });

  it("keeps a shared cheque over settled instalments as one collected row", async () => {
    const { sale, ids } = await saleWithInterest();
    await setInstallmentGroupCheque(sale.id, [ids[1]!, ids[2]!], { isSubmitted: false, cheque: chequeOf("777"), chequeAmount: 2_000_000 });
    await settleInstallmentDebt(sale.id, 3_000_000, 0, "۱۴۰۳/۰۶/۱۰", "");
    const [pending] = (await chequeRowsOf({ invoiceId: sale.id })).filter((r) => r.number === "777");
    const answer = await toggleChequeCollected(pending!.id, true);
    expect(answer).toMatchObject({ id: pending!.id, status: "collected", amount: 2_000_000 });
    expect((await chequeRowsOf({ invoiceId: sale.id })).filter((r) => r.number === "777")).toHaveLength(1);
    const all = (await getAllCheques(1, 50, "all")).data.filter((c) => c.invoiceId === sale.id);
    expect(all.map((c) => [c.number, c.isSubmitted, c.amount])).toEqual([["777", true, 2_000_000]]);
  });
});

import { describe, expect, it, vi } from "vitest";
import { getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { getCustomerBalances } from "../ledger/partyBalances";
import { getTodayDate } from "../format/todayDate";
import { chequeRowsOf, customerLedgerOf, installmentSale, newCustomer, saleDocument, written } from "../testing/chequeFixtures";
import { transferCheque } from "../cheques/chequeTransfer";
import { payInstallment, settleInstallmentDebt } from "./installmentPayments";
import {
  removeInstallmentCheque,
  setInstallmentCheque,
  setInstallmentGroupCheque,
  syncInstallmentCheques,
  toggleInstallmentChequeCollected,
} from "./installmentCheques";
import { getAllUnpaidInstallments, getInstallmentSalesPaginated, getUnpaidInstallments } from "./installmentQueries";

useHost();

async function saleOf(count: number, amount: number) {
  const customer = await newCustomer();
  const sale = await installmentSale(customer, count, amount);
  const ids = (await saleDocument(sale.id)).installmentData.installments.map((i) => i.id);
  return { customer, sale, ids };
}

const paidState = async (invoiceId: string) =>
  (await saleDocument(invoiceId)).installmentData.installments.map((i) => [i.paidAmount, i.isPaid]);

describe("paying instalments", () => {
  it("walks 2,500,000 over three instalments of 1,000,000 from the chosen one", async () => {
    const { sale, ids } = await saleOf(3, 1_000_000);
    const answer = await payInstallment(sale.id, ids[0]!, { amount: 2_500_000, date: "۱۴۰۳/۰۶/۰۱" });
    expect(answer).toMatchObject({ isPaid: false, payment: { amount: 2_500_000, method: "cash", description: "پرداخت قسط شماره 1 " } });
    expect(await paidState(sale.id)).toEqual([
      [1_000_000, true],
      [1_000_000, true],
      [500_000, false],
    ]);
    const doc = await saleDocument(sale.id);
    expect(doc.calculations).toMatchObject({ actualPaid: 2_500_000, debt: 500_000 });
    expect((await customerLedgerOf(sale.id)).map((r) => [r.type, r.amount, r.description])).toEqual([
      ["installmentsale", 3_000_000, `بابت فروش اقساطی شماره ${sale.invoiceNumber}`],
      ["payment-installment", -2_500_000, `پرداختی بابت فروش اقساطی شماره ${sale.invoiceNumber}- پرداخت قسط شماره 1 `],
    ]);
  });

  it("keeps an overpayment whole: every instalment paid, no debt, actualPaid capped at the total, the rest a credit", async () => {
    const { customer, sale, ids } = await saleOf(2, 1000);
    const answer = written(await payInstallment(sale.id, ids[0]!, { amount: 2500 }));
    expect(answer.isPaid).toBe(true);
    expect((await saleDocument(sale.id)).calculations).toMatchObject({ actualPaid: 2000, debt: 0 });
    expect(answer.payment.date).toBe(getTodayDate("fa"));
    expect((await getCustomerBalances(customer.id)).IRT).toBe(-500);
  });

  it.each([
    ["an amount of 0", async (invoiceId: string, id: string) => payInstallment(invoiceId, id, { amount: 0 })],
    ["an unknown instalment", async (invoiceId: string) => payInstallment(invoiceId, "nope", { amount: 10 })],
    ["an unknown sale", async (_: string, id: string) => payInstallment("nope", id, { amount: 10 })],
  ])("answers null for %s and writes nothing", async (_, call) => {
    const { sale, ids } = await saleOf(1, 100);
    expect(await call(sale.id, ids[0]!)).toBeNull();
    expect((await saleDocument(sale.id)).paymentData).toEqual([]);
  });
});

describe("early settlement", () => {
  it("settles a debt of 3,000,000 as 2,000,000 paid and 1,000,000 forgiven", async () => {
    const { customer, sale, ids } = await saleOf(3, 1_000_000);
    const answer = written(await settleInstallmentDebt(sale.id, 2_000_000, 1_000_000, "۱۴۰۳/۰۶/۱۰", ""));
    expect(answer.isPaid).toBe(true);
    const doc = await saleDocument(sale.id);
    expect(doc.installmentData.installments.map((i) => [i.amount, i.paidAmount, i.isPaid, i.forgivenAmount ?? 0])).toEqual([
      [1_000_000, 1_000_000, true, 0],
      [1_000_000, 1_000_000, true, 0],
      [0, 0, true, 1_000_000],
    ]);
    expect(doc.installmentData).toMatchObject({ finalTotal: 2_000_000, forgivenAmount: 1_000_000 });
    expect(doc.calculations).toMatchObject({ total: 2_000_000, actualPaid: 2_000_000, debt: 0 });
    expect(doc.paymentData.map((p) => [p.method, p.amount, p.description])).toEqual([
      ["cash", 2_000_000, "تسویه کامل اقساط (پرداخت)"],
      ["forgiveness", 0, "بخشش سود اقساط (1000000)"],
    ]);
    expect((await customerLedgerOf(sale.id)).map((r) => [r.type, r.amount])).toEqual([
      ["installmentsale", 3_000_000],
      ["payment-installment", -2_000_000],
      ["debt_forgiveness", -1_000_000],
    ]);
    expect((await getCustomerBalances(customer.id)).IRT).toBe(0);
    expect(ids).toHaveLength(3);
  });

  it("spreads the forgiven sum over the open instalments in proportion, the last taking the rest", async () => {
    const { sale } = await saleOf(3, 1000);
    await settleInstallmentDebt(sale.id, 1000, 2000, "۱۴۰۳/۰۶/۱۰", "نقد");
    const doc = await saleDocument(sale.id);
    expect(doc.installmentData.installments.map((i) => [i.amount, i.forgivenAmount ?? 0])).toEqual([
      [1000, 0],
      [0, 1000],
      [0, 1000],
    ]);
    expect(doc.paymentData.map((p) => p.description)).toEqual(["تسویه کامل (پرداخت) - نقد", "تسویه کامل (بخشش 2000) - نقد"]);
  });

  it("leaves a pending instalment cheque pending; a later collect adds nothing, a later removal keeps the settlement", async () => {
    const { sale, ids } = await saleOf(2, 1000);
    await setInstallmentCheque(sale.id, ids[1]!, { cheque: { number: "S1" } });
    await settleInstallmentDebt(sale.id, 2000, 0, "۱۴۰۳/۰۶/۱۰", "");
    let doc = await saleDocument(sale.id);
    expect(doc.installmentData.installments[1]).toMatchObject({ isCheque: true, isSubmitted: false, isPaid: true, paidAmount: 1000 });
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => r.status)).toEqual(["pending"]);

    await toggleInstallmentChequeCollected(sale.id, ids[1]!, true);
    doc = await saleDocument(sale.id);
    expect(doc.calculations).toMatchObject({ actualPaid: 2000, debt: 0 });
    expect(doc.paymentData.map((p) => p.method)).toEqual(["cash"]);
    await toggleInstallmentChequeCollected(sale.id, ids[1]!, false);
    await removeInstallmentCheque(sale.id, ids[1]!);
    doc = await saleDocument(sale.id);
    expect(doc.installmentData.installments[1]).toMatchObject({ isPaid: true, paidAmount: 1000 });
    expect(doc.isPaidColumn).toBe(1);
  });
});

describe("cheques on instalments", () => {
  it("collects a cheque placed on an instalment with 300,000 paid for the other 700,000; removing it keeps the 300,000", async () => {
    const { sale, ids } = await saleOf(2, 1_000_000);
    await payInstallment(sale.id, ids[0]!, { amount: 300_000, date: "۱۴۰۳/۰۶/۰۱" });
    await setInstallmentCheque(sale.id, ids[0]!, { cheque: { number: "C1", dueDate: "۱۴۰۳/۰۷/۰۱" } });
    expect((await saleDocument(sale.id)).installmentData.installments[0]).toMatchObject({
      paidAmountBeforeCheque: 300_000,
      paidAmount: 300_000,
    });

    await toggleInstallmentChequeCollected(sale.id, ids[0]!, true, "۱۴۰۳/۰۷/۰۲");
    let doc = await saleDocument(sale.id);
    const chequePaymentRow = doc.paymentData.find((p) => p.isCheque)!;
    expect(chequePaymentRow).toMatchObject({ amount: 700_000, installmentId: ids[0], date: "۱۴۰۳/۰۷/۰۲", description: "چک قسط شماره 1" });
    expect(doc.installmentData.installments[0]).toMatchObject({ isPaid: true, paidAmount: 1_000_000, paymentId: chequePaymentRow.id });
    expect((await customerLedgerOf(sale.id)).map((r) => [r.type, r.amount])).toEqual([
      ["installmentsale", 2_000_000],
      ["payment-installment", -300_000],
      ["payment-installment", -700_000],
    ]);
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => [r.sourceType, r.status, r.paymentId])).toEqual([
      ["invoice", "collected", chequePaymentRow.id],
    ]);

    // Removing the collected cheque: its payment and ledger row go, the cash paid before it stays.
    await removeInstallmentCheque(sale.id, ids[0]!);
    doc = await saleDocument(sale.id);
    expect(doc.installmentData.installments[0]).toMatchObject({ paidAmount: 300_000, isPaid: false });
    expect(doc.installmentData.installments[0]!.isCheque).toBeUndefined();
    expect(doc.paymentData.map((p) => p.amount)).toEqual([300_000]);
    expect((await customerLedgerOf(sale.id)).map((r) => r.amount)).toEqual([2_000_000, -300_000]);
    expect(await chequeRowsOf({ invoiceId: sale.id })).toEqual([]);
  });

  it("collects a group cheque as one payment per instalment and un-collects all of them together", async () => {
    const { sale, ids } = await saleOf(3, 500);
    await setInstallmentGroupCheque(sale.id, ids, { cheque: { number: "G2" }, isSubmitted: true, date: "۱۴۰۳/۰۸/۰۱" });
    let doc = await saleDocument(sale.id);
    expect(doc.paymentData.map((p) => [p.installmentId, p.amount])).toEqual(ids.map((id) => [id, 500]));
    expect(doc.isPaidColumn).toBe(1);
    await toggleInstallmentChequeCollected(sale.id, ids[0]!, false);
    doc = await saleDocument(sale.id);
    expect(doc.paymentData).toEqual([]);
    expect(doc.installmentData.installments.map((i) => i.isSubmitted)).toEqual([false, false, false]);
    expect((await customerLedgerOf(sale.id)).map((r) => r.type)).toEqual(["installmentsale"]);
  });

  it("answers null for a group cheque no instalment takes, and writes nothing", async () => {
    const { sale, ids } = await saleOf(2, 100);
    await payInstallment(sale.id, ids[0]!, { amount: 200 });
    const before = await saleDocument(sale.id);
    expect(await setInstallmentGroupCheque(sale.id, ids, { cheque: { number: "N" } })).toBeNull();
    expect(await saleDocument(sale.id)).toEqual(before);
  });

  it("refuses to remove an instalment cheque that was passed on", async () => {
    const { sale, ids } = await saleOf(1, 100);
    await setInstallmentCheque(sale.id, ids[0]!, { cheque: { number: "X" } });
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    await transferCheque(row!.id, { targetPartyType: "person", targetPartyName: "x" });
    expect(await removeInstallmentCheque(sale.id, ids[0]!)).toEqual({ error: "cheque_transferred" });
  });

  it("re-runs the bookkeeping without changing a sale already in step", async () => {
    const { sale, ids } = await saleOf(2, 100);
    await setInstallmentCheque(sale.id, ids[0]!, { cheque: { number: "R" }, isSubmitted: true });
    const before = await saleDocument(sale.id);
    await syncInstallmentCheques(sale.id);
    expect(await saleDocument(sale.id)).toEqual(before);
    expect((await customerLedgerOf(sale.id)).length).toBe(2);
  });
});

describe("instalment queries", () => {
  it("lists the unpaid instalments of open sales by due date, with the cheque's number", async () => {
    const { sale, ids } = await saleOf(2, 100);
    await setInstallmentCheque(sale.id, ids[1]!, { cheque: { number: "U1", dueDate: "۱۴۰۳/۱۲/۰۱" } });
    await payInstallment(sale.id, ids[0]!, { amount: 40 });
    const mine = (await getUnpaidInstallments()).filter((u) => u.invoiceId === sale.id);
    expect(mine.map((u) => [u.number, u.remaining, u.chequeNumber])).toEqual([
      [1, 60, ""],
      [2, 100, "U1"],
    ]);
    const all = await getUnpaidInstallments();
    const numbers = all.map((u) => u.dueDate);
    expect(numbers).toEqual([...numbers].sort((a, b) => a.localeCompare(b)));
    expect((await getAllUnpaidInstallments(1, 1)).data).toHaveLength(1);
  });

  it("logs and skips an open instalment sale whose document cannot be read", async () => {
    const { sale } = await saleOf(1, 100);
    const db = await getDb();
    await db.execute("UPDATE invoices SET data = ? WHERE id = ?", ['{"isInstallment":true, "installmentData": {', sale.id]);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const list = await getUnpaidInstallments();
      expect(list.some((u) => u.invoiceId === sale.id)).toBe(false);
      expect(error).toHaveBeenCalledWith("Error parsing installment data for invoice:", sale.id);
    } finally {
      error.mockRestore();
      await db.execute("DELETE FROM invoices WHERE id = ?", [sale.id]);
    }
  });

  it("pages the instalment sales with their stats, filtered by paid state", async () => {
    const { sale, ids } = await saleOf(2, 100);
    await payInstallment(sale.id, ids[0]!, { amount: 100 });
    const page = await getInstallmentSalesPaginated(1, 50, sale.invoiceNumber!, "date", "desc", "active");
    expect(page.totalCount).toBe(1);
    expect(page.data[0]).toMatchObject({ id: sale.id, stats: { totalInstallments: 2, paidInstallments: 1, remainingInstallments: 1 } });
    expect((await getInstallmentSalesPaginated(1, 50, sale.invoiceNumber!, "date", "desc", "completed")).totalCount).toBe(0);
  });
});

import { describe, expect, it, vi } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { getSupplierBalances } from "../ledger/partyBalances";
import { getTodayDate } from "../format/todayDate";
import { documentHooks } from "../db/configuration";
import { replaceDocumentHooks } from "../testing/documentHooks";
import { deletePaymentFromInvoice, updatePaymentToInvoice } from "../invoices/invoicePayments";
import { deleteInvoice, deleteInvoicesBatch } from "../invoices/editing";
import { deleteCustomer, getCustomerById } from "../customers";
import { addPurchase } from "../purchases/addPurchase";
import { deletePurchase } from "../purchases/closeDelete";
import { deletePaymentFromPurchase, updatePaymentFromPurchase } from "../purchases/purchasePayments";
import { toggleChequeCollected } from "./chequeCollect";
import { deleteCheque } from "./chequeDelete";
import { revertChequeTransfer, transferCheque } from "./chequeTransfer";
import { addCheque, updateCheque } from "./manualCheques";
import {
  chequePayment,
  chequeRowsOf,
  customerLedgerOf,
  installmentSale,
  line,
  newCustomer,
  newSupplier,
  purchaseDocument,
  saleDocument,
  saleWith,
  supplierLedgerOf,
} from "../testing/chequeFixtures";
import { setInstallmentGroupCheque } from "../instalments/installmentCheques";
import type { Cheque } from "./types";

useHost();

async function saleCheque(amount = 1000, currency = "IRT") {
  const customer = await newCustomer();
  const sale = await saleWith(customer, amount, [chequePayment(amount, false, "T1")], currency);
  const [row] = await chequeRowsOf({ invoiceId: sale.id });
  return { customer, sale, row: row!, paymentId: sale.paymentData[0]!.id! };
}

async function purchaseOf(supplier: { id: string; name: string }, total: number, currency = "IRT") {
  return addPurchase({
    purchaseNumber: `P${Math.floor(Math.random() * 1e6)}`,
    supplier,
    currency,
    items: [line(1, total)],
    calculations: { total },
  });
}

describe("transferring a cheque and reverting it", () => {
  it("to a person: outgoing and collected, the sale payment collected, no ledger row; revert makes both pending again", async () => {
    const { customer, sale, row, paymentId } = await saleCheque();
    const moved = (await transferCheque(row.id, { targetPartyType: "person", targetPartyName: "  علی  " })) as Cheque;
    expect(moved).toMatchObject({
      direction: "outgoing",
      status: "collected",
      partyType: null,
      partyName: "علی",
      transferSettledSource: 1,
    });
    expect(moved).toMatchObject({ originalPartyType: "customer", originalPartyId: customer.id, originalDirection: "incoming" });
    expect((await saleDocument(sale.id)).paymentData[0]!.isSubmitted).toBe(true);
    expect((await customerLedgerOf(sale.id)).map((r) => r.type)).toEqual(["invoice", "payment"]);

    // A re-sync of the sale keeps the transfer and its party.
    await updatePaymentToInvoice(sale.id, paymentId, { description: "ویرایش" });
    expect((await chequeRowsOf({ invoiceId: sale.id }))[0]).toMatchObject({ id: row.id, partyName: "علی", direction: "outgoing" });

    const back = (await revertChequeTransfer(row.id)) as Cheque;
    expect(back).toMatchObject({
      direction: "incoming",
      status: "pending",
      partyType: "customer",
      partyId: customer.id,
      transferredAt: null,
    });
    expect((await saleDocument(sale.id)).paymentData[0]!.isSubmitted).toBe(false);
    expect((await customerLedgerOf(sale.id)).map((r) => r.type)).toEqual(["invoice"]);
    expect(await revertChequeTransfer(row.id)).toEqual({ error: "not_transferred" });
  });

  it("a bounced cheque to a supplier writes no credit and stays bounced; collecting it writes the credit once, dated today", async () => {
    const { sale, row } = await saleCheque(700);
    const supplier = await newSupplier();
    await updateCheque(row.id, { status: "bounced" });
    const moved = (await transferCheque(row.id, {
      targetPartyType: "supplier",
      targetPartyId: supplier.id,
      targetPartyName: supplier.name,
    })) as Cheque;
    expect(moved).toMatchObject({
      status: "bounced",
      direction: "outgoing",
      partyType: "supplier",
      partyId: supplier.id,
      transferSettledSource: 0,
    });
    expect(await supplierLedgerOf(supplier.id)).toEqual([]);
    expect((await saleDocument(sale.id)).paymentData[0]!.isSubmitted).toBe(false);

    await toggleChequeCollected(row.id, true);
    await toggleChequeCollected(row.id, true);
    const credit = await supplierLedgerOf(supplier.id);
    expect(credit).toEqual([
      {
        type: "credit",
        amount: -700,
        paymentId: null,
        reference_id: null,
        currency: "IRT",
        description: "پرداختی بابت چک شماره T1",
        date: getTodayDate("fa"),
      },
    ]);
    expect((await getSupplierBalances(supplier.id)).IRT).toBe(-700);
    expect((await saleDocument(sale.id)).paymentData[0]!.isSubmitted).toBe(true);

    await toggleChequeCollected(row.id, false);
    expect(await supplierLedgerOf(supplier.id)).toEqual([]);
  });

  it("a pending cheque to a supplier credits the supplier at once; revert removes the credit", async () => {
    const { row } = await saleCheque(300);
    const supplier = await newSupplier();
    await transferCheque(row.id, { targetPartyType: "supplier", targetPartyId: supplier.id, targetPartyName: supplier.name });
    expect((await supplierLedgerOf(supplier.id)).map((r) => [r.type, r.amount])).toEqual([["credit", -300]]);
    await revertChequeTransfer(row.id);
    expect(await supplierLedgerOf(supplier.id)).toEqual([]);
  });

  it.each([
    { name: "a purchase in another currency", refusal: "currency_mismatch", currency: "USD", paid: false, otherSupplier: false },
    { name: "a fully paid purchase", refusal: "no_debt", currency: "IRT", paid: true, otherSupplier: false },
    { name: "another supplier's purchase", refusal: "purchase_mismatch", currency: "IRT", paid: false, otherSupplier: true },
  ])("refuses $name with $refusal and changes nothing", async ({ refusal, currency, paid, otherSupplier }) => {
    const { row } = await saleCheque(500);
    const supplier = await newSupplier();
    const purchase = await addPurchase({
      purchaseNumber: "R1",
      supplier,
      currency,
      items: [line(1, 500)],
      calculations: { total: 500 },
      paymentData: paid ? [{ date: "", amount: 500, description: "" }] : [],
    });
    const targetPartyId = otherSupplier ? (await newSupplier()).id : supplier.id;
    expect(
      await transferCheque(row.id, { targetPartyType: "purchase", targetPartyId, targetPartyName: "x", applyPurchaseId: purchase.id }),
    ).toEqual({
      error: refusal,
    });
    expect((await chequeRowsOf({ invoiceId: row.invoiceId! }))[0]).toMatchObject({ status: "pending", transferredAt: null });
  });

  it("refuses what cannot be passed on", async () => {
    const outgoing = (await addCheque({ direction: "outgoing", amount: 10 })) as Cheque;
    expect(await transferCheque(outgoing.id, { targetPartyType: "person", targetPartyName: "x" })).toEqual({ error: "not_incoming" });
    const collected = (await addCheque({ direction: "incoming", amount: 10, status: "collected" })) as Cheque;
    expect(await transferCheque(collected.id, { targetPartyType: "person", targetPartyName: "x" })).toEqual({ error: "invalid_status" });
    const pending = (await addCheque({ direction: "incoming", amount: 10 })) as Cheque;
    expect(await transferCheque(pending.id, { targetPartyType: "person", targetPartyName: "  " })).toEqual({ error: "invalid_target" });
    expect(await transferCheque(pending.id, { targetPartyType: "supplier", targetPartyId: "nobody", targetPartyName: "x" })).toEqual({
      error: "invalid_target",
    });
    expect(await transferCheque(pending.id, { targetPartyType: "purchase", applyPurchaseId: "nothing" })).toEqual({
      error: "purchase_not_found",
    });
    expect(await transferCheque("nope", { targetPartyType: "person", targetPartyName: "x" })).toBeNull();
    await transferCheque(pending.id, { targetPartyType: "person", targetPartyName: "x" });
    expect(await transferCheque(pending.id, { targetPartyType: "person", targetPartyName: "y" })).toEqual({ error: "already_transferred" });
  });

  it("refuses to delete the sale, the payment or the cheque of a transferred cheque until it is reverted", async () => {
    const { sale, row, paymentId } = await saleCheque(150);
    await updateCheque(row.id, { status: "bounced" });
    await transferCheque(row.id, { targetPartyType: "person", targetPartyName: "x" });
    expect(await deletePaymentFromInvoice(sale.id, paymentId)).toEqual({ error: "cheque_transferred" });
    expect(await deleteInvoice(sale.id)).toEqual({ error: "cheque_transferred" });
    expect(await deleteInvoicesBatch([sale.id])).toEqual({ error: "cheque_transferred" });
    expect(await deleteCheque(row.id)).toEqual({ success: false, error: "cheque_transferred" });
    expect(await deleteCustomer(sale.customerId!)).toEqual({ error: "cheque_transferred" });
    expect(await getCustomerById(sale.customerId!)).not.toBeNull();
    expect((await saleDocument(sale.id)).paymentData).toHaveLength(1);
    await revertChequeTransfer(row.id);
    expect(await deleteInvoice(sale.id)).toBe(true);
    expect(await chequeRowsOf({ invoiceId: sale.id })).toEqual([]);
  });

  it("a manual cheque passed on pending and taken back is pending again; one passed on bounced and collected later is bounced again", async () => {
    const pending = (await addCheque({ direction: "incoming", amount: 10 })) as Cheque;
    await transferCheque(pending.id, { targetPartyType: "person", targetPartyName: "x" });
    expect(await revertChequeTransfer(pending.id)).toMatchObject({ status: "pending", direction: "incoming", transferredAt: null });
    const bounced = (await addCheque({ direction: "incoming", amount: 10, status: "bounced" })) as Cheque;
    await transferCheque(bounced.id, { targetPartyType: "person", targetPartyName: "x" });
    await toggleChequeCollected(bounced.id, true);
    expect(await revertChequeTransfer(bounced.id)).toMatchObject({ status: "bounced", direction: "incoming" });
  });

  it("rolls a failing transfer back whole and answers transfer_failed", async () => {
    const { sale, row } = await saleCheque(200);
    const db = await getDb();
    const [stored] = await db.select<{ data: string }>("SELECT data FROM invoices WHERE id = ?", [sale.id]);
    await db.execute("UPDATE invoices SET data = ? WHERE id = ?", ["{broken", sale.id]);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      expect(await transferCheque(row.id, { targetPartyType: "person", targetPartyName: "x" })).toEqual({ error: "transfer_failed" });
    } finally {
      error.mockRestore();
      await db.execute("UPDATE invoices SET data = ? WHERE id = ?", [stored!.data, sale.id]);
    }
    expect((await chequeRowsOf({ invoiceId: sale.id }))[0]).toMatchObject({
      status: "pending",
      direction: "incoming",
      transferredAt: null,
    });
  });
});

describe("a cheque passed on to a purchase", () => {
  it("pays the purchase as one cheque payment with its ledger row and no second register row; refuses deletes until reverted", async () => {
    const { sale, row, paymentId } = await saleCheque(400);
    const supplier = await newSupplier();
    const purchase = await purchaseOf(supplier, 1000);
    const moved = (await transferCheque(row.id, {
      targetPartyType: "purchase",
      targetPartyId: supplier.id,
      targetPartyName: "",
      applyPurchaseId: purchase.id,
    })) as Cheque;
    expect(moved).toMatchObject({
      status: "collected",
      partyType: "supplier",
      partyId: supplier.id,
      partyName: supplier.name,
      appliedPurchaseId: purchase.id,
    });
    const doc = await purchaseDocument(purchase.id);
    const applied = doc.paymentData.find((p) => p.id === moved.appliedPaymentId)!;
    expect(applied).toMatchObject({
      method: "cheque",
      amount: 400,
      isCheque: true,
      isSubmitted: true,
      description: `انتقال چک شماره T1 بابت فاکتور خرید شماره ${purchase.purchaseNumber}`,
    });
    expect(applied.date).toBe(getTodayDate("fa"));
    expect(doc.calculations.debt).toBe(600);
    expect((await supplierLedgerOf(supplier.id)).map((r) => [r.type, r.amount, r.paymentId])).toEqual([
      ["purchase", 1000, null],
      ["payment", -400, moved.appliedPaymentId],
    ]);
    expect((await chequeRowsOf({ purchaseId: purchase.id })).map((r) => r.id)).toEqual([row.id]);

    expect(await deletePurchase(purchase.id)).toEqual({ error: "cheque_transferred" });
    expect(await deletePaymentFromPurchase(purchase.id, moved.appliedPaymentId!)).toEqual({ error: "cheque_transferred" });
    expect(await deleteCheque(row.id)).toEqual({ success: false, error: "collected" });

    await revertChequeTransfer(row.id);
    expect((await purchaseDocument(purchase.id)).paymentData).toEqual([]);
    expect((await supplierLedgerOf(supplier.id)).map((r) => r.type)).toEqual(["purchase"]);
    expect((await saleDocument(sale.id)).paymentData.find((p) => p.id === paymentId)!.isSubmitted).toBe(false);
    expect(await deletePurchase(purchase.id)).toBe(true);
  });

  it("mirrors the collected state between the sale and the purchase once, never echoing back", async () => {
    const { sale, row, paymentId } = await saleCheque(250);
    await updateCheque(row.id, { status: "bounced" });
    const supplier = await newSupplier();
    const purchase = await purchaseOf(supplier, 1000);
    const moved = (await transferCheque(row.id, {
      targetPartyType: "purchase",
      targetPartyName: "",
      applyPurchaseId: purchase.id,
    })) as Cheque;
    expect((await purchaseDocument(purchase.id)).paymentData[0]!.isSubmitted).toBe(false);

    const hooks = documentHooks();
    const calls: boolean[] = [];
    const restoreHooks = replaceDocumentHooks({
      updateLinkedPurchasePayment: (db, p, pay, changes, options) => {
        calls.push(changes.isSubmitted);
        return hooks.updateLinkedPurchasePayment(db, p, pay, changes, options);
      },
    });
    try {
      await updatePaymentToInvoice(sale.id, paymentId, { isSubmitted: true });
      expect(calls).toEqual([true]);
      expect((await purchaseDocument(purchase.id)).paymentData[0]!.isSubmitted).toBe(true);
      expect((await supplierLedgerOf(supplier.id)).map((r) => r.type)).toEqual(["purchase", "payment"]);

      await updatePaymentFromPurchase(purchase.id, moved.appliedPaymentId!, { isSubmitted: false });
      expect(calls).toEqual([true]);
      expect((await saleDocument(sale.id)).paymentData[0]!.isSubmitted).toBe(false);
      expect((await customerLedgerOf(sale.id)).map((r) => r.type)).toEqual(["invoice"]);
      expect((await chequeRowsOf({ invoiceId: sale.id }))[0]!.status).toBe("pending");
    } finally {
      restoreHooks();
    }
  });

  it("a pending group cheque passed on keeps its one transferred row while the group is collected, and comes back as one group row", async () => {
    const sale = await installmentSale(await newCustomer(), 3, 100);
    const ids = (await saleDocument(sale.id)).installmentData.installments.map((i) => i.id);
    await setInstallmentGroupCheque(sale.id, ids, { cheque: { number: "GG" } });
    const [group] = await chequeRowsOf({ invoiceId: sale.id });
    await transferCheque(group!.id, { targetPartyType: "person", targetPartyName: "x" });
    const doc = await saleDocument(sale.id);
    expect(doc.installmentData.installments.map((i) => i.isSubmitted)).toEqual([true, true, true]);
    expect(doc.paymentData.filter((p) => p.isCheque).length).toBe(3);
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => [r.id, r.status, r.direction])).toEqual([
      [group!.id, "collected", "outgoing"],
    ]);
    await revertChequeTransfer(group!.id);
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => [r.id, r.status, r.direction])).toEqual([
      [group!.id, "pending", "incoming"],
    ]);
    expect((await saleDocument(sale.id)).paymentData).toEqual([]);
  });
});

import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addItem } from "../catalogue/itemWrites";
import { adjustSupplierBalance } from "../ledger/ledgerEntries";
import { getSupplierBalances } from "../ledger/partyBalances";
import { chequePayment, chequeRowsOf, line, newSupplier, purchaseDocument, supplierLedgerOf, written } from "../testing/chequeFixtures";
import { addPurchase } from "./addPurchase";
import { closePurchase, deletePurchase } from "./closeDelete";
import { editPurchase, issuePurchase } from "./issuePurchase";
import { addPaymentToPurchase, deletePaymentFromPurchase, updatePaymentFromPurchase } from "./purchasePayments";
import { getPurchaseById, getPurchasesBySupplierPaginated, getPurchasesPaginated } from "./purchaseReads";
import { getSupplierPurchaseStats } from "./purchaseStats";
import { updatePurchase } from "./updatePurchase";
import type { PurchaseInput } from "./types";

useHost();

let numbers = 0;
const purchaseOf = (supplier: PurchaseInput["supplier"], total: number, extra: PurchaseInput = {}): PurchaseInput => ({
  purchaseNumber: `N${(numbers += 1)}`,
  supplier,
  currency: "IRT",
  issueDate: "۱۴۰۳/۰۵/۰۱",
  items: [line(1, total)],
  calculations: { total },
  ...extra,
});

async function stockOf(id: string): Promise<number> {
  const db = await getDb();
  const [row] = await db.select<{ quantity: number }>("SELECT quantity FROM items WHERE id = ?", [id]);
  return Number(row?.quantity ?? -1);
}

async function newItem(quantity: number): Promise<string> {
  const result = await addItem({ name: `کالا ${Math.random()}`, price: 100, quantity });
  if (result.status !== "created") throw new Error("item not created");
  return result.item.id;
}

describe("numbering a purchase saved from its form", () => {
  it("numbers from the counter without padding, never reusing a stored number, with the supplier found or added", async () => {
    const first = await issuePurchase(purchaseOf({ name: "تامین شماره" }, 10), {});
    expect([first.purchase.purchaseNumber, first.numberingCounter]).toEqual(["1", 1]);
    const tenth = await issuePurchase(purchaseOf(null, 10), { purchaseNumbering: 9 });
    expect([tenth.purchase.purchaseNumber, tenth.numberingCounter]).toEqual(["10", 10]);
    // A counter that fell behind (its write failed) still gives a new number.
    const again = await issuePurchase(purchaseOf(null, 10), { purchaseNumbering: 0 });
    expect(Number(again.purchase.purchaseNumber)).toBeGreaterThan(Number(tenth.purchase.purchaseNumber));
    const stored = await getPurchaseById(first.purchase.id);
    expect(stored?.supplier).toMatchObject({ name: "تامین شماره" });
  });

  it("finds or adds the supplier when the purchase names an id that no supplier has", async () => {
    const issued = await issuePurchase(purchaseOf({ id: crypto.randomUUID(), name: "تامین گمشده", phone: "09150000001" }, 100), {});
    const supplierId = issued.purchase.supplierId;
    expect(supplierId).not.toBe("");
    expect((await getPurchaseById(issued.purchase.id))?.supplier).toMatchObject({ id: supplierId, name: "تامین گمشده" });
    expect((await supplierLedgerOf(supplierId)).map((r) => [r.type, r.amount])).toEqual([["purchase", 100]]);
  });
});

describe("storing a purchase", () => {
  it("derives the paid state from the debt: a zero total is paid, a flag sent along is not taken", async () => {
    const supplier = await newSupplier();
    const free = await addPurchase(purchaseOf(supplier, 0, { isPaid: false }));
    expect(free.isPaid).toBe(true);
    const owing = await addPurchase(purchaseOf(supplier, 500, { isPaid: true, paymentData: [{ date: "", amount: 100, description: "" }] }));
    expect(owing.isPaid).toBe(false);
    expect((await purchaseDocument(owing.id)).isPaidColumn).toBe(0);
    expect(await closePurchase(owing.id)).toEqual({ error: "purchase_is_unpaid" });
    expect((await purchaseDocument(owing.id)).isClose).toBeUndefined();
    expect(await closePurchase(free.id)).toMatchObject({ data: { isClose: true } });
  });

  it.each([
    { name: "uses a credit of 300 against 1,000", payments: [], currency: "IRT", credit: 300, debt: 700 },
    {
      name: "uses no credit when a pending cheque was given",
      payments: [chequePayment(200, false)],
      currency: "IRT",
      credit: 0,
      debt: 1000,
    },
    { name: "uses no credit of another currency", payments: [], currency: "USD", credit: 0, debt: 1000 },
  ])("supplier credit at purchase: $name", async ({ payments, currency, credit, debt }) => {
    const supplier = await newSupplier();
    await adjustSupplierBalance(supplier.id, -300, "IRT", "پیش پرداخت", "۱۴۰۳/۰۴/۰۱");
    const stored = await addPurchase(purchaseOf(supplier, 1000, { currency, paymentData: payments }));
    expect(stored.paymentData?.find((p) => p.method === "credit")?.amount ?? 0).toBe(credit);
    expect(stored.calculations).toMatchObject({ actualPaid: 1000 - debt, debt });
    const rows = (await supplierLedgerOf(supplier.id)).filter((r) => r.type !== "manual_adjustment");
    expect(rows.map((r) => [r.type, r.amount])).toEqual([["purchase", 1000], ...(credit ? [["credit_used", -credit]] : [])]);
    if (currency === "IRT") expect((await getSupplierBalances(supplier.id)).IRT).toBe(700);
  });

  it("raises stock by whole units, creates items for typed lines, and follows edits; deleting leaves the stock", async () => {
    const itemId = await newItem(1);
    const stored = await addPurchase(
      purchaseOf(null, 0, {
        items: [line("2.7", 100, itemId), line(0.5, 100, itemId), { ...line(3, 250), unit: "" }],
        calculations: { total: 1020 },
      }),
    );
    expect(await stockOf(itemId)).toBe(3);
    const typed = stored.items![2]!;
    expect(typed.orgId).toBeTruthy();
    const db = await getDb();
    const [created] = await db.select<Record<string, unknown>>("SELECT price, buyPrice, unit, quantity, code FROM items WHERE id = ?", [
      typed.orgId,
    ]);
    expect(created).toMatchObject({ price: 0, buyPrice: 250, unit: "عدد", quantity: 3 });
    expect(String(created!.code)).toMatch(/^\d+$/);

    const five = await addPurchase(purchaseOf(null, 0, { items: [line(5, 10, itemId)] }));
    expect(await stockOf(itemId)).toBe(8);
    await updatePurchase(five.id, { items: [line(3, 10, itemId)] });
    expect(await stockOf(itemId)).toBe(6);
    await updatePurchase(five.id, { items: [] });
    expect(await stockOf(itemId)).toBe(3);
    await updatePurchase(five.id, { notes: "بدون خطوط" });
    expect(await stockOf(itemId)).toBe(3);
    await deletePurchase(stored.id);
    expect(await stockOf(itemId)).toBe(3);
  });

  it("moves every ledger row to the new supplier when the supplier changes", async () => {
    const first = await newSupplier();
    const second = await newSupplier();
    const stored = await addPurchase(purchaseOf(first, 1000, { paymentData: [{ date: "۱۴۰۳/۰۵/۰۲", amount: 400, description: "" }] }));
    await addPaymentToPurchase(stored.id, { date: "۱۴۰۳/۰۵/۰۳", amount: 100, description: "" });
    await editPurchase(stored.id, { ...stored, supplier: second, currency: "USD" });
    expect(await supplierLedgerOf(first.id)).toEqual([]);
    expect((await supplierLedgerOf(second.id)).map((r) => [r.type, r.amount, r.currency])).toEqual([
      ["purchase", 1000, "USD"],
      ["payment", -400, "USD"],
      ["payment", -100, "USD"],
    ]);
    expect(await getSupplierBalances(first.id)).toEqual({});
  });

  it("gives a purchase that gets its first supplier the ledger rows it lacked", async () => {
    const stored = await addPurchase(
      purchaseOf(null, 800, { paymentData: [{ date: "", amount: 800, description: "" }, chequePayment(50, false)] }),
    );
    const supplier = await newSupplier();
    await updatePurchase(stored.id, { supplier });
    expect((await supplierLedgerOf(supplier.id)).map((r) => [r.type, r.amount])).toEqual([
      ["purchase", 800],
      ["payment", -800],
    ]);
  });
});

describe("purchase payments", () => {
  it("writes a cheque payment's ledger row only while it is collected, and its register row always", async () => {
    const supplier = await newSupplier();
    const stored = await addPurchase(purchaseOf(supplier, 500));
    const withCheque = await addPaymentToPurchase(stored.id, chequePayment(500, false, "PC"));
    const paymentId = written(withCheque).paymentData.at(-1)!.id!;
    expect((await supplierLedgerOf(supplier.id)).map((r) => r.type)).toEqual(["purchase"]);
    expect((await chequeRowsOf({ purchaseId: stored.id })).map((r) => [r.direction, r.status, r.partyId])).toEqual([
      ["outgoing", "pending", supplier.id],
    ]);

    const collected = await updatePaymentFromPurchase(stored.id, paymentId, { isSubmitted: true });
    expect(collected).toMatchObject({ isPaid: true, debt: 0 });
    expect((await supplierLedgerOf(supplier.id)).map((r) => [r.type, r.amount])).toEqual([
      ["purchase", 500],
      ["payment", -500],
    ]);
    expect((await chequeRowsOf({ purchaseId: stored.id }))[0]!.status).toBe("collected");
    await updatePaymentFromPurchase(stored.id, paymentId, { isSubmitted: false });
    expect((await supplierLedgerOf(supplier.id)).map((r) => r.type)).toEqual(["purchase"]);

    const removed = await deletePaymentFromPurchase(stored.id, paymentId);
    expect(removed).toMatchObject({ isPaid: false, paymentData: [] });
    expect(await chequeRowsOf({ purchaseId: stored.id })).toEqual([]);
    expect(await addPaymentToPurchase("nope", { date: "", amount: 1, description: "" })).toBeNull();
    expect(await updatePaymentFromPurchase(stored.id, "nope", { amount: 1 })).toBeNull();
  });

  it("deletes a purchase with its ledger rows and its own cheques", async () => {
    const supplier = await newSupplier();
    const stored = await addPurchase(purchaseOf(supplier, 300));
    await addPaymentToPurchase(stored.id, chequePayment(300, false, "DEL"));
    expect(await deletePurchase(stored.id)).toBe(true);
    expect(await supplierLedgerOf(supplier.id)).toEqual([]);
    expect(await chequeRowsOf({ purchaseId: stored.id })).toEqual([]);
    expect(await getPurchaseById(stored.id)).toBeNull();
  });
});

describe("reading purchases", () => {
  it("sorts numbers as numbers, searches the supplier's name, keeps only unpaid ones on request", async () => {
    const supplier = await newSupplier("مرتب");
    for (const [n, paid] of [
      ["9", true],
      ["10", false],
      ["2", false],
    ] as const) {
      await addPurchase(
        purchaseOf(supplier, 100, { purchaseNumber: n, paymentData: paid ? [{ date: "", amount: 100, description: "" }] : [] }),
      );
    }
    const page = await getPurchasesPaginated(1, 50, supplier.name, "purchaseNumber", "asc");
    expect(page.data.map((p) => p.purchaseNumber)).toEqual(["2", "9", "10"]);
    expect(page.data[0]!.supplier).toMatchObject({ id: supplier.id, name: supplier.name });
    expect((await getPurchasesPaginated(1, 50, supplier.name, "purchaseNumber", "desc", true)).data.map((p) => p.purchaseNumber)).toEqual([
      "10",
      "2",
    ]);
    const mine = await getPurchasesBySupplierPaginated(supplier.id, 1, 2, "", "purchaseNumber", "desc");
    expect([mine.totalCount, mine.data.map((p) => p.purchaseNumber)]).toEqual([3, ["10", "9"]]);
  });

  it("never adds amounts of different currencies in the overall stats", async () => {
    const supplier = await newSupplier();
    await addPurchase(purchaseOf(supplier, 100));
    let stats = await getSupplierPurchaseStats(supplier.id);
    expect(stats.overall).toMatchObject({ total: 1, totalAmount: 100, unpaidAmount: 100, unpaidCount: 1 });
    await addPurchase(purchaseOf(supplier, 5, { currency: "USD" }));
    stats = await getSupplierPurchaseStats(supplier.id);
    expect(stats.overall).toMatchObject({ total: 2, totalAmount: null, paidAmount: null, unpaidAmount: null, unpaidCount: 2 });
    expect(stats.byCurrency.USD).toMatchObject({ total: 1, totalAmount: 5 });
  });
});

import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { adjustSupplierBalance } from "../ledger/ledgerEntries";
import { addCheque } from "../cheques/manualCheques";
import { transferCheque } from "../cheques/chequeTransfer";
import { chequePayment, chequeRowsOf, line, saleWith, supplierLedgerOf } from "../testing/chequeFixtures";
import { getDb } from "../db/sharedConnection";
import { addPurchase } from "../purchases/addPurchase";
import { addPaymentToPurchase } from "../purchases/purchasePayments";
import { ensureSupplier } from "./ensureSupplier";
import { deleteSupplier, deleteSuppliersBatch } from "./supplierDelete";
import { findSupplierInDb, getSupplierById, getSuppliers, getSuppliersPaginated } from "./supplierReads";
import { addSupplierUnlessDuplicate, updateSupplierUnlessDuplicate } from "./supplierSave";
import { getSupplierStatement } from "../statement/supplierStatement";

useHost();

let n = 0;
const phone = () => `0915${String((n += 1)).padStart(7, "0")}`;

async function created(fields: Record<string, unknown>) {
  const result = await addSupplierUnlessDuplicate(fields);
  if (result.status !== "created") throw new Error("not created");
  return result.party;
}

describe("suppliers and their duplicates", () => {
  it("refuses a second supplier with another's first phone, accepts one whose second phone it is", async () => {
    const p = phone();
    const first = await created({ name: "الف", phone: p, holderName: "صاحب", iban: "IR1" });
    expect(first).toMatchObject({ type: "حقیقی", holderName: "صاحب", iban: "IR1", secondPhone: "" });
    const again = await addSupplierUnlessDuplicate({ name: "ب", phone: p });
    expect(again).toMatchObject({
      status: "exists",
      field: "phone",
      message: "این تامین‌کننده با این شماره وجود دارد",
      party: { id: first.id },
    });
    const other = await created({ name: "ج", phone: phone(), secondPhone: p });
    expect(other.secondPhone).toBe(p);
    const code = await addSupplierUnlessDuplicate({ name: "د", nationalCode: "" });
    expect(code.status).toBe("created");
    const read = await getSupplierById(first.id);
    expect(read).toMatchObject({ type: "حقیقی", data: { holderName: "صاحب", iban: "IR1" } });
  });

  it("checks only a changed phone or national code on edit", async () => {
    const shared = phone();
    const a = await created({ name: "ه", phone: shared });
    const b = await created({ name: "و", phone: phone() });
    expect(await updateSupplierUnlessDuplicate(b.id, { name: "و۲", phone: shared })).toMatchObject({ status: "exists", field: "phone" });
    expect(await updateSupplierUnlessDuplicate(a.id, { name: "ه۲", phone: shared })).toMatchObject({ status: "updated" });
    expect(await updateSupplierUnlessDuplicate("nope", { name: "x" })).toBeNull();
  });

  it("searches name, phones and national code; pages by name", async () => {
    const p = phone();
    await created({ name: "جستجو زرد", phone: p, nationalCode: "۰۰۱۲۳" });
    expect((await getSuppliers("زرد")).map((s) => s.phone)).toEqual([p]);
    expect((await getSuppliers("00123")).map((s) => s.phone)).toEqual([p]);
    const page = await getSuppliersPaginated(1, 1, "جستجو");
    expect([page.totalCount, page.data.length]).toEqual([1, 1]);
  });
});

describe("the supplier of a purchase being saved", () => {
  it("updates a known supplier with only what the picker filled, finds one by name, adds a new one", async () => {
    const known = await created({ name: "انتخاب", phone: phone(), secondPhone: "0211", type: "حقوقی", bankName: "ملت" });
    expect(await ensureSupplier({ id: known.id, name: "انتخاب شده", phone: known.phone, address: "تهران", nationalCode: "" })).toBe(
      known.id,
    );
    expect(await getSupplierById(known.id)).toMatchObject({
      name: "انتخاب شده",
      secondPhone: "0211",
      type: "حقوقی",
      address: "تهران",
      data: { bankName: "ملت" },
    });
    expect(await ensureSupplier({ name: "انتخاب شده", phone: phone() })).toBe(known.id);
    expect((await findSupplierInDb({ name: "انتخاب شده" }))?.id).toBe(known.id);
    const fresh = await ensureSupplier({ name: "تازه", phone: phone(), iban: "IR9" });
    expect(await getSupplierById(fresh!)).toMatchObject({ name: "تازه", data: { iban: "IR9" } });
    expect(await ensureSupplier({ name: "" })).toBeNull();
    expect(await ensureSupplier(null)).toBeNull();
  });
});

describe("deleting suppliers", () => {
  it("removes the purchases, their ledger rows and derived cheques, and keeps cheques entered by hand", async () => {
    const supplier = await created({ name: "حذف", phone: phone() });
    const purchase = await addPurchase({ purchaseNumber: "S1", supplier, items: [line(1, 100)], calculations: { total: 100 } });
    await addPaymentToPurchase(purchase.id, chequePayment(100, false, "SD"));
    const manual = await addCheque({ direction: "outgoing", amount: 5, partyType: "supplier", partyId: supplier.id });
    expect(await deleteSupplier(supplier.id)).toBe(true);
    expect(await supplierLedgerOf(supplier.id)).toEqual([]);
    expect(await chequeRowsOf({ purchaseId: purchase.id })).toEqual([]);
    const db = await getDb();
    expect(await db.select("SELECT id FROM purchases WHERE id = ?", [purchase.id])).toEqual([]);
    expect(await db.select("SELECT id FROM cheques WHERE id = ?", ["id" in manual ? manual.id : ""])).toHaveLength(1);
    expect(await deleteSuppliersBatch([])).toBe(true);
  });

  it("refuses while a cheque passed on to the supplier is not reverted", async () => {
    const supplier = await created({ name: "نگه", phone: phone() });
    const sale = await saleWith(null, 100, [chequePayment(100, false, "K")]);
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    await transferCheque(row!.id, { targetPartyType: "supplier", targetPartyId: supplier.id, targetPartyName: supplier.name! });
    expect(await deleteSupplier(supplier.id)).toEqual({ error: "cheque_transferred" });
    expect(await getSupplierById(supplier.id)).not.toBeNull();
  });
});

describe("the supplier statement", () => {
  it("takes the purchases and adjustments in the range by date number, with per-currency totals", async () => {
    const supplier = await created({ name: "صورت", phone: phone() });
    const at = (issueDate: string, total: number, currency = "IRT", number = "1") =>
      addPurchase({ purchaseNumber: number, supplier, issueDate, currency, items: [line(1, total)], calculations: { total } });
    await at("۱۴۰۳/۰۱/۱۰", 100, "IRT", "10");
    await at("1403/02/05", 200, "IRT", "9");
    await at("۱۴۰۳/۰۲/۰۵", 50, "USD", "11");
    await at("۱۴۰۳/۰۳/۰۱", 400);
    await adjustSupplierBalance(supplier.id, -5, "IRT", "تعدیل", "۱۴۰۳/۰۱/۳۱");
    await adjustSupplierBalance(supplier.id, -7, "IRT", "تعدیل", "۱۴۰۳/۰۲/۰۱");

    const all = await getSupplierStatement(supplier.id);
    expect(all.purchases.map((p) => p.purchaseNumber)).toEqual(["10", "9", "11", "1"]);
    expect(all.manualAdjustments).toHaveLength(2);

    const ranged = await getSupplierStatement(supplier.id, "۱۴۰۳/۰۲/۰۱", "۱۴۰۳/۰۲/۳۱");
    expect(ranged.purchases.map((p) => p.purchaseNumber)).toEqual(["9", "11"]);
    expect(ranged.summaryByCurrency).toEqual({
      IRT: { totalAmount: 200, totalPaid: 0, totalDebt: 200 },
      USD: { totalAmount: 50, totalPaid: 0, totalDebt: 50 },
    });
    expect(ranged.closingBalances).toEqual({ IRT: 200, USD: 50 });
    expect(ranged.manualAdjustments.map((a) => a.amount)).toEqual([-7]);
    expect((await getSupplierStatement(supplier.id, "۱۴۰۳/۰۲/۰۶")).purchaseCount).toBe(1);
  });
});

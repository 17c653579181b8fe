import { describe, expect, it } from "vitest";
import { deleteCustomer } from "../../customers/customerDelete";
import { useHost } from "../../testing/hostFixture";
import { closeDb, getDb } from "../../db/sharedConnection";
import type { RentalContract, RentalItem } from "../types";
import {
  addRental,
  addRentalItem,
  addRentalPayment,
  addRentalPayments,
  deleteRental,
  deleteRentalItem,
  deleteRentalPayment,
  getRentalById,
  getRentalPayments,
  getRentals,
  loadRentalIncome,
  setRentalStatus,
  syncRentalLedger,
  updateRental,
  updateRentalItem,
} from "./index";

useHost();

interface LedgerRow {
  customerId: string;
  date: string;
  tdate: string;
  type: string;
  amount: number;
  currency: string;
  description: string;
  paymentId: string | null;
}

async function ledgerOf(rentalId: string): Promise<LedgerRow[]> {
  const db = await getDb();
  return db.select<LedgerRow>(
    "SELECT customerId, date, tdate, type, amount, currency, description, paymentId FROM customer_ledger WHERE reference_id = ? ORDER BY type, date",
    [rentalId],
  );
}

let customers = 0;
async function customer(): Promise<string> {
  customers += 1;
  const id = `customer-${customers}`;
  const db = await getDb();
  await db.execute("INSERT INTO customers (id, name) VALUES (?, ?)", [id, `مشتری ${customers}`]);
  return id;
}

let codes = 0;
async function item(fields: Record<string, unknown> = {}): Promise<RentalItem> {
  codes += 1;
  const added = await addRentalItem({ name: "بیل مکانیکی", code: `BM-${codes}`, ...fields });
  if (!("id" in added)) throw new Error(`item not stored: ${JSON.stringify(added)}`);
  return added;
}

async function contract(fields: Record<string, unknown>): Promise<RentalContract> {
  const added = await addRental({ rentAmount: 100000, unit: "month", interval: 3, startDate: "1403/05/01", ...fields });
  if (!("id" in added)) throw new Error("contract not stored");
  return added;
}

describe("rental items", () => {
  it("keeps codes unique after trimming, case-sensitive, empty codes free", async () => {
    const first = await item({ code: "  VAN-1 ", operatingCost: -5, operatingCostUnit: "week" });
    expect(first).toMatchObject({ code: "VAN-1", operatingCost: 0, operatingCostUnit: "period", isActive: 1 });
    expect(await addRentalItem({ name: "دیگری", code: "VAN-1  " })).toEqual({ status: "exists", item: first });
    expect(await addRentalItem({ name: "دیگری", code: "van-1" })).toHaveProperty("id");
    expect(await addRentalItem({ name: "بی‌کد ۱", code: "" })).toHaveProperty("id");
    expect(await addRentalItem({ name: "بی‌کد ۲" })).toHaveProperty("id");
    expect(await addRentalItem({ name: "   " })).toEqual({ error: "incomplete" });
    const second = await item();
    expect(await updateRentalItem(second.id, { code: "VAN-1" })).toMatchObject({ status: "exists", item: { id: first.id } });
    expect(await updateRentalItem("nope", { name: "x" })).toBeNull();
  });

  it("cannot delete an item that a contract uses", async () => {
    const used = await item();
    await contract({ rentalItemId: used.id, status: "cancelled" });
    expect(await deleteRentalItem(used.id)).toEqual({ status: "has_rentals" });
    const unused = await item();
    expect(await deleteRentalItem(unused.id)).toBe(true);
  });
});

describe("the customer ledger of a rental", () => {
  it("follows receipts, cancelling, reopening, a change of customer, unlinking and a renamed item", async () => {
    const thing = await item({ name: "جرثقیل" });
    const [first, second] = [await customer(), await customer()];
    const rental = await contract({ rentalItemId: thing.id, customerId: first, endDate: "1403/08/01" });
    expect(await ledgerOf(rental.id)).toEqual([
      expect.objectContaining({
        customerId: first,
        type: "rental",
        date: "1403/05/01",
        amount: 300000,
        currency: "IRT",
        description: "اجاره جرثقیل به مبلغ 300,000 تومان از تاریخ 1403/05/01 تا تاریخ 1403/08/01",
        paymentId: null,
      }),
    ]);

    const receipt = await addRentalPayment({
      rentalId: rental.id,
      dueDate: "۱۴۰۳-۰۵-۰۱",
      amount: 100000,
      paymentDate: "1403/05/02",
      note: "نقد",
    });
    if (!("id" in receipt)) throw new Error("receipt not stored");
    expect(receipt).toMatchObject({ dueDate: "1403/05/01", currency: "IRT" });
    const kept = await addRentalPayment({ rentalId: rental.id, amount: 50000, paymentDate: "1403/06/02" });
    if (!("id" in kept)) throw new Error("receipt not stored");
    expect((await ledgerOf(rental.id)).map((r) => [r.type, r.date, r.amount, r.description])).toEqual([
      ["rental", "1403/05/01", 300000, expect.any(String)],
      ["rental_payment", "1403/05/02", -100000, "پرداخت اجاره جرثقیل بابت سررسید 1403/05/01 - نقد"],
      ["rental_payment", "1403/06/02", -50000, "پرداخت اجاره جرثقیل"],
    ]);

    expect(await deleteRentalPayment(receipt.id)).toBe(true);
    expect((await ledgerOf(rental.id)).map((r) => [r.type, r.paymentId])).toEqual([
      ["rental", null],
      ["rental_payment", kept.id],
    ]);

    const tdate = (await ledgerOf(rental.id))[0]!.tdate;
    expect(await setRentalStatus(rental.id, "cancelled")).toBe(true);
    expect(await ledgerOf(rental.id)).toEqual([]);
    // The reopening is dated by the clock: it must have moved on from the first dating.
    await new Promise((r) => setTimeout(r, 5));
    expect(await setRentalStatus(rental.id, "active")).toBe(true);
    const reopened = await ledgerOf(rental.id);
    expect(reopened).toHaveLength(2);
    expect(Number(reopened[0]!.tdate)).toBeGreaterThan(Number(tdate));

    await updateRental(rental.id, { customerId: second });
    expect((await ledgerOf(rental.id)).map((r) => r.customerId)).toEqual([second, second]);

    await updateRentalItem(thing.id, { name: "جرثقیل بزرگ" });
    expect((await ledgerOf(rental.id)).map((r) => r.description)).toEqual([
      "اجاره جرثقیل بزرگ به مبلغ 300,000 تومان از تاریخ 1403/05/01 تا تاریخ 1403/08/01",
      "پرداخت اجاره جرثقیل بزرگ",
    ]);

    await updateRental(rental.id, { customerId: "" });
    expect(await ledgerOf(rental.id)).toEqual([]);
  });

  it("keeps working, without rows, after its customer is deleted", async () => {
    const thing = await item();
    const gone = await customer();
    const rental = await contract({ rentalItemId: thing.id, customerId: gone });
    expect(await ledgerOf(rental.id)).toHaveLength(1);
    await deleteCustomer(gone);
    await expect(addRentalPayment({ rentalId: rental.id, amount: 1000, paymentDate: "1403/05/03" })).resolves.toHaveProperty("id");
    expect(await ledgerOf(rental.id)).toEqual([]);
  });

  it("never writes a receipt row twice when syncs of one contract run at once", async () => {
    const rental = await contract({ rentalItemId: (await item()).id, customerId: await customer() });
    await addRentalPayment({ rentalId: rental.id, amount: 1000, paymentDate: "1403/05/03" });
    const db = await getDb();
    // As after a crash between a receipt and its row: every sync below finds the row missing.
    await db.execute("DELETE FROM customer_ledger WHERE reference_id = ? AND type = 'rental_payment'", [rental.id]);
    await Promise.all([1, 2, 3, 4].map(() => syncRentalLedger(rental.id)));
    expect((await ledgerOf(rental.id)).map((r) => r.type)).toEqual(["rental", "rental_payment"]);
  });
});

describe("contracts and receipts", () => {
  it("numbers contracts per year, one after the highest", async () => {
    // An item for each contract: one item is never let on the same day twice.
    const n = async (startDate: string, number?: string) => (await contract({ rentalItemId: (await item()).id, startDate, number })).number;
    const a = await contract({ rentalItemId: (await item()).id, startDate: "۱۴۱۰/۱/۵" });
    expect([a.number, a.startDate]).toEqual(["1410-001", "1410/01/05"]);
    expect(await n("1410/06/01")).toBe("1410-002");
    expect(await n("1411/01/01")).toBe("1411-001");
    expect(await n("1410/02/01", "دستی")).toBe("دستی");
    await deleteRental(a.id);
    expect(await n("1410/09/01")).toBe("1410-003");
  });

  it("refuses incomplete contracts and receipts, and contracts with receipts from deletion", async () => {
    const thing = await item();
    expect(await addRental({ rentalItemId: thing.id })).toEqual({ error: "incomplete" });
    expect(await addRental({ startDate: "1403/01/01" })).toEqual({ error: "incomplete" });
    const rental = await contract({ rentalItemId: thing.id, currency: "USD" });
    expect(await addRentalPayment({ rentalId: rental.id, amount: 0, paymentDate: "1403/05/01" })).toEqual({ error: "incomplete" });
    expect(await addRentalPayment({ rentalId: rental.id, amount: 10, paymentDate: "" })).toEqual({ error: "incomplete" });
    expect(await addRentalPayment({ rentalId: "nope", amount: 10, paymentDate: "1403/05/01" })).toEqual({ error: "not_found" });
    const undated = await addRentalPayment({ rentalId: rental.id, amount: 10, paymentDate: "1403/05/01" });
    expect(undated).toMatchObject({ dueDate: "", currency: "USD" });
    expect(await getRentalPayments(rental.id)).toHaveLength(1);
    expect(await deleteRental(rental.id)).toEqual({ status: "has_payments" });
    expect(await setRentalStatus(rental.id, "lost")).toBeNull();
    expect(await setRentalStatus("nope", "ended")).toBeNull();
    expect(await setRentalStatus(rental.id, "ended", "۱۴۰۳/۸/۱")).toBe(true);
    expect((await getRentalById(rental.id))?.returnDate).toBe("1403/08/01");
    expect(await setRentalStatus(rental.id, "active", "1403/08/01")).toBe(true);
    expect((await getRentalById(rental.id))?.returnDate).toBe("");
  });

  it("posts several periods in one write, stopping at the first refused and keeping those before", async () => {
    const thing = await item();
    const rental = await contract({ rentalItemId: thing.id, customerId: await customer() });
    const period = (dueDate: string, amount: number) => ({ dueDate, amount, paymentDate: "1403/05/20" });
    const all = await addRentalPayments(rental.id, [
      period("1403/05/01", 100000),
      period("1403/06/01", 100000),
      period("1403/07/01", 100000),
    ]);
    expect(all.stoppedAt).toBeNull();
    expect(all.posted.map((r) => [r.rentalId, r.dueDate, r.currency])).toEqual([
      [rental.id, "1403/05/01", "IRT"],
      [rental.id, "1403/06/01", "IRT"],
      [rental.id, "1403/07/01", "IRT"],
    ]);
    expect((await ledgerOf(rental.id)).filter((r) => r.type === "rental_payment").map((r) => r.amount)).toEqual([
      -100000, -100000, -100000,
    ]);

    const other = await contract({ rentalItemId: (await item()).id, customerId: await customer() });
    const part = await addRentalPayments(other.id, [period("1403/05/01", 50000), period("1403/06/01", 0), period("1403/07/01", 50000)]);
    expect(part.stoppedAt).toEqual({ error: "incomplete" });
    expect(part.posted.map((r) => r.dueDate)).toEqual(["1403/05/01"]);
    expect((await getRentalPayments(other.id)).map((r) => r.dueDate)).toEqual(["1403/05/01"]);
    expect((await ledgerOf(other.id)).filter((r) => r.type === "rental_payment")).toHaveLength(1);

    expect(await addRentalPayments("nope", [period("1403/05/01", 10)])).toEqual({ posted: [], stoppedAt: { error: "not_found" } });
  });

  it("keeps view fields out of data and joins the item on read", async () => {
    const thing = await item({ name: "ون", operatingCost: 5000, operatingCostUnit: "day" });
    const rental = await contract({ rentalItemId: thing.id, renterName: " رضا ", interval: "2.7", data: { witness: "مینا" } });
    const updated = await updateRental(rental.id, { itemName: "x", netPerPeriod: 1, data: { depositReturn: { deduction: 0, refund: 0 } } });
    expect(updated && "data" in updated ? updated.data : null).toEqual({ witness: "مینا", depositReturn: { deduction: 0, refund: 0 } });
    expect(await getRentalById(rental.id)).toMatchObject({
      renterName: "رضا",
      interval: 2,
      item: { id: thing.id, name: "ون", code: thing.code, operatingCost: 5000, operatingCostUnit: "day" },
    });
    expect(await updateRental("nope", {})).toBeNull();
  });

  it("filters contracts by overlap with a date range and by text", async () => {
    const thing = await item({ code: "FILTER" });
    const early = await contract({ rentalItemId: thing.id, startDate: "1390/01/01", endDate: "1390/03/01", renterName: "فیلتر اول" });
    const open = await contract({ rentalItemId: thing.id, startDate: "1390/05/01", renterName: "فیلتر دوم", renterPhone: "0912555" });
    const ids = async (filters: Parameters<typeof getRentals>[0]) =>
      (await getRentals({ rentalItemId: thing.id, ...filters })).map((r) => r.id);
    expect(await ids({})).toEqual([open.id, early.id]);
    expect(await ids({ from: "1390/04/01" })).toEqual([open.id]);
    expect(await ids({ to: "1390/02/01" })).toEqual([early.id]);
    expect(await ids({ search: "555" })).toEqual([open.id]);
  });

  it("answers the rental profit of receipts in the currency and range", async () => {
    const thing = await item({ name: "داربست", operatingCost: 20000, operatingCostUnit: "month" });
    const rental = await contract({ rentalItemId: thing.id, startDate: "1380/01/01", currency: "EUR" });
    await addRentalPayment({ rentalId: rental.id, dueDate: "1380/01/01", amount: 100000, paymentDate: "1380/01/05" });
    await addRentalPayment({ rentalId: rental.id, dueDate: "1380/02/01", amount: 100000, paymentDate: "1380/09/05" });
    const lines = await loadRentalIncome("EUR", "1380/01/01", "1380/06/31");
    expect(lines.map((l) => [l.amount, l.title, l.currency])).toEqual([[80000, "داربست", "EUR"]]);
  });
});

describe("the start-up backfill", () => {
  it("gives a linked rental its missing rows and none to cancelled, customerless or rent-free ones", async () => {
    const db = await getDb();
    const owner = await customer();
    const insert = async (id: string, customerId: string, rentAmount: number, status: string) =>
      db.execute(
        "INSERT INTO rentals (id, number, rentalItemId, customerId, rentAmount, unit, interval, startDate, endDate, returnDate, status, deposit, currency, data) " +
          "VALUES (?, '', ?, ?, ?, 'month', 2, '1400/01/01', '', '', ?, 0, 'IRT', '{}')",
        [id, (await item({ name: `بالابر ${id}` })).id, customerId, rentAmount, status],
      );
    await insert("old-linked", owner, 500, "active");
    await insert("old-cancelled", owner, 500, "cancelled");
    await insert("old-free", "", 500, "active");
    await insert("old-zero", owner, 0, "ended");
    await db.execute(
      "INSERT INTO rental_payments (id, rentalId, dueDate, amount, currency, paymentDate, method, note, createdAt) VALUES ('old-r', 'old-linked', '1400/01/01', 500, 'IRT', '1400/01/02', '', '', '')",
    );

    await closeDb();
    await getDb();

    expect((await ledgerOf("old-linked")).map((r) => [r.type, r.amount, r.paymentId])).toEqual([
      ["rental", 1000, null],
      ["rental_payment", -500, "old-r"],
    ]);
    for (const id of ["old-cancelled", "old-free", "old-zero"]) expect(await ledgerOf(id)).toEqual([]);

    // Once written, a later start changes nothing.
    const before = await ledgerOf("old-linked");
    await closeDb();
    await getDb();
    expect(await ledgerOf("old-linked")).toEqual(before);
  });
});

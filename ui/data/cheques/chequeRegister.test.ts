import { describe, expect, it, vi } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addPurchase } from "../purchases/addPurchase";
import { addPaymentToPurchase } from "../purchases/purchasePayments";
import { countOverdueCheques, getChequesSummary, getCheques } from "./chequeQueries";
import { deleteCheque } from "./chequeDelete";
import { toggleChequeCollected } from "./chequeCollect";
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
} from "../testing/chequeFixtures";
import { setInstallmentGroupCheque, toggleInstallmentChequeCollected } from "../instalments/installmentCheques";
import { getAllCheques } from "./receivableCheques";
import type { Cheque, InvoiceChequeView } from "./types";

useHost();

const manual = (fields: Record<string, unknown>) => addCheque({ direction: "incoming", amount: 100, ...fields }) as Promise<Cheque>;

describe("manual cheques", () => {
  it("refuses a direction other than incoming or outgoing, and stores the rest with defaults", async () => {
    expect(await addCheque({ direction: "sideways" })).toEqual({ error: "invalid_direction" });
    const stored = await manual({ status: "lost", amount: "12abc", number: "5", currency: null });
    expect(stored).toMatchObject({
      direction: "incoming",
      status: "pending",
      amount: 12,
      number: "5",
      sourceType: "manual",
      sourceKey: null,
      currency: null,
    });
  });

  it("lets a manual cheque change its fields but a derived cheque only its status", async () => {
    const stored = await manual({ number: "1" });
    expect(await updateCheque(stored.id, { number: "2", amount: 300, direction: "nowhere" })).toMatchObject({
      number: "2",
      amount: 300,
      direction: "incoming",
    });
    const sale = await saleWith(null, 500, [chequePayment(500, false, "3")]);
    const [derived] = await chequeRowsOf({ invoiceId: sale.id });
    expect(await updateCheque(derived!.id, { number: "4", status: "bounced" })).toMatchObject({ number: "3", status: "bounced" });
    expect(await updateCheque("nope", { status: "bounced" })).toBeNull();
  });
});

describe("the register's list and summary", () => {
  it("orders by due date number (none first), filters, searches literally and pages", async () => {
    const tag = `Q${Date.now()}`;
    const a = await manual({ dueDate: "۱۴۰۳/۰۲/۰۱", description: `${tag} a` });
    const b = await manual({ dueDate: "1403/1/15", description: `${tag} b` });
    const c = await manual({ dueDate: "", description: `${tag} c` });
    const d = await manual({ dueDate: "۱۴۰۳/۰۲/۰۱", date: "۱۴۰۳/۰۱/۰۱", description: `${tag} d`, direction: "outgoing" });
    const page = await getCheques(1, 15, { search: tag });
    expect(page.totalCount).toBe(4);
    expect(page.data.map((r) => r.id)).toEqual([c.id, b.id, a.id, d.id]);
    expect((await getCheques(2, 3, { search: tag })).data.map((r) => r.id)).toEqual([d.id]);
    expect((await getCheques(1, 15, { search: tag, direction: "outgoing" })).data.map((r) => r.id)).toEqual([d.id]);
    expect((await getCheques(1, 15, { search: tag, transferFilter: "mine" })).data.map((r) => r.id)).toEqual([d.id]);
    expect((await getCheques(1, 15, { search: "%" })).data.map((r) => r.description)).not.toContain(`${tag} a`);
    expect((await getCheques(9, 15, { search: tag })).totalCount).toBe(4);
  });

  it("finds and counts overdue cheques in SQL: pending, with a readable due date before today", async () => {
    const tag = `O${Date.now()}`;
    const today = "۱۴۰۳/۰۵/۱۰";
    const cases = [
      { name: "pending, due the day before", fields: { dueDate: "۱۴۰۳/۰۵/۰۹" }, overdue: true },
      { name: "pending, due a year before in Latin digits", fields: { dueDate: "1402/12/29" }, overdue: true },
      { name: "pending, due before without leading zeros", fields: { dueDate: "۱۴۰۳/۵/۹" }, overdue: true },
      { name: "pending, due the month after without leading zeros", fields: { dueDate: "1403/6/1" }, overdue: false },
      { name: "pending, an all-zero due date", fields: { dueDate: "۰۰۰۰/۰۰/۰۰" }, overdue: false },
      { name: "pending, due today", fields: { dueDate: today }, overdue: false },
      { name: "pending, due tomorrow", fields: { dueDate: "۱۴۰۳/۰۵/۱۱" }, overdue: false },
      { name: "collected, due before", fields: { dueDate: "۱۴۰۳/۰۱/۰۱", status: "collected" }, overdue: false },
      { name: "bounced, due before", fields: { dueDate: "۱۴۰۳/۰۱/۰۱", status: "bounced" }, overdue: false },
      { name: "pending, no due date", fields: { dueDate: "" }, overdue: false },
    ];
    const before = await countOverdueCheques(today);
    const made = [];
    for (const c of cases) made.push({ ...c, id: (await manual({ ...c.fields, description: `${tag} ${c.name}` })).id });
    const listed = (await getCheques(1, 100, { search: tag, overdueBefore: today })).data.map((r) => r.id);
    expect(made.map((c) => [c.name, listed.includes(c.id)])).toEqual(made.map((c) => [c.name, c.overdue]));
    expect((await countOverdueCheques(today)) - before).toBe(cases.filter((c) => c.overdue).length);
    expect(await countOverdueCheques("")).toBe(0);
  });

  it("sums by status and direction per currency, a row without currency under UNKNOWN", async () => {
    const before = await getChequesSummary();
    await manual({ amount: 100, currency: "USD", status: "bounced" });
    await manual({ amount: 50, currency: null, direction: "outgoing" });
    const after = await getChequesSummary();
    expect(after.totalCount - before.totalCount).toBe(2);
    expect((after.byStatus.bounced.amounts.USD ?? 0) - (before.byStatus.bounced.amounts.USD ?? 0)).toBe(100);
    expect((after.byDirection.outgoing.amounts.UNKNOWN ?? 0) - (before.byDirection.outgoing.amounts.UNKNOWN ?? 0)).toBe(50);
    expect(after.byDirection.outgoing.count - before.byDirection.outgoing.count).toBe(1);
  });
});

describe("deleting and collecting", () => {
  it("never deletes a collected cheque; a manual one goes alone; a derived one takes its payment with it", async () => {
    const collected = await manual({ status: "collected" });
    expect(await deleteCheque(collected.id)).toEqual({ success: false, error: "collected" });
    expect(await deleteCheque("nope")).toEqual({ success: false, error: "not_found" });
    expect(await deleteCheque((await manual({})).id)).toEqual({ success: true });

    const sale = await saleWith(null, 800, [chequePayment(800, false, "8")]);
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    expect(await deleteCheque(row!.id)).toEqual({ success: true });
    expect((await saleDocument(sale.id)).paymentData).toEqual([]);

    const supplier = await newSupplier();
    const purchase = await addPurchase({ purchaseNumber: "D1", supplier, items: [line(1, 900)], calculations: { total: 900 } });
    await addPaymentToPurchase(purchase.id, chequePayment(900, false, "9"));
    const [own] = await chequeRowsOf({ purchaseId: purchase.id });
    expect(own!.direction).toBe("outgoing");
    expect(await deleteCheque(own!.id)).toEqual({ success: true });
    expect((await purchaseDocument(purchase.id)).paymentData).toEqual([]);
  });

  it("collects a sale cheque through its payment: the payment counts and gets its ledger row", async () => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 500, [chequePayment(500, false, "10")]);
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    expect(await toggleChequeCollected(row!.id, true)).toMatchObject({ id: row!.id, status: "collected" });
    expect((await saleDocument(sale.id)).isPaidColumn).toBe(1);
    expect((await customerLedgerOf(sale.id)).map((r) => [r.type, r.amount])).toEqual([
      ["invoice", 500],
      ["payment", -500],
    ]);
    expect(await toggleChequeCollected("nope", true)).toEqual({ error: "not_found" });
  });

  it("answers the row standing for a group cheque after collecting it, and after un-collecting it", async () => {
    const sale = await installmentSale(await newCustomer(), 2, 400);
    const ids = (await saleDocument(sale.id)).installmentData.installments.map((i) => i.id);
    await setInstallmentGroupCheque(sale.id, ids, { cheque: { number: "G1" } });
    const [group] = await chequeRowsOf({ invoiceId: sale.id });
    const collected = await toggleChequeCollected(group!.id, true, "۱۴۰۳/۰۷/۰۱");
    expect(collected).toMatchObject({ status: "collected", chequeGroupId: group!.chequeGroupId, invoiceId: sale.id });
    const back = await toggleChequeCollected((collected as Cheque).id, false);
    expect(back).toMatchObject({ status: "pending", sourceKey: group!.sourceKey });
  });

  it("answers settle_failed and changes nothing when the source cannot be settled", async () => {
    const sale = await saleWith(null, 100, [chequePayment(100, false, "11")]);
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    const db = await getDb();
    const [stored] = await db.select<{ data: string }>("SELECT data FROM invoices WHERE id = ?", [sale.id]);
    await db.execute("UPDATE invoices SET data = ? WHERE id = ?", ["{broken", sale.id]);
    const error = console.error;
    console.error = () => {};
    try {
      expect(await toggleChequeCollected(row!.id, true)).toEqual({ error: "settle_failed" });
    } finally {
      console.error = error;
      await db.execute("UPDATE invoices SET data = ? WHERE id = ?", [stored!.data, sale.id]);
    }
    expect((await chequeRowsOf({ invoiceId: sale.id }))[0]!.status).toBe("pending");
  });
});

describe("the receivable cheques read from the sales", () => {
  it("lists cheque payments and instalment cheques, a group cheque as one row collected or not, by due date", async () => {
    const customer = await newCustomer("دریافتنی");
    const sale = await saleWith(customer, 900, [chequePayment(300, true, "V1"), chequePayment(600, false, "V2")]);
    const instalments = await installmentSale(customer, 3, 100);
    const ids = (await saleDocument(instalments.id)).installmentData.installments.map((i) => i.id);
    await setInstallmentGroupCheque(instalments.id, ids, {
      cheque: { number: "V3", dueDate: "۱۴۰۳/۰۱/۰۱", bankName: "ملی" },
      chequeAmount: 300,
    });
    const mine = (views: InvoiceChequeView[]) => views.filter((v) => v.customerId === customer.id);

    let all = mine((await getAllCheques(1, 1000)).data);
    expect(all.map((v) => [v.number, v.amount, v.isSubmitted, v.installmentIds.length, v.customerName])).toEqual([
      ["V3", 300, false, 3, customer.name],
      ["V1", 300, true, 0, customer.name],
      ["V2", 600, false, 0, customer.name],
    ]);
    expect(all[0]).toMatchObject({ id: all[0]!.chequeGroupId, description: "چک مشترک اقساط 1، 2، 3", invoiceId: instalments.id });

    await toggleInstallmentChequeCollected(instalments.id, ids[0]!, true);
    all = mine((await getAllCheques(1, 1000, "collected")).data);
    expect(all.map((v) => [v.number, v.amount, v.installmentIds.length])).toEqual([
      ["V3", 300, 3],
      ["V1", 300, 0],
    ]);
    expect(mine((await getAllCheques(1, 1000, "pending")).data).map((v) => v.number)).toEqual(["V2"]);
    expect(sale.id).toBeTruthy();
  });

  it("logs and skips a sale it cannot read", async () => {
    const sale = await saleWith(null, 100, [chequePayment(100, false, "W1")]);
    const db = await getDb();
    await db.execute("UPDATE invoices SET data = ? WHERE id = ?", ['{"withCheque":true,', sale.id]);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      const page = await getAllCheques(1, 1000);
      expect(page.data.some((v) => v.invoiceId === sale.id)).toBe(false);
      expect(error).toHaveBeenCalledWith("Error parsing cheque data for invoice:", sale.id);
      expect((await getAllCheques(9999, 15)).totalCount).toBe(page.totalCount);
    } finally {
      error.mockRestore();
      await db.execute("DELETE FROM invoices WHERE id = ?", [sale.id]);
    }
  });
});

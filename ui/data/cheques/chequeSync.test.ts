import { describe, expect, it, vi } from "vitest";
import { countingDb, useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { deletePaymentFromInvoice, updatePaymentToInvoice } from "../invoices/invoicePayments";
import { setInstallmentGroupCheque, toggleInstallmentChequeCollected } from "../instalments/installmentCheques";
import { backfillCheques } from "./backfill";
import { syncInvoiceCheques } from "./chequeSync";
import { updateCheque } from "./manualCheques";
import {
  chequePayment,
  chequeRowsOf,
  installmentSale,
  line,
  newCustomer,
  newSupplier,
  saleWith,
  saleDocument,
} from "../testing/chequeFixtures";
import { addPurchase } from "../purchases/addPurchase";
import { addPaymentToPurchase } from "../purchases/purchasePayments";

useHost();

describe("the rows a sale calls for", () => {
  it("keeps one incoming row per cheque payment, keyed by the payment, and drops a removed payment's row", async () => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 1000, [chequePayment(400, true, "1"), chequePayment(600, false, "2")]);
    const [collected, pending] = sale.paymentData!;
    const rows = await chequeRowsOf({ invoiceId: sale.id });
    expect(rows.map((r) => [r.sourceKey, r.status, r.direction, r.partyType, r.partyId, r.partyName, r.amount]).sort()).toEqual(
      [
        [`invoice:${sale.id}:payment:${collected!.id}`, "collected", "incoming", "customer", customer.id, customer.name, 400],
        [`invoice:${sale.id}:payment:${pending!.id}`, "pending", "incoming", "customer", customer.id, customer.name, 600],
      ].sort(),
    );
    await deletePaymentFromInvoice(sale.id, pending!.id!);
    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => r.paymentId)).toEqual([collected!.id]);
  });

  it("keys a payment without an id by its position", async () => {
    const sale = await saleWith(null, 900, []);
    const db = await getDb();
    const doc = await saleDocument(sale.id);
    // A document written by an earlier release: payments without ids.
    const payments = [
      { date: "", amount: 100, description: "" },
      { date: "", amount: 100, description: "" },
      { ...chequePayment(300, false), id: undefined },
    ];
    await db.execute("UPDATE invoices SET data = ? WHERE id = ?", [
      JSON.stringify({ ...doc, isPaidColumn: undefined, paymentData: payments }),
      sale.id,
    ]);
    await syncInvoiceCheques(sale.id);
    const rows = await chequeRowsOf({ invoiceId: sale.id });
    expect(rows.map((r) => [r.sourceKey, r.paymentId, r.partyType, r.partyName])).toEqual([
      [`invoice:${sale.id}:payment:idx:2`, null, null, "نامشخص"],
    ]);
  });

  it("keeps a bounced row bounced when its payment changes and the sale is synced again", async () => {
    const sale = await saleWith(await newCustomer(), 1000, [chequePayment(500, false, "9")]);
    const [row] = await chequeRowsOf({ invoiceId: sale.id });
    await updateCheque(row!.id, { status: "bounced" });
    await updatePaymentToInvoice(sale.id, sale.paymentData![0]!.id!, { amount: 550 });
    const [after] = await chequeRowsOf({ invoiceId: sale.id });
    expect([after!.id, after!.status, after!.amount]).toEqual([row!.id, "bounced", 550]);
  });

  it("splits a group cheque into one collected row per instalment when collected, and back into one group row", async () => {
    const customer = await newCustomer();
    const sale = await installmentSale(customer, 3, 1000);
    const ids = (await saleDocument(sale.id)).installmentData.installments.map((i) => i.id);
    const grouped = await setInstallmentGroupCheque(sale.id, ids, {
      cheque: { number: "55", bankName: "ملی", dueDate: "۱۴۰۳/۰۹/۰۱" },
      chequeAmount: 3000,
    });
    const groupId = grouped!.installmentData!.installments![0]!.chequeGroupId!;
    let rows = await chequeRowsOf({ invoiceId: sale.id });
    expect(rows.map((r) => [r.sourceKey, r.sourceType, r.status, r.amount, r.description, r.installmentId])).toEqual([
      [`invoice:${sale.id}:group:${groupId}`, "installment", "pending", 3000, "چک مشترک اقساط 1، 2، 3", ids[0]],
    ]);

    await toggleInstallmentChequeCollected(sale.id, ids[1]!, true, "۱۴۰۳/۰۹/۰۲");
    rows = await chequeRowsOf({ invoiceId: sale.id });
    expect(rows.map((r) => [r.sourceKey, r.sourceType, r.status, r.amount, r.chequeGroupId]).sort()).toEqual(
      ids.map((id) => [`invoice:${sale.id}:installment:${id}`, "invoice", "collected", 1000, groupId]).sort(),
    );

    await toggleInstallmentChequeCollected(sale.id, ids[2]!, false);
    rows = await chequeRowsOf({ invoiceId: sale.id });
    expect(rows.map((r) => [r.sourceKey, r.status, r.amount])).toEqual([[`invoice:${sale.id}:group:${groupId}`, "pending", 3000]]);
  });
});

describe("the start-up backfill", () => {
  it("recreates every derived row of an emptied register, then writes nothing while it is in step", async () => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 1000, [chequePayment(1000, false, "31")]);
    const instalments = await installmentSale(customer, 2, 500);
    const ids = (await saleDocument(instalments.id)).installmentData.installments.map((i) => i.id);
    await setInstallmentGroupCheque(instalments.id, ids, { cheque: { number: "32" } });
    const db = await getDb();
    const before = [...(await chequeRowsOf({ invoiceId: sale.id })), ...(await chequeRowsOf({ invoiceId: instalments.id }))];
    await db.execute("DELETE FROM cheques");

    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    try {
      await db.transaction((tx) => backfillCheques(tx));
      expect(log).toHaveBeenCalledWith(expect.stringMatching(/^Cheques backfill: synced \d+ invoice\(s\), 0 purchase\(s\)$/));
    } finally {
      log.mockRestore();
    }
    const after = [...(await chequeRowsOf({ invoiceId: sale.id })), ...(await chequeRowsOf({ invoiceId: instalments.id }))];
    const shape = (rows: typeof before) => rows.map((r) => [r.sourceKey, r.status, r.amount, r.description, r.partyName]);
    expect(shape(after)).toEqual(shape(before));

    const executes = await db.transaction(async (tx) => {
      const counted = countingDb(tx);
      await backfillCheques(counted);
      return counted.executes;
    });
    expect(executes).toBe(0);
  });

  it("skips a document it cannot read and still syncs the others", async () => {
    const broken = await saleWith(null, 100, [chequePayment(100, false, "41")]);
    const good = await saleWith(null, 100, [chequePayment(100, false, "42")]);
    const db = await getDb();
    await db.execute("DELETE FROM cheques WHERE invoiceId IN (?, ?)", [broken.id, good.id]);
    await db.execute("UPDATE invoices SET data = ? WHERE id = ?", ['{"paymentData":[{"isCheque":true,', broken.id]);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    try {
      await db.transaction((tx) => backfillCheques(tx));
      expect(warn).toHaveBeenCalledWith("Could not sync cheques for invoice:", broken.id, expect.anything());
    } finally {
      warn.mockRestore();
      await db.execute("DELETE FROM invoices WHERE id = ?", [broken.id]);
    }
    expect((await chequeRowsOf({ invoiceId: good.id })).map((r) => r.number)).toEqual(["42"]);
  });

  it.each([
    ["a changed number", "UPDATE cheques SET number = 'x' WHERE id = ?"],
    ["a changed amount", "UPDATE cheques SET amount = amount + 1 WHERE id = ?"],
    ["a changed due date", "UPDATE cheques SET dueDate = '1403/01/01' WHERE id = ?"],
    ["a changed description", "UPDATE cheques SET description = 'x' WHERE id = ?"],
    ["a changed party name", "UPDATE cheques SET partyName = 'x' WHERE id = ?"],
    ["a changed status", "UPDATE cheques SET status = CASE status WHEN 'pending' THEN 'collected' ELSE 'pending' END WHERE id = ?"],
    ["a changed group", "UPDATE cheques SET chequeGroupId = 'x' WHERE id = ?"],
    ["a changed source type", "UPDATE cheques SET sourceType = 'invoice' WHERE id = ? AND sourceType = 'installment'"],
    ["a deleted row", "DELETE FROM cheques WHERE id = ?"],
    ["a stray row", "UPDATE cheques SET sourceKey = sourceKey || ':stray' WHERE id = ?"],
  ])("repairs %s at the next start, and only that", async (_, statement) => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 900, [chequePayment(400, true, "51"), chequePayment(500, false, "52")]);
    const instalments = await installmentSale(customer, 3, 300);
    const ids = (await saleDocument(instalments.id)).installmentData.installments.map((i) => i.id);
    await setInstallmentGroupCheque(instalments.id, ids.slice(0, 2), { cheque: { number: "53" } });
    const db = await getDb();
    const snapshot = async () => {
      const rows = [...(await chequeRowsOf({ invoiceId: sale.id })), ...(await chequeRowsOf({ invoiceId: instalments.id }))];
      return rows.map((r) => [
        r.sourceKey,
        r.status,
        r.number,
        r.amount,
        r.dueDate,
        r.description,
        r.partyName,
        r.chequeGroupId,
        r.sourceType,
      ]);
    };
    const before = await snapshot();
    for (const row of [...(await chequeRowsOf({ invoiceId: sale.id })), ...(await chequeRowsOf({ invoiceId: instalments.id }))]) {
      await db.execute(statement, [row.id]);
    }
    expect(await snapshot()).not.toEqual(before);
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    try {
      await db.transaction((tx) => backfillCheques(tx));
    } finally {
      log.mockRestore();
    }
    expect(await snapshot()).toEqual(before);
    const executes = await db.transaction(async (tx) => {
      const counted = countingDb(tx);
      await backfillCheques(counted);
      return counted.executes;
    });
    expect(executes).toBe(0);
  });

  it.each([
    ["a changed amount", "UPDATE cheques SET amount = amount + 1 WHERE id = ?"],
    ["a changed party", "UPDATE cheques SET partyId = NULL WHERE id = ?"],
    ["a deleted row", "DELETE FROM cheques WHERE id = ?"],
  ])("repairs %s of a purchase cheque at the next start", async (_, statement) => {
    const supplier = await newSupplier();
    const purchase = await addPurchase({ purchaseNumber: "B1", supplier, items: [line(1, 100)], calculations: { total: 100 } });
    await addPaymentToPurchase(purchase.id, chequePayment(60, false, "61"));
    const [row] = await chequeRowsOf({ purchaseId: purchase.id });
    const db = await getDb();
    await db.execute(statement, [row!.id]);
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    try {
      await db.transaction((tx) => backfillCheques(tx));
      expect(log).toHaveBeenCalledWith("Cheques backfill: synced 0 invoice(s), 1 purchase(s)");
    } finally {
      log.mockRestore();
    }
    expect((await chequeRowsOf({ purchaseId: purchase.id })).map((r) => [r.amount, r.partyId, r.direction])).toEqual([
      [60, supplier.id, "outgoing"],
    ]);
  });
});

// Writes from two pages at once, each with a connection of its own to one host, and the rules
// the book keeps itself, also in a book an older release left with doubles.
import { describe, expect, it } from "vitest";
import { addPaymentToInvoiceWith } from "../invoices/invoicePayments";
import { addPersonnel } from "../payroll";
import { addRentalItem } from "../rentals";
import { cashPayment, customerLedgerOf, newCustomer, saleDocument, saleWith } from "../testing/chequeFixtures";
import { useHost } from "../testing/hostFixture";
import { HostDb } from "./connection";
import { closeDb, DATABASE_PATH, getDb } from "./sharedConnection";
import { MONTHLY_SLIP_EXISTS, RENTAL_OVERLAP } from "./writeRulesSchema";

useHost();

const slipRow = (id: string, personnelId: string, kind = "monthly") =>
  [
    `INSERT INTO payroll_items (id, personnelId, kind, period, gross, net, status) VALUES (?, ?, ?, '1403/05/01', 100, 100, 'saved')`,
    [id, personnelId, kind],
  ] as const;
const contractRow = (id: string, itemId: string, start: string, end: string, status = "active") =>
  [
    `INSERT INTO rentals (id, rentalItemId, startDate, endDate, returnDate, status) VALUES (?, ?, ?, ?, '', ?)`,
    [id, itemId, start, end, status],
  ] as const;

describe("two connections writing one document at once", () => {
  it("keeps every payment of both, and the ledger agrees with the document", async () => {
    await getDb();
    const customer = await newCustomer();
    const sale = await saleWith(customer, 10_000, []);
    const pages = [await HostDb.load(DATABASE_PATH), await HostDb.load(DATABASE_PATH)];
    const amounts = [100, 150, 200, 250, 300, 350];
    await Promise.all(amounts.map((amount, i) => addPaymentToInvoiceWith(pages[i % 2]!, sale.id, cashPayment(amount))));
    const doc = await saleDocument(sale.id);
    expect(doc.paymentData.map((p) => p.amount).sort((a, b) => a - b)).toEqual(amounts);
    const ledger = (await customerLedgerOf(sale.id)).filter((r) => r.paymentId !== null).map((r) => -r.amount);
    expect(ledger.sort((a, b) => a - b)).toEqual(amounts);
  });
});

describe("the rules the book keeps", () => {
  it("refuses a second monthly slip and an overlapping contract, and keeps what an older release doubled", async () => {
    const db = await getDb();
    const person = await addPersonnel({ name: "کارمند قواعد" });
    const item = await addRentalItem({ name: "قلم قواعد" });
    if (!("id" in person) || !("id" in item)) throw new Error("set-up refused");

    // A book of an older release: no rules, and the doubles they would have refused.
    for (const name of ["payroll_monthly_once_insert", "payroll_monthly_once_update", "rental_overlap_insert", "rental_overlap_update"]) {
      await db.execute(`DROP TRIGGER ${name}`);
    }
    await db.execute(...slipRow("s1", person.id));
    await db.execute(...slipRow("s2", person.id));
    await db.execute(...contractRow("c1", item.id, "1403/05/01", "1403/06/01"));
    await db.execute(...contractRow("c2", item.id, "1403/05/15", "1403/07/01"));
    await db.execute("PRAGMA user_version = 0");
    await closeDb();

    const reopened = await getDb();
    const count = async (sql: string, values: unknown[]) => (await reopened.select(sql, values)).length;
    expect(await count("SELECT id FROM payroll_items WHERE personnelId = ?", [person.id])).toBe(2);
    expect(await count("SELECT id FROM rentals WHERE rentalItemId = ?", [item.id])).toBe(2);
    // The doubles stay editable where the edit does not touch what makes them doubles.
    await reopened.execute("UPDATE payroll_items SET status = 'paid', period = period WHERE id = 's2'");
    await reopened.execute("UPDATE rentals SET status = 'ended', notes = 'x', startDate = startDate WHERE id = 'c2'");

    const refusals: [string, readonly [string, readonly unknown[]], string][] = [
      ["a third monthly slip", slipRow("s3", person.id), MONTHLY_SLIP_EXISTS],
      ["a contract inside an active one", contractRow("c3", item.id, "1403/05/20", "1403/05/25"), RENTAL_OVERLAP],
      ["an open contract before an active one", contractRow("c4", item.id, "1403/04/01", ""), RENTAL_OVERLAP],
    ];
    for (const [, [sql, values], message] of refusals) {
      await expect(reopened.execute(sql, values)).rejects.toThrow(message);
    }
    await expect(
      reopened.execute("UPDATE payroll_items SET period = '1403/05/01', kind = 'monthly' WHERE id = ?", ["s2"]),
    ).resolves.toBeTruthy();

    // What the rules leave alone: another kind, a cancelled contract, the day after the end.
    await reopened.execute(...slipRow("b1", person.id, "bonus"));
    await reopened.execute(...contractRow("c5", item.id, "1403/05/10", "1403/05/12", "cancelled"));
    await reopened.execute(...contractRow("c6", item.id, "1403/07/02", "1403/08/01"));
    await expect(reopened.execute("UPDATE rentals SET endDate = '1403/07/05' WHERE id = 'c1'")).rejects.toThrow(RENTAL_OVERLAP);
  });
});

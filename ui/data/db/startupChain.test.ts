// The real start-up chain on every open: it brings old data up to date once, changes nothing
// on an up-to-date database, and a step that fails does not keep the next one from running.
import { afterEach, describe, expect, it, vi } from "vitest";
import { addInvoice } from "../invoices";
import type { Db } from "./connection";
import { useHost } from "../testing/hostFixture";
import { TABLE_NAMES } from "./schema";
import { closeDb, getDb } from "./sharedConnection";
import { orderedStartupMigrations, STARTUP_MIGRATION_ORDER, startupMigrationRuns } from "./startupMigrations";
import { STARTUP_MIGRATIONS } from "../startup";

useHost();

afterEach(() => vi.restoreAllMocks());

async function reopen(): Promise<Db> {
  await closeDb();
  return getDb();
}

async function snapshot(db: Db): Promise<Record<string, unknown[]>> {
  const tables: Record<string, unknown[]> = {};
  for (const table of TABLE_NAMES) tables[table] = await db.select(`SELECT * FROM ${table} ORDER BY rowid`);
  return tables;
}

// A rental as an earlier release stored it: no ledger rows (each of an item of its own, so that
// none takes another's days).
async function insertOldRental(db: Db, id: string, customerId: string | null, rentAmount: number, status = "active"): Promise<void> {
  await db.execute(
    "INSERT INTO rentals (id, number, rentalItemId, customerId, renterName, renterPhone, rentAmount, unit, interval, startDate, endDate, " +
      "returnDate, status, deposit, currency, notes, data, createdAt, updatedAt) " +
      "VALUES (?, ?, ?, ?, 'مستاجر', '', ?, 'month', 2, '1403/01/01', '', '', ?, 0, 'IRT', '', '{}', '', '')",
    [id, `R-${id}`, `item-${id}`, customerId, rentAmount, status],
  );
}

const rentalRows = async (db: Db, rentalId: string) =>
  db.select<{ type: string }>("SELECT type FROM customer_ledger WHERE reference_id = ? ORDER BY rowid", [rentalId]);

describe("the start-up chain", () => {
  it("holds the four steps, run in the chain's order", () => {
    expect(orderedStartupMigrations(STARTUP_MIGRATIONS).map((step) => step.name)).toEqual([...STARTUP_MIGRATION_ORDER]);
  });

  it("brings an old database up to date on the next open, and then changes nothing", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO customers (id, name, phone, data) VALUES ('c1', 'مشتری', '', '{}')");
    await db.execute("INSERT INTO rental_items (id, name, isActive, data) VALUES ('item-1', 'داربست', 1, '{}')");
    await insertOldRental(db, "r-due", "c1", 100);
    await insertOldRental(db, "r-cancelled", "c1", 100, "cancelled");
    await insertOldRental(db, "r-no-customer", null, 100);
    await insertOldRental(db, "r-free", "c1", 0);
    await db.execute("INSERT INTO items (id, name, price, buyPrice, unit, quantity, totalSold) VALUES ('i1', 'پیچ', 10, 5, 'عدد', 0, 0)");
    await db.execute("INSERT INTO notes (id, caption, description) VALUES ('n1', 'متن', 'توضیح')");
    await addInvoice({
      invoiceNumber: "00001",
      customer: { id: "c1" },
      issueDate: "۱۴۰۳/۰۲/۰۱",
      currency: "IRT",
      items: [],
      calculations: { subtotal: 500, itemDiscounts: 0, discountAmount: 0, amountAfterDiscount: 500, taxAmount: 0, total: 500 },
      paymentData: [
        {
          date: "۱۴۰۳/۰۲/۰۱",
          amount: 500,
          description: "",
          isCheque: true,
          isSubmitted: false,
          cheque: { payerName: "مشتری", payeeName: "", bankName: "ملت", number: "123", dueDate: "۱۴۰۳/۰۳/۰۱", image: "" },
        },
      ],
    });

    const runs = startupMigrationRuns();
    let again = await reopen();
    expect(startupMigrationRuns()).toBe(runs + 1);
    expect((await rentalRows(again, "r-due")).map((r) => r.type)).toEqual(["rental"]);
    for (const id of ["r-cancelled", "r-no-customer", "r-free"]) expect(await rentalRows(again, id), id).toEqual([]);
    const [item] = await again.select<{ code: string | null }>("SELECT code FROM items WHERE id = 'i1'");
    expect(item?.code).toMatch(/\S/);
    const [written] = await again.select<{ n: number }>("SELECT total_changes() AS n");
    expect(written!.n).toBeGreaterThan(0);

    const before = await snapshot(again);
    again = await reopen();
    expect(startupMigrationRuns()).toBe(runs + 2);
    // A fresh connection: its change count covers exactly what this opening wrote.
    expect(await again.select("SELECT total_changes() AS n")).toEqual([{ n: 0 }]);
    expect(await snapshot(again)).toEqual(before);
  });

  it("logs a failing step and still runs the next one", async () => {
    const db = await getDb();
    // A sale whose document cannot be read, found by the cheque backfill's text match.
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) " +
        "VALUES ('broken', '00002', 'c1', '۱۴۰۳/۰۲/۰۲', 'IRT', 0, '{\"paymentData\": [{\"isCheque\":true, ')",
    );
    await insertOldRental(db, "r-later", "c1", 250);

    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const again = await reopen();
    expect((await rentalRows(again, "r-later")).map((r) => r.type)).toEqual(["rental"]);
    const logged = [...error.mock.calls, ...warn.mock.calls].map((call) => String(call[0]));
    expect(logged).not.toContain("Rental ledger backfill skipped:");
    // The cheque step reports the unreadable document itself.
    expect(STARTUP_MIGRATIONS.map((step) => step.name)).toContain("backfillCheques");
    expect(logged.some((text) => /cheque/i.test(text))).toBe(true);
  });
});

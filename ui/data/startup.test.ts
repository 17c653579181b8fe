// The data layer reaches the database only through its start-up: a database used before it
// refuses without sending anything, and the public entry brings the start-up steps and the
// cheque hooks with it, so a document's cheque always reaches the register.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { connectBridge, disconnectBridge } from "./bridge/client";
import { documentHooks, isDatabaseConfigured, NOT_CONFIGURED_MESSAGE } from "./db/configuration";
import { closeDb, databaseLoads, getDb } from "./db/sharedConnection";
import { startupMigrationRuns } from "./db/startupMigrations";
import { startHost, type RunningHost } from "../testing/host";

let host: RunningHost | undefined;

beforeAll(async () => {
  host = await startHost();
});

afterAll(async () => {
  await closeDb();
  await host?.stop();
});

function connect(): void {
  connectBridge({ url: host!.url, key: host!.key });
}

describe("a database that the data layer's start-up has not configured", () => {
  it.each([
    { mode: "web mode", before: () => disconnectBridge() },
    { mode: "the host", before: connect },
  ])("refuses in $mode, loads nothing and runs no step", async ({ before }) => {
    before();
    expect(isDatabaseConfigured()).toBe(false);
    await expect(getDb()).rejects.toThrow(NOT_CONFIGURED_MESSAGE);
    expect(() => documentHooks()).toThrow(NOT_CONFIGURED_MESSAGE);
    expect(databaseLoads()).toBe(0);
    expect(startupMigrationRuns()).toBe(0);
  });
});

describe("the database opened through the public entry", () => {
  it("runs the start-up chain and syncs a sale's cheque into the register", async () => {
    connect();
    const data = await import("./index");
    expect(isDatabaseConfigured()).toBe(true);
    expect(data.STARTUP_MIGRATIONS.map((step) => step.name)).toEqual([...data.STARTUP_MIGRATION_ORDER]);

    const added = await data.addCustomer({ name: "مشتری چک" });
    const invoice = await data.addInvoice({
      invoiceNumber: "00001",
      customer: { id: added.id, name: "مشتری چک" },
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
          cheque: { payerName: "مشتری چک", payeeName: "", bankName: "ملت", number: "9001", dueDate: "۱۴۰۳/۰۳/۰۱", image: "" },
        },
      ],
    });
    expect(databaseLoads()).toBe(1);
    expect(startupMigrationRuns()).toBe(1);
    // Issuing leaves the register alone; the caller syncs right after (as the instalment form does).
    await data.syncInvoiceCheques(invoice.id);

    const db = await getDb();
    const cheques = await db.select<{ number: string; amount: number; sourceType: string }>(
      "SELECT number, amount, sourceType FROM cheques WHERE invoiceId = ?",
      [invoice.id],
    );
    expect(cheques).toEqual([{ number: "9001", amount: 500, sourceType: "invoice" }]);
  });

  it("syncs a purchase's cheque into the register, and a supplier's delete takes it away", async () => {
    const data = await import("./index");
    const supplier = await data.addSupplier({ name: "تامین‌کننده چک" });
    const purchase = await data.addPurchase({
      purchaseNumber: "1",
      supplier: { id: supplier.id, name: "تامین‌کننده چک" },
      issueDate: "۱۴۰۳/۰۲/۰۱",
      currency: "IRT",
      items: [],
      calculations: { total: 300 },
      paymentData: [
        {
          date: "۱۴۰۳/۰۲/۰۱",
          amount: 300,
          description: "",
          isCheque: true,
          isSubmitted: false,
          cheque: { payerName: "", payeeName: "تامین‌کننده چک", bankName: "ملی", number: "7001", dueDate: "۱۴۰۳/۰۳/۰۱", image: "" },
        },
      ],
    });
    const db = await getDb();
    const read = () =>
      db.select<{ number: string; amount: number; sourceType: string }>(
        "SELECT number, amount, sourceType FROM cheques WHERE purchaseId = ?",
        [purchase.id],
      );
    expect(await read()).toEqual([{ number: "7001", amount: 300, sourceType: "purchase" }]);

    // Nothing is passed on: the register lets the delete through, and the cheque goes with it.
    expect(await data.deleteSupplier(supplier.id)).toBe(true);
    expect(await read()).toEqual([]);
  });
});

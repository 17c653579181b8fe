// Reads a transaction starts side by side travel as one call, each with its own answer; a
// failing one fails alone; a read after writes it depends on still sees them. The new-invoice
// form's save (party step, number, issue, counter) costs three calls in all and leaves the
// counter in the settings file at once.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { bridgeCallCount, bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { createInvoiceAccessors } from "../context/invoiceAccessors";
import { getUserSettings, updateUserSettings, type UserSettings } from "../settings";
import { useHost } from "../testing/hostFixture";
import { cash, invoiceOf, line, newCustomer, newItem } from "../testing/invoiceFixtures";
import { getDb } from "./sharedConnection";

const fixture = useHost();

async function callsOf<T>(fn: () => Promise<T>): Promise<{ answer: T; calls: Map<string, number> }> {
  await getDb();
  resetBridgeCalls();
  const answer = await fn();
  return { answer, calls: new Map(bridgeCalls()) };
}

describe("reads started together in a transaction", () => {
  it("go out as one call and answer each its own rows", async () => {
    const db = await getDb();
    const customer = await newCustomer("هم‌زمان");
    const { answer, calls } = await callsOf(() =>
      db.transaction(async (tx) =>
        Promise.all([
          tx.select<{ name: string }>("SELECT name FROM customers WHERE id = ?", [customer.id]),
          tx.select<{ n: number }>("SELECT 41 + 1 AS n"),
          tx.select("SELECT id FROM customers WHERE id = 'none'"),
        ]),
      ),
    );
    expect(answer).toEqual([[{ name: customer.name }], [{ n: 42 }], []]);
    expect([...calls]).toEqual([["plugin:sql|batch", 1]]);
  });

  it("fail alone: the others still answer", async () => {
    const db = await getDb();
    const settled = await db.transaction(async (tx) =>
      Promise.allSettled([tx.select("SELECT 1 AS one"), tx.select("SELECT * FROM no_such_table"), tx.select("SELECT 2 AS two")]),
    );
    expect(settled.map((s) => s.status)).toEqual(["fulfilled", "rejected", "fulfilled"]);
    expect(settled[0]).toMatchObject({ value: [{ one: 1 }] });
    expect(settled[2]).toMatchObject({ value: [{ two: 2 }] });
  });

  it("see the writes collected before them that change what they read", async () => {
    const db = await getDb();
    const customer = await newCustomer("پیش از خواندن");
    const [renamed, other] = await db.transaction(async (tx) => {
      await tx.write("UPDATE customers SET name = ? WHERE id = ?", ["نام تازه", customer.id]);
      return Promise.all([
        tx.select<{ name: string }>("SELECT name FROM customers WHERE id = ?", [customer.id]),
        tx.select<{ n: number }>("SELECT 7 AS n"),
      ]);
    });
    expect(renamed).toEqual([{ name: "نام تازه" }]);
    expect(other).toEqual([{ n: 7 }]);
  });
});

describe("the new-invoice form's save", () => {
  it("takes three calls, stores the invoice under the next number and saves the counter", async () => {
    await updateUserSettings("companyName", "فروشگاه");
    let held: UserSettings | null = await getUserSettings();
    const accessors = createInvoiceAccessors({
      heldSettings: () => held,
      updateSetting: async (key, value) => {
        await updateUserSettings(key, value);
        held = { ...(held ?? {}), [key]: value } as UserSettings;
        return true;
      },
      refreshItems: async () => {
        throw new Error("the held items are updated from the sale, never read again");
      },
      applySaleToHeldItems: () => {},
    });
    const customer = await newCustomer("فرم");
    const item = await newItem(5);
    const {
      invoiceNumberOverride: _byHand,
      invoiceNumber: _number,
      id: _id,
      ...form
    } = invoiceOf([line(2, 100, item)], {
      customer,
      payments: [cash(200)],
    });
    const expected = await accessors.getNextInvoiceNumber();

    await getDb();
    resetBridgeCalls();
    const stored = await accessors.addInvoice(form);
    expect(bridgeCallCount()).toBeLessThanOrEqual(3);

    expect(stored?.invoiceNumber).toBe(expected);
    expect(stored?.customerId).toBe(customer.id);
    const file = JSON.parse(readFileSync(join(fixture.host.appDir, "user-settings.json"), "utf8")) as Record<string, unknown>;
    expect(file.invoiceNumbering).toBe(Number(expected));
    expect(await accessors.getNextInvoiceNumber()).not.toBe(expected);
  });
});

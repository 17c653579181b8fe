// The new invoice's save through the data context: its writes (party, invoice, ledger, stock)
// go out as one batch, and the held items take the stock change without a read of the whole
// catalogue.
import "../testing/jsdomWindow";
import { cleanup } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { addCustomer } from "../customers";
import { getItems } from "../catalogue";
import { updateUserSettingsBatch } from "../settings";
import { useHost } from "../testing/hostFixture";
import { cash, invoiceFor, line, newItem, unique } from "../testing/contextFixtures";
import { renderData } from "../testing/contextKit";

useHost();
afterEach(cleanup);

describe("saving a new invoice through the data context", () => {
  it.each([
    { name: "a new customer, no payment", existing: false, payments: [] },
    { name: "a new customer and a payment", existing: false, payments: [cash(50)] },
    { name: "a customer picked from the list", existing: true, payments: [] },
  ])("$name: one batch, and the held items follow", async ({ existing, payments }) => {
    await updateUserSettingsBatch({ companyName: "فروشگاه", invoiceNumberPrefix: "", useInvoiceSequence: true, invoiceNumbering: 1 });
    const items = [await newItem(10), await newItem(10), await newItem(10)];
    const data = await renderData();
    const phone = `0912${String(Math.floor(Math.random() * 1e7)).padStart(7, "0")}`;
    const customer = existing
      ? await (async () => {
          const c = await addCustomer({ id: crypto.randomUUID(), name: unique("مشتری"), phone });
          return { id: c.id, name: String(c.name), phone };
        })()
      : { name: unique("مشتری"), phone };
    resetBridgeCalls();
    const stored = await data.call((c) =>
      c.invoices.addInvoice(invoiceFor(customer, { lines: items.map((id, i) => line(i + 1, 100, id)), payments: [...payments] })),
    );
    expect(stored?.invoiceNumber).toMatch(/^\d{5}$/);
    const calls = bridgeCalls();
    // Without a host transaction opened, the writes can only have gone as the one batch the
    // end of the transaction sends; reads started together travel as batches too.
    for (const command of ["plugin:sql|execute", "plugin:sql|begin", "plugin:sql|commit"]) expect(calls.get(command) ?? 0).toBe(0);
    expect(calls.get("plugin:sql|batch") ?? 0).toBeGreaterThanOrEqual(1);
    // The party step, the number and the credit at most: the catalogue is not read again.
    expect((calls.get("plugin:sql|batch") ?? 0) + (calls.get("plugin:sql|select") ?? 0)).toBeLessThanOrEqual(4);

    const held = new Map(data.current.items.items.map((item) => [item.id, [item.quantity, item.totalSold]]));
    const fromDb = new Map((await getItems()).map((item) => [item.id, [item.quantity, item.totalSold]]));
    expect(items.map((id) => held.get(id))).toEqual([
      [9, 1],
      [8, 2],
      [7, 3],
    ]);
    expect(items.map((id) => held.get(id))).toEqual(items.map((id) => fromDb.get(id)));
  });
});

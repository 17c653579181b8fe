// Each write operation reaches the host as one batch after its reads: no begin, commit or
// single-statement write on the way, and what it stored is whole. Code that reads what it has
// just written, or needs a statement's answer, still gets a transaction that is all or nothing.
import { describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../bridge/client";
import { updateCustomer } from "../customers";
import { addItem, updateItemQuantity } from "../catalogue";
import {
  addInvoice,
  addPaymentToInvoice,
  deleteInvoice,
  deletePaymentFromInvoice,
  issueInvoice,
  updateInvoice,
  updatePaymentToInvoice,
} from "../invoices";
import { addPaymentToPurchase, addPurchase, deletePurchase, updatePurchase } from "../purchases";
import { chequePayment, newSupplier } from "../testing/chequeFixtures";
import { useHost } from "../testing/hostFixture";
import { cash, invoiceOf, ledgerOf, line, newCustomer, newItem, stockOf } from "../testing/invoiceFixtures";
import { HostDb } from "./connection";
import { getDb } from "./sharedConnection";

useHost();

const WRITE_COMMANDS = ["plugin:sql|execute", "plugin:sql|begin", "plugin:sql|commit", "plugin:sql|rollback"];

interface Counted {
  batches: number;
  /** Single-statement writes and transaction commands: none is expected. */
  others: number;
  reads: number;
}

async function counted(fn: () => Promise<unknown>): Promise<Counted> {
  await getDb();
  resetBridgeCalls();
  await fn();
  const calls = bridgeCalls();
  return {
    batches: calls.get("plugin:sql|batch") ?? 0,
    others: WRITE_COMMANDS.reduce((sum, command) => sum + (calls.get(command) ?? 0), 0),
    reads: calls.get("plugin:sql|select") ?? 0,
  };
}

describe("one bridge call per write", () => {
  it("issues an invoice with three lines and a payment in one call, whole", async () => {
    const customer = await newCustomer();
    const items = [await newItem(10), await newItem(10), await newItem(10)];
    const doc = invoiceOf(
      items.map((id, i) => line(i + 1, 100, id)),
      { customer, payments: [cash(150)] },
    );
    const calls = await counted(() => addInvoice(doc));
    // A number typed by hand and a payment given: nothing needs reading first.
    expect(calls).toEqual({ batches: 1, others: 0, reads: 0 });
    expect((await ledgerOf(doc.id!)).map((r) => [r.type, r.amount])).toEqual([
      ["invoice", 600],
      ["payment", -150],
    ]);
    expect(await Promise.all(items.map(stockOf))).toEqual([
      { quantity: 9, totalSold: 1 },
      { quantity: 8, totalSold: 2 },
      { quantity: 7, totalSold: 3 },
    ]);
  });

  it.each<[string, () => Promise<() => Promise<unknown>>]>([
    [
      "issuing with an automatic number",
      async () => {
        const customer = await newCustomer();
        return () => issueInvoice(invoiceOf([line(1, 100)], { customer, number: "" }), {});
      },
    ],
    [
      "editing an invoice",
      async () => {
        const id = await storedInvoice();
        return () => updateInvoice(id, { notes: "ویرایش" });
      },
    ],
    [
      "adding a cash payment",
      async () => {
        const id = await storedInvoice();
        return () => addPaymentToInvoice(id, cash(10));
      },
    ],
    [
      "adding a cheque payment",
      async () => {
        const id = await storedInvoice();
        return () => addPaymentToInvoice(id, chequePayment(10, false));
      },
    ],
    [
      "collecting a cheque payment",
      async () => {
        const { id, paymentId } = await invoiceWithCheque();
        return () => updatePaymentToInvoice(id, paymentId, { isSubmitted: true });
      },
    ],
    [
      "removing a payment",
      async () => {
        const { id, paymentId } = await invoiceWithCheque();
        return () => deletePaymentFromInvoice(id, paymentId);
      },
    ],
    [
      "deleting an invoice",
      async () => {
        const id = await storedInvoice();
        return () => deleteInvoice(id);
      },
    ],
    [
      "adding a purchase that creates an item",
      async () => {
        const supplier = await newSupplier();
        return () => addPurchase(purchaseOf(supplier));
      },
    ],
    [
      "editing a purchase",
      async () => {
        const id = await storedPurchase();
        return () => updatePurchase(id, { notes: "ویرایش", items: [line(3, 100)] });
      },
    ],
    [
      "paying a purchase",
      async () => {
        const id = await storedPurchase();
        return () => addPaymentToPurchase(id, chequePayment(20, false));
      },
    ],
    [
      "deleting a purchase",
      async () => {
        const id = await storedPurchase();
        return () => deletePurchase(id);
      },
    ],
    [
      "editing a customer",
      async () => {
        const c = await newCustomer();
        return () => updateCustomer(c.id, { address: "نشانی" });
      },
    ],
    [
      "changing an item's stock",
      async () => {
        const id = await newItem(5);
        return () => updateItemQuantity(id, 2);
      },
    ],
    ["adding an item", async () => () => addItem({ name: `کالای ${crypto.randomUUID().slice(0, 6)}`, price: 10, quantity: 1 })],
  ])("%s: one batch after its reads", async (_, prepare) => {
    const run = await prepare();
    const calls = await counted(run);
    // Its first reads go as one batch with where the book's writes stand, its writes as another.
    expect({ batches: calls.batches, others: calls.others }).toEqual({ batches: 2, others: 0 });
  });
});

async function storedInvoice(): Promise<string> {
  const customer = await newCustomer();
  const doc = invoiceOf([line(2, 500, await newItem(5))], { customer });
  await addInvoice(doc);
  return doc.id!;
}

async function invoiceWithCheque(): Promise<{ id: string; paymentId: string }> {
  const id = await storedInvoice();
  const answer = await addPaymentToInvoice(id, chequePayment(300, false));
  if (!answer || "error" in answer) throw new Error("no payment");
  return { id, paymentId: answer.paymentData!.at(-1)!.id! };
}

function purchaseOf(supplier: { id: string; name: string }) {
  return {
    purchaseNumber: `B-${crypto.randomUUID().slice(0, 6)}`,
    supplier,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    // The second line names no item: the purchase creates one.
    items: [line(2, 100), { ...line(1, 50), description: `کالای تازه ${crypto.randomUUID().slice(0, 6)}` }],
    calculations: { total: 250 },
    paymentData: [cash(50)],
  };
}

async function storedPurchase(): Promise<string> {
  return (await addPurchase(purchaseOf(await newSupplier()))).id;
}

describe("a transaction that reads what it wrote", () => {
  const count = async (id: string) => {
    const db = await getDb();
    return (await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM notes WHERE id LIKE ?", [`${id}%`]))[0]!.n;
  };

  it.each([
    { name: "succeeds: every write is kept", fail: false, kept: 3 },
    { name: "fails after the read: nothing is kept", fail: true, kept: 0 },
  ])("$name", async ({ fail, kept }) => {
    const db = await getDb();
    const id = crypto.randomUUID();
    resetBridgeCalls();
    const run = db.transaction(async (tx) => {
      await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'a', '')", [`${id}-1`]);
      // Reading the table it wrote sends what was collected inside an open transaction first.
      expect((await tx.select<{ n: number }>("SELECT COUNT(*) AS n FROM notes WHERE id LIKE ?", [`${id}%`]))[0]!.n).toBe(1);
      const { rowsAffected } = await tx.execute("INSERT INTO notes (id, caption, description) VALUES (?, 'b', '')", [`${id}-2`]);
      expect(rowsAffected).toBe(1);
      await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'c', '')", [`${id}-3`]);
      if (fail) throw new Error("stop");
    });
    if (fail) await expect(run).rejects.toThrow("stop");
    else await run;
    expect(bridgeCalls().get("plugin:sql|begin")).toBe(1);
    expect(await count(id)).toBe(kept);
  });

  it.each([
    { name: "before anything was sent", readFirst: false },
    { name: "after the transaction was opened on the host", readFirst: true },
  ])("undoes only a failed part ($name)", async ({ readFirst }) => {
    const db = await getDb();
    const id = crypto.randomUUID();
    await db.transaction(async (tx) => {
      await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'a', '')", [`${id}-1`]);
      if (readFirst) await tx.select("SELECT id FROM notes WHERE id = ?", [`${id}-1`]);
      await expect(
        tx.part(async () => {
          await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'b', '')", [`${id}-2`]);
          throw new Error("part fails");
        }),
      ).rejects.toThrow("part fails");
      await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'c', '')", [`${id}-3`]);
    });
    const db2 = await getDb();
    const ids = (await db2.select<{ id: string }>("SELECT id FROM notes WHERE id LIKE ? ORDER BY id", [`${id}%`])).map((r) => r.id);
    expect(ids).toEqual([`${id}-1`, `${id}-3`]);
  });

  it("refuses the whole batch when one statement fails, naming nothing half-done", async () => {
    const db = await getDb();
    const id = crypto.randomUUID();
    await expect(
      db.transaction(async (tx) => {
        await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'a', '')", [id]);
        await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'b', '')", [id]);
      }),
    ).rejects.toThrow(/index 1/);
    expect(await count(id)).toBe(0);
  });

  it.each([
    { name: "read what the writes made, in the same call", fail: false },
    { name: "fail with the batch, which leaves nothing", fail: true },
  ])("reads at the end of the batch $name", async ({ fail }) => {
    const db = await getDb();
    if (!(db instanceof HostDb)) throw new Error("a host database was expected");
    const id = crypto.randomUUID();
    resetBridgeCalls();
    const run = db.transactionThenRead(
      async (tx) => {
        await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'a', '')", [`${id}-1`]);
        await tx.write("INSERT INTO notes (id, caption, description) VALUES (?, 'b', '')", [fail ? `${id}-1` : `${id}-2`]);
      },
      // Side by side, one of them a few steps late, as the opening's looks are.
      (reads) =>
        Promise.all([
          reads.select<{ id: string }>("SELECT id FROM notes WHERE id LIKE ? ORDER BY id", [`${id}%`]),
          Promise.resolve()
            .then(() => undefined)
            .then(() => reads.select<{ n: number }>("SELECT COUNT(*) AS n FROM notes WHERE id LIKE ?", [`${id}%`])),
        ]),
    );
    const answer = await run.then(
      (read) => ({ read }),
      (err: unknown) => ({ err }),
    );
    expect(bridgeCalls().get("plugin:sql|batch")).toBe(1);
    expect(bridgeCalls().get("plugin:sql|select") ?? 0).toBe(0);
    if (fail) {
      expect(String("err" in answer ? answer.err : "")).toMatch(/index 1/);
      expect(await count(id)).toBe(0);
    } else {
      if (!("read" in answer)) throw answer.err;
      const [ids, [counted]] = answer.read;
      expect(ids.map((row) => row.id)).toEqual([`${id}-1`, `${id}-2`]);
      expect(counted?.n).toBe(2);
    }
  });

  it("runs write operations of one page one at a time", async () => {
    const db = await getDb();
    const id = crypto.randomUUID();
    await db.write("INSERT INTO notes (id, caption, description) VALUES (?, '0', '')", [id]);
    // Each reads the count and writes the next one as a plain value: interleaved, steps would be lost.
    const step = () =>
      db.transaction(async (tx) => {
        const [row] = await tx.select<{ caption: string }>("SELECT caption FROM notes WHERE id = ?", [id]);
        await tx.write("UPDATE notes SET caption = ? WHERE id = ?", [String(Number(row!.caption) + 1), id]);
      });
    await Promise.all(Array.from({ length: 8 }, step));
    const [row] = await db.select<{ caption: string }>("SELECT caption FROM notes WHERE id = ?", [id]);
    expect(row!.caption).toBe("8");
  });
});

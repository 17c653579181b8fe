import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addInvoice } from "../invoices/issuing";
import { deleteInvoice, deleteInvoicesBatch, updateInvoice } from "../invoices/editing";
import { invoiceOf, line, newItem, stockOf } from "../testing/invoiceFixtures";
import { applyPurchaseEditStockWith, applyPurchaseStockWith, stockQuantities } from "./stock";
import { getItems } from "./itemReads";

useHost();

describe("the units a document moves", () => {
  it("counts only the whole part of a quantity of at least 1, summed per item", () => {
    const lines = [
      { orgId: "a", quantity: 0.5 },
      { orgId: "a", quantity: 2.7 },
      { orgId: "b", quantity: "3" },
      { orgId: "b", quantity: 2 },
      { orgId: null, quantity: 9 },
      { orgId: "c", quantity: -4 },
    ];
    expect([...stockQuantities(lines)]).toEqual([
      ["a", 2],
      ["b", 5],
    ]);
  });
});

describe("stock of sales invoices", () => {
  it.each([
    { name: "half a unit moves nothing", quantities: [0.5], stock: 3, after: { quantity: 3, totalSold: 0 } },
    { name: "2.7 units move 2", quantities: [2.7], stock: 3, after: { quantity: 1, totalSold: 2 } },
    { name: "one item on two lines counts as 5", quantities: [2, 3], stock: 10, after: { quantity: 5, totalSold: 5 } },
    { name: "stock never goes below 0", quantities: [5], stock: 3, after: { quantity: 0, totalSold: 5 } },
  ])("$name, and deleting gives it back", async ({ quantities, stock, after }) => {
    const itemId = await newItem(stock);
    const invoice = await addInvoice(invoiceOf(quantities.map((q) => line(q, 100, itemId))));
    expect(await stockOf(itemId)).toEqual(after);
    await deleteInvoice(invoice.id);
    expect(await stockOf(itemId)).toEqual({ quantity: after.quantity + after.totalSold, totalSold: 0 });
  });

  it("follows an edit from 4 to 1 units, and a removed line", async () => {
    const [first, second] = [await newItem(10), await newItem(10)];
    const invoice = await addInvoice(invoiceOf([line(4, 100, first), line(4, 100, second)]));
    await updateInvoice(invoice.id, { items: [line(1, 100, first), line(4, 100, second)] });
    expect(await stockOf(first)).toEqual({ quantity: 9, totalSold: 1 });
    await updateInvoice(invoice.id, { items: [line(1, 100, first)] });
    expect(await stockOf(second)).toEqual({ quantity: 10, totalSold: 0 });
    // An edit that carries no lines keeps the stored ones and moves nothing.
    await updateInvoice(invoice.id, { notes: "بدون تغییر" });
    expect(await stockOf(first)).toEqual({ quantity: 9, totalSold: 1 });
  });

  it("returns the stock of a batch of invoices in one pass", async () => {
    const itemId = await newItem(10);
    const a = await addInvoice(invoiceOf([line(2, 100, itemId)]));
    const b = await addInvoice(invoiceOf([line(3, 100, itemId)]));
    expect(await stockOf(itemId)).toEqual({ quantity: 5, totalSold: 5 });
    await deleteInvoicesBatch([a.id, b.id]);
    expect(await stockOf(itemId)).toEqual({ quantity: 10, totalSold: 0 });
  });

  it("touches only the items on the document, and skips lines of deleted items", async () => {
    const [sold, untouched] = [await newItem(4), await newItem(4)];
    const db = await getDb();
    await db.execute("UPDATE items SET code = NULL WHERE id = ?", [untouched]);
    await addInvoice(invoiceOf([line(1, 100, sold), line(1, 100, "deleted-item")]));
    expect(await stockOf(sold)).toEqual({ quantity: 3, totalSold: 1 });
    // The whole catalogue is not rewritten: an item without a code keeps having none.
    const [row] = await db.select<{ code: string | null }>("SELECT code FROM items WHERE id = ?", [untouched]);
    expect(row!.code).toBeNull();
  });
});

describe("stock of purchases", () => {
  it("raises stock, creates an item for a new line once, and follows an edit without counting twice", async () => {
    const existing = await newItem(1);
    const db = await getDb();
    const lines = await db.transaction((tx) =>
      applyPurchaseStockWith(tx, [
        { orgId: existing, quantity: 2, description: "موجود", unitPrice: 50 },
        { orgId: null, quantity: 3, description: "کالای تازه", unitPrice: 700, unit: "" },
        { orgId: null, quantity: 0.5, description: "نیم", unitPrice: 10 },
      ]),
    );
    expect(await stockOf(existing)).toEqual({ quantity: 3, totalSold: 0 });
    const createdId = lines[1]!.orgId!;
    expect(lines[2]!.orgId).toBeNull();
    const created = (await getItems()).find((item) => item.id === createdId);
    expect(created).toMatchObject({
      name: "کالای تازه",
      price: 0,
      buyPrice: 700,
      unit: "عدد",
      quantity: 3,
      totalSold: 0,
      categoryId: null,
      barcode: "",
    });
    expect(created!.code).toMatch(/^\d+$/);

    const edited = await db.transaction((tx) =>
      applyPurchaseEditStockWith(tx, lines, [
        { ...lines[1]!, quantity: 1 },
        { orgId: null, quantity: 4, description: "دومی", unitPrice: 5 },
      ]),
    );
    expect(await stockOf(existing)).toEqual({ quantity: 1, totalSold: 0 });
    expect(await stockOf(createdId)).toEqual({ quantity: 1, totalSold: 0 });
    expect(await stockOf(edited![1]!.orgId!)).toEqual({ quantity: 4, totalSold: 0 });
    expect((await getItems()).filter((item) => item.name === "کالای تازه")).toHaveLength(1);
  });
});

// Saving an edited sale brings the held item list up to date from the stock the edit moved,
// never by reading every item again: after each edit the held items equal the stored rows.
import { describe, expect, it } from "vitest";
import { getItems, itemAfterSaleReturn, type Item } from "../catalogue";
import { addInvoice } from "../invoices/issuing";
import { useHost } from "../testing/hostFixture";
import { invoiceOf, line, newItem } from "../testing/invoiceFixtures";
import { newSupplier } from "../testing/chequeFixtures";
import { createInvoiceAccessors } from "./invoiceAccessors";
import { createPurchaseAccessors } from "./purchaseAccessors";

useHost();

interface EditCase {
  name: string;
  stock: [number, number];
  /** Quantities per item (first, second) on the stored sale, then on the edited one. */
  before: [number, number];
  after: [number, number] | null;
}

const CASES: readonly EditCase[] = [
  { name: "more of one item, fewer of the other", stock: [10, 10], before: [2, 3], after: [5, 1] },
  { name: "an item dropped from the sale goes back to stock", stock: [4, 4], before: [3, 2], after: [3, 0] },
  { name: "more than the stock holds: stock stops at 0", stock: [1, 6], before: [1, 1], after: [9, 1] },
  { name: "half units move nothing", stock: [3, 3], before: [1, 1], after: [1.5, 0.5] },
  { name: "the lines not sent: no stock moves", stock: [5, 5], before: [2, 2], after: null },
];

describe("the held items after an edited sale is saved", () => {
  it.each(CASES)("$name", async ({ stock, before, after }) => {
    const ids = [await newItem(stock[0], "اول"), await newItem(stock[1], "دوم")];
    const linesOf = (quantities: readonly number[]) => quantities.flatMap((q, i) => (q === 0 ? [] : [line(q, 100, ids[i]!, `کالای ${i}`)]));
    const invoice = await addInvoice(invoiceOf(linesOf(before)));

    let held: Item[] = await getItems();
    const accessors = createInvoiceAccessors({
      heldSettings: () => null,
      updateSetting: async () => true,
      refreshItems: async () => {
        throw new Error("the held items follow the edit, never read again");
      },
      applySaleReturnsToHeldItems: (returns) => {
        held = held.map((item) => itemAfterSaleReturn(item, returns.get(item.id) ?? 0));
      },
    });
    const changes = after === null ? { notes: "ویرایش" } : { items: linesOf(after) };
    expect(await accessors.updateInvoice(invoice.id, changes)).toBe(true);

    const stored = await getItems();
    const figures = (items: readonly Item[]) =>
      items.filter((item) => ids.includes(item.id)).map((item) => ({ id: item.id, quantity: item.quantity, totalSold: item.totalSold }));
    expect(figures(held)).toEqual(figures(stored));
  });
});

describe("the held items after a deleted sale or a purchase written", () => {
  it("follow the stock each write moved, reading only the items it touched", async () => {
    const ids = [await newItem(10, "سوم"), await newItem(10, "چهارم")];
    let held: Item[] = await getItems();
    const readsAll = () => {
      throw new Error("the held items follow the write, never read again");
    };
    const deps = {
      heldSettings: () => null,
      updateSetting: async () => true,
      refreshItems: async () => readsAll(),
      applySaleReturnsToHeldItems: (returns: ReadonlyMap<string, number>) => {
        held = held.map((item) => itemAfterSaleReturn(item, returns.get(item.id) ?? 0));
      },
      applyItemRowsToHeldItems: (rows: readonly Item[]) => {
        const byId = new Map(rows.map((row) => [row.id, row]));
        if (rows.some((row) => !held.some((item) => item.id === row.id))) return false;
        held = held.map((item) => byId.get(item.id) ?? item);
        return true;
      },
    };
    const sales = createInvoiceAccessors(deps);
    const purchases = createPurchaseAccessors(deps);
    const figures = (items: readonly Item[]) =>
      items.filter((item) => ids.includes(item.id)).map((item) => ({ id: item.id, quantity: item.quantity, totalSold: item.totalSold }));
    const supplier = await newSupplier();

    const one = await addInvoice(invoiceOf([line(2, 100, ids[0]!, "سوم"), line(3, 100, ids[1]!, "چهارم")]));
    const two = await addInvoice(invoiceOf([line(1, 100, ids[0]!, "سوم")]));
    held = await getItems();
    const bought = await purchases.addPurchase({ supplier, items: [line(4, 50, ids[1]!, "چهارم")], calculations: { total: 200 } });
    if (!bought) throw new Error("no purchase");
    const steps: [string, () => Promise<unknown>][] = [
      ["a sale deleted", () => sales.deleteInvoice(one.id)],
      [
        "a purchase edited",
        () => purchases.updatePurchase(bought.id, { items: [line(1, 50, ids[1]!, "چهارم"), line(5, 50, ids[0]!, "سوم")] }),
      ],
      ["sales deleted together", () => sales.deleteInvoiceBatch([two.id])],
      ["a purchase deleted", () => purchases.deletePurchase(bought.id)],
    ];
    for (const [name, step] of steps) {
      expect(await step(), name).toBeTruthy();
      expect(figures(held), name).toEqual(figures(await getItems()));
    }
  });
});

// Saving an edited sale brings the held item list up to date from the stock the edit moved,
// never by reading every item again: after each edit the held items equal the stored rows.
import { describe, expect, it } from "vitest";
import { getItems, itemAfterSaleReturn, type Item } from "../catalogue";
import { addInvoice } from "../invoices/issuing";
import { useHost } from "../testing/hostFixture";
import { invoiceOf, line, newItem } from "../testing/invoiceFixtures";
import { createInvoiceAccessors } from "./invoiceAccessors";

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

import { beforeEach, describe, expect, it } from "vitest";
import { getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { findItemByBarcode, getItems } from "./itemReads";
import { normalizeItemBarcode } from "./itemRecord";
import { addItem, updateItemPricesBatch } from "./itemWrites";

useHost();

beforeEach(async () => {
  const db = await getDb();
  await db.execute("DELETE FROM items");
});

async function added(name: string, fields: Record<string, unknown> = {}) {
  const answer = await addItem({ name, ...fields });
  if (answer.status !== "created") throw new Error(`not created: ${answer.status}`);
  return answer.item;
}

describe("barcode digits", () => {
  it.each([
    ["Persian digits", "۶۲۹۱۰۴۱۵۰۰۲۱۳", "6291041500213"],
    ["Arabic-Indic digits", "٦٢٩١٠٤١٥٠٠٢١٣", "6291041500213"],
    ["mixed with spaces", " ۶۲۹ 1041 ٥٠٠٢١٣ ", "6291041500213"],
    ["letters kept", "AB-۱۲", "AB-12"],
  ])("normal form of %s", (_name, typed, normal) => {
    expect(normalizeItemBarcode(typed)).toBe(normal);
  });

  it("a scan through the Persian layout is stored in Latin digits and conflicts with the Latin one", async () => {
    const item = await added("شیر", { barcode: "۶۲۹۱۰۴۱۵۰۰۲۱۳" });
    expect(item.barcode).toBe("6291041500213");
    expect((await findItemByBarcode("6291041500213"))?.id).toBe(item.id);
    expect(await addItem({ name: "دیگر", barcode: "6291041500213" })).toMatchObject({ status: "exists", field: "barcode" });
  });

  it("finds a barcode an older release stored in Persian digits, and leaves the item itself out", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO items (id, code, name, barcode) VALUES ('old', '1001', 'قدیمی', '۱۲۳۴۵۶')");
    expect((await findItemByBarcode("123456"))?.id).toBe("old");
    expect((await findItemByBarcode("۱۲۳ ۴۵۶"))?.id).toBe("old");
    expect(await findItemByBarcode("123456", "old")).toBeNull();
  });
});

describe("batch sale prices", () => {
  it("writes every price in one transaction and leaves the buying price alone", async () => {
    const a = await added("الف", { price: 1000, buyPrice: 800 });
    const b = await added("ب", { price: 0, buyPrice: 1000 });
    expect(
      await updateItemPricesBatch([
        { id: a.id, price: 1100 },
        { id: b.id, price: 0 },
        { id: "missing", price: 5 },
      ]),
    ).toBe(2);
    const byName = new Map((await getItems()).map((item) => [item.name, item]));
    expect(byName.get("الف")).toMatchObject({ price: 1100, buyPrice: 800 });
    expect(byName.get("ب")).toMatchObject({ price: 0, buyPrice: 1000 });
  });

  it.each([
    ["a negative price", -1],
    ["not a number", Number.NaN],
    ["infinite", Number.POSITIVE_INFINITY],
  ])("refuses the whole batch for %s and writes nothing", async (_name, bad) => {
    const a = await added("الف", { price: 1000 });
    const b = await added("ب", { price: 2000 });
    await expect(
      updateItemPricesBatch([
        { id: a.id, price: 1500 },
        { id: b.id, price: bad },
      ]),
    ).rejects.toThrow();
    expect((await getItems()).map((item) => item.price)).toEqual([1000, 2000]);
  });

  it("answers 0 for no changes", async () => {
    expect(await updateItemPricesBatch([])).toBe(0);
    expect(await updateItemPricesBatch(null)).toBe(0);
  });
});

import { beforeEach, describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addItemCategory, deleteItemCategory, getItemCategories, renameItemCategory } from "./categories";
import { getNextItemCode, nextItemCodeAfter } from "./itemCodes";
import { findItemByBarcode, getItems } from "./itemReads";
import { normalizeItemBarcode } from "./itemRecord";
import { addItem, deleteItemsBatch, updateItem, updateItemQuantity, updateItemsCategoryBatch } from "./itemWrites";
import { saveAllItems } from "./saveAllItems";

useHost();

beforeEach(async () => {
  const db = await getDb();
  await db.execute("DELETE FROM items");
  await db.execute("DELETE FROM item_categories");
});

describe("item codes", () => {
  it("starts at 1001 and follows only codes made of Latin digits", async () => {
    expect(await getNextItemCode()).toBe("1001");
    expect(nextItemCodeAfter(["A12", "۲۰۰۰", " 1005 ", "10-20", null])).toBe("1006");
    expect(nextItemCodeAfter(["98765432109876543210"])).toBe("98765432109876543211");
    const db = await getDb();
    for (const [id, code] of [
      ["a", "A12"],
      ["b", "۲۰۰۰"],
      ["c", "1005"],
      ["d", "0009999"],
    ]) {
      await db.execute("INSERT INTO items (id, code, name) VALUES (?, ?, ?)", [id, code, id]);
    }
    expect(await getNextItemCode()).toBe("10000");
    const added = await addItem({ name: "تازه", code: "given" });
    expect(added).toMatchObject({ status: "created", item: { code: "10000", name: "تازه", categoryName: null } });
  });
});

describe("barcodes", () => {
  it("are stored in normal form and stay unique", async () => {
    expect(normalizeItemBarcode(" 12\u200c34\u00a0\n")).toBe("1234");
    const first = await addItem({ name: "الف", barcode: " 1234 " });
    expect(first.status === "created" && first.item.barcode).toBe("1234");
    expect(await addItem({ name: "ب", barcode: "12\u200c34" })).toMatchObject({
      status: "exists",
      field: "barcode",
      item: { name: "الف" },
    });
    const second = await addItem({ name: "ب" });
    if (first.status !== "created" || second.status !== "created") throw new Error("not created");
    expect(second.item.barcode).toBe("");
    expect(await addItem({ name: "ج" })).toMatchObject({ status: "created" }); // any number without a barcode
    expect(await updateItem(first.item.id, { barcode: "1234" })).toMatchObject({ status: "updated" });
    expect(await updateItem(second.item.id, { barcode: "1234 " })).toMatchObject({ status: "exists", field: "barcode" });
    expect(await findItemByBarcode("1234", first.item.id)).toBeNull();
    expect((await findItemByBarcode("\u200f1234"))?.id).toBe(first.item.id);
  });

  it("finds a barcode that an older release stored with spaces", async () => {
    const db = await getDb();
    await db.execute("INSERT INTO items (id, code, name, barcode) VALUES ('old', '1001', 'قدیمی', ' 55 66 ')");
    expect((await findItemByBarcode("5566"))?.id).toBe("old");
  });
});

describe("updating items", () => {
  it("writes only the fields given, stores empty and zero values as empty, and never changes the code", async () => {
    const added = await addItem({ name: "الف", price: 500, unit: "کیلو", quantity: 7 });
    if (added.status !== "created") throw new Error("not created");
    const result = await updateItem(added.item.id, { price: 0, name: "ب", code: "9999" });
    expect(result.status).toBe("updated");
    const [item] = result.status === "updated" ? result.items : [];
    expect(item).toMatchObject({ name: "ب", price: 0, unit: "کیلو", quantity: 7, code: added.item.code });
    expect(await updateItem("missing", { name: "x" })).toEqual({ status: "not_found" });
    expect((await updateItemQuantity(added.item.id, -10.8))?.quantity).toBe(0);
    expect(await updateItemQuantity("missing", 1)).toBeNull();
  });
});

describe("categories", () => {
  it("are created once per name, renamed, counted and deleted without deleting their items", async () => {
    const fruit = await addItemCategory("  میوه ");
    expect(fruit).toMatchObject({ name: "میوه", itemCount: 0 });
    expect(await addItemCategory("میوه")).toEqual(fruit);
    expect(await addItemCategory("  ")).toBeNull();
    const ids: string[] = [];
    for (const name of ["سیب", "موز"]) {
      const r = await addItem({ name });
      if (r.status === "created") ids.push(r.item.id);
    }
    expect(await updateItemsCategoryBatch(ids, fruit!.id)).toBe(2);
    expect(await updateItemsCategoryBatch([], fruit!.id)).toBe(0);
    expect(await getItemCategories()).toEqual([{ id: fruit!.id, name: "میوه", itemCount: 2 }]);
    expect((await getItems()).map((i) => i.categoryName)).toEqual(["میوه", "میوه"]);
    const other = await addItemCategory("سبزی");
    await expect(renameItemCategory(other!.id, "میوه")).rejects.toThrow(/UNIQUE/i);
    expect(await renameItemCategory("missing", "x")).toBeNull();
    expect(await deleteItemCategory(fruit!.id)).toBe(true);
    expect((await getItems()).map((i) => [i.name, i.categoryId])).toEqual([
      ["سیب", null],
      ["موز", null],
    ]);
    await deleteItemsBatch(ids);
    expect(await getItems()).toEqual([]);
  });
});

describe("the whole-table writer", () => {
  it("replaces the catalogue in one go, resolving clashes in favour of the item that comes first", async () => {
    await addItem({ name: "پیشین" });
    await saveAllItems([
      { id: "a", name: "الف", code: "2000", barcode: "77" },
      { id: "b", name: "ب", code: " 2000 ", barcode: "7 7" },
      { id: "c", name: "پ", code: "" },
    ]);
    expect((await getItems()).map((i) => [i.id, i.code, i.barcode])).toEqual([
      ["a", "2000", "77"],
      ["b", "2001", ""],
      ["c", "2002", ""],
    ]);
  });

  it("keeps the old catalogue when a row cannot be written", async () => {
    await saveAllItems([{ id: "keep", name: "بماند", code: "1" }]);
    await expect(
      saveAllItems([
        { id: "x", name: "الف" },
        { id: "x", name: "تکراری" },
      ]),
    ).rejects.toThrow(/UNIQUE|PRIMARY/i);
    expect((await getItems()).map((i) => i.id)).toEqual(["keep"]);
  });
});

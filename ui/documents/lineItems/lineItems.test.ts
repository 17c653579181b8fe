import { describe, expect, it } from "vitest";
import type { Item } from "../../data/catalogue";
import { createEmptyLineItem } from "../../data/format";
import { ALL_CATEGORIES, catalogueCategories, hasExactItem, isBlankSearch, searchCatalogue, sheetItems } from "./catalogueSearch";
import { pickedQuantities, planCataloguePick } from "./cataloguePick";
import type { EditorLine } from "./editorLine";
import { clampDiscount } from "./lineAmounts";
import { stepQuantity } from "./quantityStep";

function item(id: string, fields: Partial<Item> = {}): Item {
  return {
    id,
    code: "",
    barcode: "",
    name: id,
    price: 100,
    buyPrice: 0,
    unit: "",
    quantity: 1,
    totalSold: 0,
    categoryId: null,
    categoryName: null,
    ...fields,
  };
}

function lineOf(fields: Partial<EditorLine> = {}): EditorLine {
  return { ...(createEmptyLineItem("عدد") as EditorLine), ...fields };
}

describe("picking from the catalogue", () => {
  const pen = item("pen", { name: "خودکار", price: 15000 });

  it.each([
    {
      name: "raises the linked line, even when it was renamed",
      lines: [lineOf({ orgId: "pen", description: "قلم", quantity: "2" })],
      want: { kind: "increase", quantity: 3 },
    },
    {
      name: "raises an unlinked line named like the item, and leaves it unlinked",
      lines: [lineOf({ description: " خودکار ", quantity: 1 })],
      want: { kind: "increase", quantity: 2 },
    },
    {
      name: "prefers the linked line over a line of the same name",
      lines: [lineOf({ description: "خودکار" }), lineOf({ id: "linked", orgId: "pen", quantity: 4 })],
      want: { kind: "increase", lineId: "linked", quantity: 5 },
    },
    {
      name: "counts an unreadable quantity as 0",
      lines: [lineOf({ orgId: "pen", quantity: "" })],
      want: { kind: "increase", quantity: 1 },
    },
    {
      name: "fills the first empty line",
      lines: [lineOf({ description: "دیگر" }), lineOf({ id: "empty" })],
      want: { kind: "fill", lineId: "empty" },
    },
    { name: "adds a line when none is empty (a priced line is not empty)", lines: [lineOf({ unitPrice: 5 })], want: { kind: "add" } },
  ])("$name", ({ lines, want }) => {
    const plan = planCataloguePick(lines, pen);
    expect(plan).toMatchObject(want);
    if (plan.kind !== "increase") expect(plan.fields).toEqual({ orgId: "pen", description: "خودکار", unitPrice: 15000, unit: "عدد" });
    if (plan.kind === "increase" && !("lineId" in want)) expect(plan.lineId).toBe(lines[0]!.id);
  });

  it("sums the picked quantities of linked and same-named lines, leaving out items at 0", () => {
    const book = item("book", { name: "دفتر" });
    const lines = [
      lineOf({ orgId: "pen", quantity: "1.5" }),
      lineOf({ description: "خودکار", quantity: 2 }),
      lineOf({ orgId: "book", quantity: 0 }),
    ];
    expect([...pickedQuantities(lines, [pen, book])]).toEqual([["pen", 3.5]]);
  });
});

describe("searching the catalogue", () => {
  const items = [
    item("a", { name: "Pen Blue", code: "1001", barcode: "6260000000017", categoryName: "نوشت افزار" }),
    item("b", { name: "دفتر", code: "1002", categoryName: "نوشت افزار" }),
    item("c", { name: "کیف", code: "1003", categoryName: "کیف" }),
    ...Array.from({ length: 60 }, (_, i) => item(`x${i}`, { name: `کالا ${i}`, categoryName: "انبوه" })),
  ];

  it.each([
    { text: "", category: "کیف", ids: ["c"] },
    { text: "pen", category: "کیف", ids: ["a"] }, // a text searches the whole catalogue
    { text: " 1002 ", category: ALL_CATEGORIES, ids: ["b"] },
    { text: "6260 0000", category: ALL_CATEGORIES, ids: ["a"] },
  ])("finds $ids for '$text' in $category", ({ text, category, ids }) => {
    expect(searchCatalogue(items, text, category).map((i) => i.id)).toEqual(ids);
  });

  it("lists at most 50 items", () => {
    expect(searchCatalogue(items, "")).toHaveLength(50);
    expect(searchCatalogue(items, "کالا")).toHaveLength(50);
    expect(sheetItems(items, ALL_CATEGORIES)).toMatchObject({ more: true });
    expect(sheetItems(items, "انبوه").items).toHaveLength(60);
  });

  it.each([
    ["pen blue", true],
    ["1003", true],
    ["6260 0000 00017", true],
    ["Pen", false],
    ["   ", false],
  ])("an exact match for '%s': %s", (text, exact) => {
    expect(hasExactItem(items, text)).toBe(exact);
  });

  // What a shop types: Persian or Arabic-Indic digits, the Arabic kaf and yeh of an Arabic
  // keyboard, a space where the name has a zero-width non-joiner (or neither).
  const typed = [
    item("iron", { name: "اتو بخار فیلیپس", code: "1001" }),
    item("cup", { name: "لیوان یک بار مصرف", code: "2050", barcode: "6260000000024" }),
    item("soft", { name: "نرم\u200cافزار حسابداری", code: "A-17" }),
  ];

  it.each([
    { text: "۱۰۰۱", ids: ["iron"], exact: true },
    { text: "١٠٠١", ids: ["iron"], exact: true },
    { text: "۲۰۵", ids: ["cup"], exact: false },
    { text: "ليوان يك بار", ids: ["cup"], exact: false },
    { text: "ليوان يك بار مصرف", ids: ["cup"], exact: true },
    { text: "اتو بخار فيليپس", ids: ["iron"], exact: true },
    { text: "۶۲۶۰ ۰۰۰۰ ۰۰۰ ۲۴", ids: ["cup"], exact: true },
    { text: "نرم افزار", ids: ["soft"], exact: false }, // spelling-allow: typed with a space
    { text: "نرمافزار حسابداری", ids: ["soft"], exact: true }, // spelling-allow: typed without the joiner
    { text: "a-17", ids: ["soft"], exact: true },
    { text: "\u200c ", ids: ["iron", "cup", "soft"], exact: false },
  ])("finds $ids for '$text' (exact: $exact)", ({ text, ids, exact }) => {
    expect(searchCatalogue(typed, text).map((i) => i.id)).toEqual(ids);
    expect(hasExactItem(typed, text)).toBe(exact);
  });

  it("offers no typed text that is only joiners and spaces", () => {
    expect(isBlankSearch("\u200c \u200c")).toBe(true);
    expect(isBlankSearch("۰")).toBe(false);
  });

  it("sorts the category names in Persian order, once each", () => {
    expect(catalogueCategories(items)).toEqual(["انبوه", "کیف", "نوشت افزار"]);
  });
});

describe("bounds of a line's numbers", () => {
  it.each([
    ["percentage", 150, 100],
    ["percentage", -3, 0],
    ["fixed", 150000, 150000],
    ["fixed", -1, 0],
  ] as const)("a %s discount of %d is kept as %d", (kind, value, kept) => {
    expect(clampDiscount(kind, value)).toBe(kept);
  });

  it.each([
    { value: "2", delta: 1, want: 3 },
    { value: "0.1", delta: 1, want: 1.1 },
    { value: "", delta: 1, want: 1 },
    { value: "abc", delta: -1, want: 0 },
    { value: "0.5", delta: -1, want: 0 },
  ])("steps $value by $delta to $want", ({ value, delta, want }) => {
    expect(stepQuantity(value, delta, { min: 0 })).toBe(want);
  });
});

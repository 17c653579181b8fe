import { describe, expect, it } from "vitest";
import type { Item } from "../../data/catalogue";
import { roundToCurrencyStep } from "../../data/format/currency";
import { hasBasis, priceChanges, priceRows, readPercent, settledBasis } from "./bulkPrice";
import { changedItemWrite, emptyItemForm, formComplete, itemFormOf, itemWrite, wholeStock } from "./itemForm";
import { ALL_ITEMS, filterAfterCategories, headerBoxState, listedItems, NO_CATEGORY, toggledAll } from "./itemFilter";
import { afterKey, EMPTY_SCAN, isScan, type ScanState } from "./scanDetector";

let n = 0;
function item(fields: Partial<Item>): Item {
  n += 1;
  return {
    id: `i${n}`,
    code: String(1000 + n),
    barcode: "",
    name: `کالا ${n}`,
    price: 0,
    buyPrice: 0,
    unit: "عدد",
    quantity: 0,
    totalSold: 0,
    categoryId: null,
    categoryName: null,
    ...fields,
  };
}

describe("the list's search and filter", () => {
  const pen = item({ name: "Pen Blue", code: "1001", barcode: "62 910 415", categoryId: "c1", categoryName: "لوازم" });
  const book = item({ name: "کتاب", code: "1002", barcode: "۷۷۸۸" });
  const all = [pen, book];

  it.each<[string, string, string, Item[]]>([
    ["empty text lists all", ALL_ITEMS, "  ", [pen, book]],
    ["name, lower-cased", ALL_ITEMS, "pen b", [pen]],
    ["code typed in Persian digits", ALL_ITEMS, "۱۰۰۱", [pen]],
    ["barcode without blanks", ALL_ITEMS, "62910 415", [pen]],
    ["Latin digits find a barcode stored in Persian digits", ALL_ITEMS, "7788", [book]],
    ["no category", NO_CATEGORY, "", [book]],
    ["one category", "c1", "", [pen]],
    ["category and text together", "c1", "کتاب", []],
  ])("%s", (_name, filter, text, expected) => {
    expect(listedItems(all, filter, text)).toEqual(expected);
  });

  it("a filter on a deleted category falls back to every item", () => {
    expect(filterAfterCategories("c1", [])).toBe(ALL_ITEMS);
    expect(filterAfterCategories("c1", [{ id: "c1", name: "x", itemCount: 1 }])).toBe("c1");
    expect(filterAfterCategories(NO_CATEGORY, [])).toBe(NO_CATEGORY);
  });

  it("the header box selects the listed items, then clears them", () => {
    expect([...toggledAll(all, new Set([pen.id]))]).toEqual([pen.id, book.id]);
    expect(toggledAll(all, new Set([pen.id, book.id])).size).toBe(0);
    expect(headerBoxState(all, new Set([pen.id]))).toBe("indeterminate");
    expect(headerBoxState(all, new Set([pen.id, book.id]))).toBe(true);
    expect(headerBoxState([], new Set())).toBe(false);
  });
});

describe("scanner detection", () => {
  const typed = (keys: string[], gap: number): { state: ScanState; end: number } => {
    let state = EMPTY_SCAN;
    let at = 1000;
    for (const key of keys) {
      state = afterKey(state, key, at);
      at += gap;
    }
    return { state, end: at };
  };
  const digits = "6291041500213".split("");

  it.each<[string, string[], number, boolean]>([
    ["13 digits in about 120 ms", digits, 9, true],
    ["the same digits typed slowly", digits, 150, false],
    ["five fast keys are too few", digits.slice(0, 5), 5, false],
    ["six fast keys are enough", digits.slice(0, 6), 5, true],
    ["Backspace starts the count again", [...digits.slice(0, 8), "Backspace", "1", "2"], 5, false],
    ["Shift and other named keys are not counted", [...digits.slice(0, 5), "Shift", "Shift"], 5, false],
  ])("%s", (_name, keys, gap, scan) => {
    const { state, end } = typed(keys, gap);
    expect(isScan(state, end)).toBe(scan);
  });
});

describe("the bulk price change", () => {
  it.each<[string, Partial<Item>, "price" | "buyPrice", "increase" | "decrease", number, string, number]>([
    ["+10% on 0 with a buying price of 1,000", { price: 0, buyPrice: 1000 }, "price", "increase", 10, "IRT", 1100],
    ["1,000 +10% is exactly 1,100", { price: 1000 }, "price", "increase", 10, "IRT", 1100],
    ["-100% gives 0", { price: 5000 }, "price", "decrease", 100, "IRT", 0],
    ["1,234 IRT +10%", { price: 1234 }, "price", "increase", 10, "IRT", 1357],
    ["12.34 USD +10%", { price: 12.34 }, "price", "increase", 10, "USD", 13.57],
    ["JPY keeps whole units", { price: 999 }, "price", "increase", 15, "JPY", 1149],
    ["buying-price basis", { price: 500, buyPrice: 200 }, "buyPrice", "increase", 50, "IRT", 300],
  ])("%s", (_name, fields, basis, direction, percent, currency, next) => {
    const [row] = priceRows([item(fields)], basis, direction, percent, currency);
    expect(row?.next).toBe(next);
  });

  it("skips a base of 0", () => {
    const zero = item({});
    const priced = item({ price: 100 });
    const rows = priceRows([zero, priced], "price", "increase", 10, "IRT");
    expect(rows[0]).toMatchObject({ base: 0, next: 0 });
    expect(priceChanges(rows)).toEqual([{ id: priced.id, price: 110 }]);
  });

  it("marks a missing basis and switches to the other one", () => {
    const onlyBuy = [item({ buyPrice: 10 })];
    expect(hasBasis(onlyBuy, "price")).toBe(false);
    expect(settledBasis(onlyBuy, "price")).toBe("buyPrice");
    expect(settledBasis([item({})], "price")).toBe("price");
    expect(settledBasis([item({ price: 5 })], "buyPrice")).toBe("price");
  });

  it.each<[string, "increase" | "decrease", number | null]>([
    ["10", "increase", 10],
    ["250", "increase", 250],
    ["101", "decrease", null],
    ["100", "decrease", 100],
    ["-5", "increase", null],
    ["1.5", "increase", null],
    ["", "increase", null],
  ])("percentage %j for %s reads as %j", (text, direction, expected) => {
    expect(readPercent(text, direction)).toBe(expected);
  });

  it.each<[number, string, number]>([
    [13.574, "USD", 13.57],
    [13.575, "EUR", 13.58],
    [1357.4, "IRT", 1357],
    [1357.5, "IRR", 1358],
    [0.1 + 0.2, "GBP", 0.3],
    [2.5, "unknown", 3],
  ])("%d in %s rounds to %d", (amount, code, rounded) => {
    expect(roundToCurrencyStep(amount, code)).toBe(rounded);
  });
});

describe("the item form", () => {
  it("needs a name and a sale price; writes defaults for the rest", () => {
    const form = { ...emptyItemForm("کیلو"), name: "  چای ", price: "1500" };
    expect(formComplete(form)).toBe(true);
    expect(formComplete({ ...form, name: "  " })).toBe(false);
    expect(itemWrite({ ...form, unit: " ", quantity: "7.9" })).toMatchObject({
      name: "چای",
      buyPrice: 0,
      unit: "عدد",
      quantity: 7,
      categoryId: null,
    });
    expect(wholeStock("abc")).toBe(0);
  });

  it("an edit writes only what the form changed, never the stock or price it was opened with", () => {
    const opened = item({ name: "دفتر", price: 1000, buyPrice: 0, unit: "عدد", quantity: 10, categoryId: null });
    const form = itemFormOf(opened);
    expect(changedItemWrite(opened, form)).toEqual({});
    expect(changedItemWrite(opened, { ...form, price: "1200" })).toEqual({ price: "1200" });
    expect(changedItemWrite(opened, { ...form, quantity: "4", name: " دفتر " })).toEqual({ quantity: 4 });
  });
});

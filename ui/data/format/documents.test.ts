import { describe, expect, it } from "vitest";
import {
  createEmptyLineItem,
  formatCard,
  formatIban,
  formatInvoiceNumber,
  generateInvoiceNumber,
  getIranBankId,
  quantityByUnit,
  unitCategories,
} from "./index";

describe("invoice numbers", () => {
  it.each<[number | null | undefined, string | undefined, number, string]>([
    [41, "INV-", 42, "INV-00042"],
    [0, "", 1, "00001"],
    [undefined, undefined, 1, "00001"],
    [null, "", 1, "00001"],
    [99999, "", 100000, "100000"],
    [1234567, "F", 1234568, "F1234568"],
  ])("after %s with prefix %j: %s, %s", (last, prefix, sequence, formattedNumber) => {
    expect(generateInvoiceNumber(last, prefix)).toEqual({ sequence, formattedNumber });
  });

  it("refuses a sequence that is not a whole number of 0 or more", () => {
    for (const bad of [NaN, -1, 1.5, Infinity]) expect(() => generateInvoiceNumber(bad)).toThrow(RangeError);
  });

  it.each<[number | string | null | undefined, string | undefined, string | 0]>([
    [42, "", "00042"],
    [42, "INV-", "INV-00042"],
    ["42", undefined, "00042"],
    [123456, "", "123456"],
    ["ABC", "", "00ABC"],
    [0, "INV-", 0],
    [null, "INV-", 0],
    [undefined, "", 0],
    ["", "", 0],
    [NaN, "", 0],
  ])("formatInvoiceNumber(%j, %j) = %j", (value, prefix, result) => {
    expect(formatInvoiceNumber(value, prefix)).toBe(result);
  });
});

describe("card and IBAN", () => {
  it.each<[string | number | null | undefined, string | undefined, string]>([
    ["6037-9911 2345 6789", undefined, "6037 9911 2345 6789"],
    ["6037991123456789", "-", "6037-9911-2345-6789"],
    ["۶۰۳۷ ۹۹۱۱ ۲۳۴۵ ۶۷۸۹", undefined, "6037 9911 2345 6789"],
    ["٦٠٣٧٩٩", undefined, "6037 99"],
    [6037991123456789, undefined, "6037 9911 2345 6789"],
    ["card", undefined, ""],
    [null, undefined, ""],
  ])("formatCard(%j)", (value, separator, text) => {
    expect(formatCard(value, separator)).toBe(text);
  });

  it.each<[string | null | undefined, string | undefined, string]>([
    ["ir12 3456-7890 1234", undefined, "IR 1234 5678 9012 34"],
    ["IR820540102680020817909002", undefined, "IR 8205 4010 2680 0208 1790 9002"],
    ["IR۸۲۰۵۴۰۱۰۲۶۸۰۰۲۰۸۱۷۹۰۹۰۰۲", "-", "IR-8205-4010-2680-0208-1790-9002"],
    ["DE89 3704 0044 0532 0130 00", undefined, "DE89 3704 0044 0532 0130 00"],
    ["ir", undefined, "IR"],
    [" i-r ", undefined, "IR"],
    ["--", undefined, ""],
    [undefined, undefined, ""],
  ])("formatIban(%j)", (value, separator, text) => {
    expect(formatIban(value, separator)).toBe(text);
  });
});

describe("getIranBankId", () => {
  it.each<[unknown, string]>([
    ["بانک ملت", "ir-mellat"],
    ["بانك ملت", "ir-mellat"],
    ["  بانک ملی ایران ", "ir-melli"],
    ["بانک صنعت و معدن", "ir-sanat-madan"],
    ["صنعت ومعدن", "ir-sanat-madan"],
    ["بانک كارآفرين", "ir-karafarin"],
    ["کار افرین", "ir-karafarin"],
    ["پست بانک ایران", "ir-post-bank"],
    ["بانک اقتصاد نوین", "ir-eghtesad-novin"],
    ["بانک توسعه تعاون", "ir-tose-taawon"],
    ["بلو بانک", "ir-blu"],
    // the first table entry wins: "توسعه صادرات" is found by "صادرات" before "توسعه"
    ["بانک توسعه صادرات", "ir-saderat"],
    ["Bank of Nowhere", "unknown"],
    ["", "unknown"],
    [null, "unknown"],
    [42, "unknown"],
  ])("%j -> %s", (name, id) => {
    expect(getIranBankId(name)).toBe(id);
  });
});

describe("units", () => {
  it("holds the seven groups in order", () => {
    expect(unitCategories.map((c) => c.label)).toEqual(["تعداد", "وزن", "حجم", "طول", "سطح", "بسته‌بندی", "خدمات و نیرو"]);
    expect(unitCategories[0]!.units).toEqual(["عدد", "جفت", "دستگاه", "قطعه", "حلقه", "ورق", "برگ", "طاقه", "شانه", "بسته"]);
    expect(unitCategories[6]!.units).toEqual(["نفر", "نفر ساعت", "نفر روز", "نفر ماه", "ساعت کار"]);
    expect(unitCategories.flatMap((c) => c.units)).toHaveLength(37);
  });

  it("cannot be changed by a screen", () => {
    expect(() => (unitCategories[0]!.units as string[]).push("x")).toThrow(TypeError);
    expect(unitCategories[0]!.units).toHaveLength(10);
  });
});

describe("line items", () => {
  it("creates an empty line in the unit, with a fresh UUID each time", () => {
    const a = createEmptyLineItem("عدد");
    const b = createEmptyLineItem("عدد");
    expect(a).toEqual({
      id: expect.stringMatching(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/),
      description: "",
      extraDescriptions: [],
      quantity: 1,
      unitPrice: 0,
      total: 0,
      unit: "عدد",
      discountType: "fixed",
      discountValue: 0,
    });
    expect(b.id).not.toBe(a.id);
    a.extraDescriptions.push("x");
    expect(b.extraDescriptions).toEqual([]);
  });

  it("lays the given fields over the empty line, leaving out undefined ones", () => {
    const line = createEmptyLineItem("کیلوگرم", { description: "برنج", quantity: 2.5, orgId: "item-1", unitPrice: undefined });
    expect(line).toMatchObject({ description: "برنج", quantity: 2.5, orgId: "item-1", unit: "کیلوگرم", unitPrice: 0 });
    expect(createEmptyLineItem("عدد", { id: "fixed-id", unit: "متر" })).toMatchObject({ id: "fixed-id", unit: "متر" });
  });

  it("sums quantities per unit", () => {
    expect(
      quantityByUnit([
        { unit: "عدد", quantity: 2 },
        { unit: "کیلوگرم", quantity: 1.5 },
        { unit: "عدد", quantity: "۳" },
        { unit: "کیلوگرم", quantity: "0.25" },
        { unit: "متر", quantity: "many" },
        { unit: "__proto__", quantity: 4 },
        { quantity: 1 },
      ]),
    ).toEqual({ quantities: { عدد: 5, کیلوگرم: 1.75, متر: 0, ["__proto__"]: 4, "": 1 }, total: 11.75 });
    expect(quantityByUnit([])).toEqual({ quantities: {}, total: 0 });
    expect(quantityByUnit(null)).toEqual({ quantities: {}, total: 0 });
  });
});

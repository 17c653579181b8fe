import { describe, expect, it } from "vitest";
import { calculateDiscount, calculateInvoiceAmounts, calculateLineTotal, calculateSubtotal, calculateTotalQuantity } from "./arithmetic";
import { readAmount, round2 } from "../format/amounts";

describe("round2", () => {
  it.each([
    [2.345, 2.35],
    [2.5, 2.5],
    [0.125, 0.13],
    [-0.125, -0.12], // halves go toward positive infinity
    [1.005, 1], // 1.005 is 1.00499… as a double
    [-0.001, 0],
    [0.1 + 0.7, 0.8],
  ])("round2(%s) = %s", (x, expected) => {
    expect(round2(x)).toBe(expected);
    expect(Object.is(round2(x), -0)).toBe(false);
  });
});

describe("reading numbers", () => {
  it.each([
    [12.5, 12.5],
    ["12.5", 12.5],
    ["12abc", 12],
    ["۱۲", 12],
    ["", 0],
    ["abc", 0],
    [null, 0],
    [undefined, 0],
    [Number.NaN, 0],
    [Infinity, 0],
    [true, 0],
  ])("%j reads %s", (value, expected) => {
    expect(readAmount(value)).toBe(expected);
  });
});

describe("discounts", () => {
  it.each([
    ["percentage above 100 counts as 100", 1000, "percentage", 150, 1000],
    ["percentage rounds", 333.33, "percentage", 10, 33.33],
    ["fixed larger than the amount is cut to it", 100, "fixed", 250, 100],
    ["fixed on a negative amount gives nothing", -50, "fixed", 20, 0],
    ["fixed on zero gives nothing", 0, "fixed", 20, 0],
    ["negative value gives nothing", 100, "fixed", -5, 0],
    ["zero value gives nothing", 100, "percentage", 0, 0],
    ["an unknown kind is fixed", 100, "whatever", 30, 30],
    ["text values read as numbers", "200", "fixed", "50", 50],
  ])("%s", (_name, amount, kind, value, expected) => {
    expect(calculateDiscount(amount, kind, value)).toBe(expected);
  });
});

describe("invoice amounts", () => {
  const line = (quantity: unknown, unitPrice: unknown, discountType = "fixed", discountValue: unknown = 0) => ({
    quantity,
    unitPrice,
    discountType,
    discountValue,
  });

  it("takes the line discounts first, the document discount on what is left, then tax", () => {
    const amounts = calculateInvoiceAmounts({
      items: [line(2, 500, "percentage", 10), line(1, 200, "fixed", 50)],
      discountType: "percentage",
      discountValue: 10,
      taxRate: 9,
    });
    // lines 1000 + 200; line discounts 100 + 50; base 1050; document 10 % of 1050
    expect(amounts).toEqual({
      subtotal: 1200,
      itemDiscounts: 150,
      discountAmount: 105,
      amountAfterDiscount: 945,
      taxAmount: 85.05,
      total: 1030.05,
    });
  });

  it.each([
    ["a fixed document discount is capped at the base left after the line discounts", { discountType: "fixed", discountValue: 5000 }, 0, 0],
    ["a 150 % document discount leaves nothing and no tax", { discountType: "percentage", discountValue: 150 }, 0, 0],
    ["tax 9 on 1,000 after discount", { discountType: "fixed", discountValue: 200 }, 90, 1090],
  ])("%s", (_name, doc, tax, total) => {
    const amounts = calculateInvoiceAmounts({ items: [line(2, 600)], taxRate: 9, ...doc });
    expect(amounts.taxAmount).toBe(tax);
    expect(amounts.total).toBe(total);
    expect(amounts.amountAfterDiscount).toBeGreaterThanOrEqual(0);
  });

  it("caps every line's discount at its own line, so the base never drops below 0", () => {
    const amounts = calculateInvoiceAmounts({ items: [line(1, 100, "percentage", 150), line(1, 100, "fixed", 300)] });
    expect(amounts.itemDiscounts).toBe(200);
    expect(amounts.total).toBe(0);
  });

  it("reads quantities and prices held as text, and rounds each line total", () => {
    expect(calculateLineTotal("3", "2500")).toBe(7500);
    expect(calculateLineTotal("", 2500)).toBe(0);
    expect(calculateLineTotal(0.333, 3)).toBe(1);
    expect(calculateTotalQuantity([{ quantity: 1.5 }, { quantity: "2.25" }])).toBe(3.75);
  });

  it("gives zeros for a missing or non-list line list", () => {
    expect(calculateSubtotal(undefined)).toBe(0);
    expect(calculateTotalQuantity("x")).toBe(0);
    expect(calculateInvoiceAmounts({ items: null as unknown as [], taxRate: 9 })).toEqual({
      subtotal: 0,
      itemDiscounts: 0,
      discountAmount: 0,
      amountAfterDiscount: 0,
      taxAmount: 0,
      total: 0,
    });
  });
});

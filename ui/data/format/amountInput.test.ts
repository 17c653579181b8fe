// The bound on amounts handed in: at most 15 whole digits, in every digit script, either sign.
// Stored figures and computed totals are read without it.
import { describe, expect, it } from "vitest";
import { nonNegativeAmount, optionalAmount, parseAmount, parseFigure, refusedAmountField } from "./amountInput";

const FIFTEEN_NINES = 999_999_999_999_999;
const SIXTEEN_DIGITS = 1_000_000_000_000_000;

describe("the 15-digit bound on amounts", () => {
  it.each<[string, unknown, number | null]>([
    ["15 nines as a number", FIFTEEN_NINES, FIFTEEN_NINES],
    ["15 nines in Latin digits", "999999999999999", FIFTEEN_NINES],
    ["15 nines in Persian digits, grouped", "۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹", FIFTEEN_NINES],
    ["15 nines in Arabic-Indic digits", "٩٩٩٩٩٩٩٩٩٩٩٩٩٩٩", FIFTEEN_NINES],
    ["15 nines with a fraction", "999999999999999.5", 999_999_999_999_999.5],
    ["minus 15 nines", -FIFTEEN_NINES, -FIFTEEN_NINES],
    ["minus 15 nines in Persian digits", "\u200E\u2212۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹", -FIFTEEN_NINES],
    ["16 digits as a number", SIXTEEN_DIGITS, null],
    ["16 digits in Latin digits", "1000000000000000", null],
    ["16 digits in Persian digits", "۱۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰", null],
    ["16 digits in Arabic-Indic digits, grouped", "١٬٠٠٠٬٠٠٠٬٠٠٠٬٠٠٠٬٠٠٠", null],
    ["17 nines in Latin digits, grouped", "99,999,999,999,999,999", null],
    ["minus 16 digits", -SIXTEEN_DIGITS, null],
    ["minus 16 digits in Persian digits", "-۱۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰", null],
  ])("%s", (_, value, expected) => {
    expect(parseAmount(value)).toBe(expected);
    expect(optionalAmount(value)).toBe(expected);
    expect(nonNegativeAmount(value)).toBe(expected !== null && expected >= 0 ? expected : null);
    expect(refusedAmountField({ amount: value }, ["amount"])).toBe(expected !== null && expected >= 0 ? null : "amount");
  });

  it("reads stored figures and totals beyond the bound", () => {
    expect(parseFigure(SIXTEEN_DIGITS)).toBe(SIXTEEN_DIGITS);
    expect(parseFigure("۱۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰")).toBe(SIXTEEN_DIGITS);
    expect(parseFigure("abc")).toBeNull();
  });
});

import { describe, expect, it, vi } from "vitest";
import {
  formatCurrency,
  formatCurrencySymbol,
  formatNumber,
  formatPersianNumber,
  getCurrencies,
  parsePersianNumber,
  toLatinDigits,
  toPersianNumber,
} from "./index";

const LRM_MINUS = "\u200E\u2212";

describe("formatPersianNumber", () => {
  it.each<[number, string]>([
    [0, "۰"],
    [7, "۷"],
    [999, "۹۹۹"],
    [1000, "۱٬۰۰۰"],
    [1234567, "۱٬۲۳۴٬۵۶۷"],
    [1234567.8916, "۱٬۲۳۴٬۵۶۷٫۸۹۲"],
    [2.5, "۲٫۵"],
    [1.1, "۱٫۱"],
    [0.1 + 0.2, "۰٫۳"],
    [100.1, "۱۰۰٫۱"],
    // half away from zero on the digits as written, not on the binary value
    [1.0005, "۱٫۰۰۱"],
    [0.0005, "۰٫۰۰۱"],
    [0.0004, "۰"],
    [999.9995, "۱٬۰۰۰"],
    [9999.99951, "۱۰٬۰۰۰"],
    [-1234.5, `${LRM_MINUS}۱٬۲۳۴٫۵`],
    [-0.0005, `${LRM_MINUS}۰٫۰۰۱`],
    [-999.9995, `${LRM_MINUS}۱٬۰۰۰`],
    // a value that rounds to zero shows no sign
    [-0.0004, "۰"],
    [-0, "۰"],
    // exponent forms of the engine's number text
    [1e21, "۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰"],
    [1.5e-7, "۰"],
    [2.5e-3, "۰٫۰۰۳"],
  ])("%s -> %s", (value, text) => {
    expect(formatPersianNumber(value)).toBe(text);
  });

  it("refuses NaN and infinities", () => {
    for (const bad of [NaN, Infinity, -Infinity]) expect(() => formatPersianNumber(bad)).toThrow(RangeError);
  });

  it("writes only Persian digits and its own separators", () => {
    for (let i = 0; i < 500; i++) {
      const value = (Math.random() - 0.5) * 10 ** (1 + (i % 12));
      expect(formatPersianNumber(value)).toMatch(/^(\u200E\u2212)?[۰-۹]{1,3}(٬[۰-۹]{3})*(٫[۰-۹]{0,2}[۱-۹])?$/);
    }
  });

  it("reads back what it writes", () => {
    for (const value of [0, 5, -5, 1234567.891, -0.001, 98765.4, -1e9]) {
      expect(parsePersianNumber(formatPersianNumber(value))).toBe(value);
    }
  });
});

describe("formatNumber", () => {
  it.each<[number | string | null | undefined, string]>([
    [123.5, "۱۲۳٫۵"],
    [3.833, "۳٫۸۳۳"],
    ["10.5", "۱۰٫۵"],
    ["۱۲۳.۵", "۱۲۳٫۵"],
    ["١٢٣٫٥", "۱۲۳٫۵"],
    [" 2 ", "۲"],
    [1234, "۱٬۲۳۴"],
    ["999999999999999", "۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹"],
    [-300, `${LRM_MINUS}۳۰۰`],
    [20, "۲۰"],
    [0.33333, "۰٫۳۳۳"],
    // text that is not a number keeps its characters, with Persian digits
    ["2 کارتن", "۲ کارتن"],
    ["", ""],
    [null, ""],
    [undefined, ""],
    [Number.NaN, ""],
  ])("%j -> %j", (value, text) => {
    expect(formatNumber(value)).toBe(text);
  });
});

describe("parsePersianNumber", () => {
  it.each<[string | null | undefined, number | null]>([
    ["1234567.8916", 1234567.8916],
    ["۱۲۳۴۵۶۷٫۸۹۱۶", 1234567.8916],
    ["١٢٣٤٥٦٧٫٨٩١٦", 1234567.8916],
    ["۱٬۲۳۴", 1234],
    ["1,234.5", 1234.5],
    [" -12 ", -12],
    ["\u200E\u2212۱۲", -12],
    ["", null],
    ["   ", null],
    ["12a", null],
    ["--1", null],
    ["1.2.3", null],
    [null, null],
    [undefined, null],
  ])("%j -> %s", (text, value) => {
    expect(parsePersianNumber(text)).toBe(value);
  });
});

describe("formatCurrency", () => {
  const amount = "۱٬۲۳۴٬۵۶۷٫۸۹۲";

  it.each<[number | string, string | undefined, boolean | undefined, string]>([
    [1234567.8916, "IRT", true, `${amount} تومان`],
    [1234567.8916, undefined, undefined, `${amount} تومان`],
    [1234567.8916, "IRR", true, `${amount} ریال`],
    [1234567.8916, "USD", true, `${amount} دلار`],
    [1234567.8916, "XYZ", true, `${amount} تومان`],
    [1234567.8916, "USD", false, amount],
    // the amount as text, in every digit script
    ["1234567.8916", "IRT", true, `${amount} تومان`],
    ["۱۲۳۴۵۶۷٫۸۹۱۶", "IRT", true, `${amount} تومان`],
    ["١٢٣٤٥٦٧.٨٩١٦", "IRT", true, `${amount} تومان`],
    [-2500, "EUR", true, `${LRM_MINUS}۲٬۵۰۰ یورو`],
    [0, "IRT", true, "۰ تومان"],
  ])("%j %s %s", (value, code, withSymbol, text) => {
    expect(formatCurrency(value, code, withSymbol)).toBe(text);
  });

  it("gives empty text for a missing or unreadable amount", () => {
    for (const missing of [null, undefined, NaN, Infinity, "", "abc"]) {
      expect(formatCurrency(missing, "IRT")).toBe("");
    }
  });

  it("writes without the engine's locale formatting", () => {
    const refuse = () => {
      throw new Error("locale formatting used");
    };
    const spies = [
      vi.spyOn(Intl, "NumberFormat").mockImplementation(refuse),
      vi.spyOn(Number.prototype, "toLocaleString").mockImplementation(refuse),
    ];
    try {
      expect(formatCurrency(-1234567.8916, "USD")).toBe(`${LRM_MINUS}${amount} دلار`);
    } finally {
      for (const spy of spies) spy.mockRestore();
    }
  });
});

describe("currency list", () => {
  it("holds the twelve currencies in order with their symbols", () => {
    const list = getCurrencies();
    expect(list.map((c) => c.value)).toEqual(["IRT", "IRR", "AED", "CNY", "USD", "USDT", "EUR", "GBP", "TRY", "JPY", "INR", "RUB"]);
    expect(list.map((c) => c.symbol)).toEqual([
      "تومان",
      "ریال",
      "درهم",
      "یوان",
      "دلار",
      "تتر",
      "یورو",
      "پوند",
      "لیر",
      "ین",
      "روپیه",
      "روبل",
    ]);
    expect(list.find((c) => c.value === "EUR")).toEqual({ value: "EUR", label: "یورو", symbol: "یورو", locale: "en-GB", flag: "EU" });
    expect(list.find((c) => c.value === "USDT")?.flag).toBe("US");
  });

  it("hands out copies that cannot change the list", () => {
    const first = getCurrencies();
    first[0]!.symbol = "changed";
    first.pop();
    expect(getCurrencies()).toHaveLength(12);
    expect(getCurrencies()[0]!.symbol).toBe("تومان");
    expect(formatCurrency(1, "IRT")).toBe("۱ تومان");
  });

  it.each<[string | null | undefined, string]>([
    ["IRR", "ریال"],
    ["GBP", "پوند"],
    ["XYZ", "XYZ"],
    [undefined, "تومان"],
    [null, "تومان"],
  ])("symbol of %s is %s", (code, symbol) => {
    expect(formatCurrencySymbol(code)).toBe(symbol);
  });
});

describe("digit helpers", () => {
  it.each<[Parameters<typeof toLatinDigits>[0], string]>([
    ["۰۱۲۳۴۵۶۷۸۹", "0123456789"],
    ["٠١٢٣٤٥٦٧٨٩", "0123456789"],
    ["INV-۰۰۴٢", "INV-0042"],
    [42, "42"],
    [null, ""],
    [undefined, ""],
  ])("toLatinDigits(%j) = %j", (value, text) => {
    expect(toLatinDigits(value)).toBe(text);
  });

  it("toPersianNumber writes Latin digits in Persian and leaves the rest", () => {
    expect(toPersianNumber("INV-00042 / 12.5")).toBe("INV-۰۰۰۴۲ / ۱۲.۵");
    expect(toPersianNumber(1403)).toBe("۱۴۰۳");
    expect(toPersianNumber(0)).toBe("۰");
    expect(toPersianNumber("")).toBe("");
    expect(toPersianNumber(null)).toBeUndefined();
    expect(toPersianNumber(undefined)).toBeUndefined();
  });
});

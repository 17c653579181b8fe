import { describe, expect, it } from "vitest";
import {
  caretAfterRedraw,
  decideKey,
  deleteBeyondSeparator,
  displayNumberText,
  plainNumberText,
  readTypedNumber,
  scaleNumberAtCaret,
  settleNumberText,
  shiftDecimalPoint,
  exceedsWholeDigits,
} from ".";

describe("display form", () => {
  it.each([
    [undefined, ""],
    [null, ""],
    ["", ""],
    [0, "۰"],
    [-0, "۰"],
    [1234, "۱٬۲۳۴"],
    ["1234.", "۱٬۲۳۴٫"],
    ["1234567.125", "۱٬۲۳۴٬۵۶۷٫۱۲۵"],
    ["-1234", "-۱٬۲۳۴"],
    ["-123", "-۱۲۳"],
    ["-", "-"],
    [".5", "٫۵"],
    ["1,234,5", "۱۲٬۳۴۵"],
    ["۱۲۳۴", "۱٬۲۳۴"],
    [1e21, "۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰"],
    [1.5e-7, "۰٫۰۰۰۰۰۰۱۵"],
    [Number.NaN, ""],
    [999999999999999, "۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹"],
  ])("%j shows as %j", (value, shown) => {
    expect(displayNumberText(value)).toBe(shown);
  });
});

describe("reading typed and pasted text", () => {
  it.each([
    ["1234", "1234"],
    ["۱٬۲۳۴٫", "1234."],
    ["-12", "-12"],
    ["3.", "3."],
    [".5", ".5"],
    ["-", "-"],
    ["", ""],
    // pasted in each digit script, with each thousands separator
    ["۱۲٬۵۰۰", "12500"],
    ["١٢٬٥٠٠", "12500"],
    ["12,500", "12500"],
    ["۱۲٫۵", "12.5"],
    ["١٢٫٥", "12.5"],
    // the program's own negative form: left-to-right mark and "−"
    ["\u200E\u2212۱۲", "-12"],
    ["12 تومان", "12"],
    // a digit typed into a field that holds 0 takes its place
    ["۰۲.۷", "2.7"],
    ["۰۰", "0"],
    ["-۰۵", "-5"],
    ["۰.۵", "0.5"],
    ["0", "0"],
  ])("%j reads as %j", (typed, read) => {
    expect(readTypedNumber(typed)).toBe(read);
  });

  it.each(["1-2", "12-", "1.2.3", "--1", "۱٫۲٫۳"])("%j is refused", (typed) => {
    expect(readTypedNumber(typed)).toBeNull();
  });
});

describe("the bound of whole digits", () => {
  it.each([
    ["999999999999999", false],
    ["-999999999999999.125", false],
    ["1000000000000000", true],
    ["99999999999999999", true],
    ["", false],
  ])("%j is beyond it: %s", (read, beyond) => {
    expect(exceedsWholeDigits(read)).toBe(beyond);
  });

  it("also counts the digits that k and m add", () => {
    const scaled = scaleNumberAtCaret("۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹", 15, "million");
    expect(scaled && exceedsWholeDigits(scaled.value)).toBe(true);
  });
});

describe("moving the decimal point in the text", () => {
  it.each([
    ["2.01", 3, "2010"],
    ["1.005", 3, "1005"],
    ["0.1", 6, "100000"],
    ["2.5", 6, "2500000"],
    ["1.2345678", 3, "1234.5678"],
    ["-0.5", 3, "-500"],
    ["-0", 3, "0"],
    ["007.50", 0, "7.5"],
    [".5", 0, "0.5"],
    ["12", -3, "0.012"],
    ["-", 3, null],
    ["abc", 3, null],
  ])("%j by %i places is %j", (text, places, shifted) => {
    expect(shiftDecimalPoint(text, places)).toBe(shifted);
  });

  it("writes numbers out without exponent", () => {
    expect(plainNumberText(1e21)).toBe("1000000000000000000000");
    expect(plainNumberText(-2.5e-7)).toBe("-0.00000025");
    expect(plainNumberText(1.5)).toBe("1.5");
  });
});

describe("the keys k and m", () => {
  // "|" marks the caret before the key, and where it is put afterwards.
  it.each([
    ["۱۵|", "thousand", "۱۵٬۰۰۰|", "15000"],
    ["۲٫۵|", "million", "۲٬۵۰۰٬۰۰۰|", "2500000"],
    ["۲٫۰۱|", "thousand", "۲٬۰۱۰|", "2010"],
    ["۱٫۰۰۵|", "thousand", "۱٬۰۰۵|", "1005"],
    ["۰٫۰۰۰۱|", "thousand", "۰٫۱|", "0.1"],
    ["۱٬۲۳۴٫۵۶۷۸|", "thousand", "۱٬۲۳۴٬۵۶۷٫۸|", "1234567.8"],
    ["-۱٫۵|", "million", "-۱٬۵۰۰٬۰۰۰|", "-1500000"],
    ["۳٫|", "thousand", "۳٬۰۰۰|", "3000"],
    ["۱۲|٫۵", "thousand", "۱۲٬۰۰۰|٫۵", "12000.5"],
    ["۱۲|۳", "thousand", "۱۲۰٬۰۰|۳", "120003"],
  ])("%j with %s gives %j (reports %s)", (before, key, after, value) => {
    const caret = before.indexOf("|");
    const result = scaleNumberAtCaret(before.replace("|", ""), caret, key as "thousand" | "million");
    expect(result).not.toBeNull();
    expect(result!.value).toBe(value);
    expect(result!.text.slice(0, result!.caret) + "|" + result!.text.slice(result!.caret)).toBe(after);
  });

  it.each([
    ["", 0],
    ["-", 1],
    [".", 1],
    ["۱۲", 0],
  ])("without a number before the caret (%j at %i) nothing happens", (text, caret) => {
    expect(scaleNumberAtCaret(text, caret, "thousand")).toBeNull();
  });
});

describe("keys", () => {
  const key = (k: string, extra: Partial<Parameters<typeof decideKey>[0]> = {}) => ({ key: k, ...extra });

  it.each([
    ["1"],
    ["۷"],
    ["٧"],
    ["."],
    ["٫"],
    ["Backspace"],
    ["Delete"],
    ["Tab"],
    ["Escape"],
    ["Enter"],
    ["ArrowLeft"],
    ["ArrowRight"],
    ["Home"],
    ["End"],
  ])("%j is let through", (k) => {
    expect(decideKey(key(k), { caret: 1 })).toBe("allow");
  });

  it.each([["a"], ["z"], ["e"], ["+"], [" "], ["ArrowUp"], ["ب"]])("%j is refused", (k) => {
    expect(decideKey(key(k), { caret: 0 })).toBe("refuse");
  });

  it("lets the clipboard shortcuts through on the letter or, with a Persian layout, on the physical key", () => {
    expect(decideKey(key("v", { ctrlKey: true }), { caret: 0 })).toBe("allow");
    expect(decideKey(key("C", { metaKey: true }), { caret: 0 })).toBe("allow");
    expect(decideKey(key("ر", { ctrlKey: true, code: "KeyV" }), { caret: 0 })).toBe("allow");
    expect(decideKey(key("z", { ctrlKey: true, code: "KeyZ" }), { caret: 0 })).toBe("refuse");
  });

  it("scales on k and m in either case, also on those physical keys", () => {
    expect(decideKey(key("k"), { caret: 2 })).toBe("thousand");
    expect(decideKey(key("K"), { caret: 2 })).toBe("thousand");
    expect(decideKey(key("M"), { caret: 2 })).toBe("million");
    expect(decideKey(key("ن", { code: "KeyK" }), { caret: 2 })).toBe("thousand");
  });

  it.each([
    [undefined, 0, "allow"],
    [-10, 0, "allow"],
    ["-1", 0, "allow"],
    ["", 0, "allow"],
    [0, 0, "refuse"],
    ["0", 0, "refuse"],
    [1, 0, "refuse"],
    [undefined, 2, "refuse"],
    [-10, 1, "refuse"],
  ])("minus with min %j and the caret at %i: %s", (min, caret, decision) => {
    expect(decideKey(key("-"), { caret, min })).toBe(decision);
  });
});

describe("leaving the field", () => {
  it.each([
    ["۰", { min: 1, max: 100 }, "1"],
    ["۲۵۰", { min: 1, max: 100 }, "100"],
    ["", { min: 1, max: 100 }, ""],
    ["۵۰", { min: 1, max: 100 }, "50"],
    ["۱٫۵۰", {}, "1.5"],
    ["۳٫", {}, "3"],
    ["٫۵", {}, "0.5"],
    ["-", {}, ""],
    ["-۰", {}, "0"],
    ["۰۰۷", {}, "7"],
    ["-۵", { min: 0 }, "0"],
    ["۱٬۲۳۴٬۵۶۷٫۸۹۰", { max: "1e7" }, "1234567.89"],
    ["۰٫۱", { min: 0.05, max: 0.2 }, "0.1"],
    ["۱", { min: 0.25 }, "1"],
    ["۰", { min: 0.25 }, "0.25"],
  ])("%j with %j reports %j", (shown, bounds, settled) => {
    expect(settleNumberText(shown, bounds)).toBe(settled);
  });
});

describe("caret after a redraw", () => {
  it("stays among the same digits when separators come and go", () => {
    // typed "1234" with the caret after "12": shown as "۱٬۲۳۴", caret after "۲"
    expect(caretAfterRedraw("1234", 2, "۱٬۲۳۴")).toBe(3);
    // deleting the separator's neighbour: "۱٬۲۳" + caret at end
    expect(caretAfterRedraw("۱٬۲۳", 4, "۱۲۳")).toBe(3);
    expect(caretAfterRedraw("x", 1, "۱")).toBe(0);
  });

  it.each([
    ["۱۲٬۳۴۵", "۱۲۳۴۵", "forward", "۱۲۴۵", 2],
    ["۱۲٬۳۴۵", "۱۲۳۴۵", "backward", "۱۳۴۵", 1],
    ["۱۲٬۳۴۵", "۱۲٬۴۵", "forward", null, 0],
    ["۱٬۲۳۴", "۱۲۳۴", "backward", "۲۳۴", 0],
  ])("deleting only the separator of %j deletes the digit beyond it", (shown, typed, direction, expected, caret) => {
    const result = deleteBeyondSeparator(shown, typed, direction as "forward" | "backward");
    expect(result).toEqual(expected === null ? null : { typed: expected, caret });
  });
});

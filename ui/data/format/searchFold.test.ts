import { describe, expect, it } from "vitest";
import { foldForSearch } from "./searchFold";

describe("search folding", () => {
  it.each([
    ["نرم\u200cافزار", "نرمافزار"], // spelling-allow: the folded form
    ["نرم افزار", "نرمافزار"], // spelling-allow: the folded form
    ["  هزینه\u200cها  ی ", "هزینههای"], // spelling-allow: the folded form
    ["\u200c \u200c", ""],
    ["INV 0012", "INV0012"],
    // Other characters are left as they are: digits, other letters and marks.
    ["علي كريمى ۱۲", "علیکریمی۱۲"],
    ["a\u200db", "a\u200db"],
  ])("folds %j to %j", (text, folded) => {
    expect(foldForSearch(text)).toBe(folded);
  });
});

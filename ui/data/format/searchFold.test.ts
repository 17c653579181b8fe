import { describe, expect, it } from "vitest";
import { foldForSearch } from "./searchFold";

describe("search folding", () => {
  it.each([
    // The folded forms: the parts of a word run together, without joiner or space.
    ["نرم\u200cافزار", "نرم" + "افزار"],
    ["نرم افزار", "نرم" + "افزار"], // spelling-allow: typed with a space
    ["  هزینه\u200cها  ی ", "هزینه" + "های"],
    ["\u200c \u200c", ""],
    ["INV 0012", "INV0012"],
    // Other characters are left as they are: digits, other letters and marks.
    ["علي كريمى ۱۲", "علیکریمی۱۲"],
    ["a\u200db", "a\u200db"],
  ])("folds %j to %j", (text, folded) => {
    expect(foldForSearch(text)).toBe(folded);
  });
});

import { describe, expect, it } from "vitest";
import { foldForSearch, matchesSearch } from "./searchFold";

describe("search folding", () => {
  it.each([
    // The folded forms: the parts of a word run together, without joiner or space.
    ["نرم\u200cافزار", "نرم" + "افزار"],
    ["نرم افزار", "نرم" + "افزار"], // spelling-allow: typed with a space
    ["  هزینه\u200cها  ی ", "هزینه" + "های"],
    ["\u200c \u200c", ""],
    ["INV 0012", "INV0012"],
    // Digits of every script become Latin ones.
    ["علي كريمى ۱۲", "علیکریمی12"],
    ["۰۲۹۹۹", "02999"],
    ["٠٢٩٩٩", "02999"],
    ["INV-۰٠12", "INV-0012"],
    // Other characters are left as they are: other letters and marks.
    ["a\u200db", "a\u200db"],
  ])("folds %j to %j", (text, folded) => {
    expect(foldForSearch(text)).toBe(folded);
  });
});

describe("matching a search held in memory", () => {
  it.each<[string, string, boolean]>([
    ["۰۲۹۹۹", "INV-02999", true],
    ["٠٢٩٩٩", "INV-02999", true],
    ["02999", "فاکتور ۰۲۹۹۹", true],
    ["كيف", "کیف چرمی", true],
    ["inv", "INV-1", true],
    ["نرم افزار", "نرم\u200cافزار", true], // spelling-allow: typed with a space
    ["", "anything", true],
    ["۱۲۳", "124", false],
  ])("%j in %j: %s", (search, text, found) => {
    expect(matchesSearch(search, text)).toBe(found);
  });
});

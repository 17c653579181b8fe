import { describe, expect, it } from "vitest";
import { numberToPersianWords } from "./numberWords";

describe("numberToPersianWords", () => {
  it.each<[number | string | null, string]>([
    [0, "صفر"],
    [1000, "هزار"],
    [1001, "هزار و یک"],
    [2000, "دو هزار"],
    [110, "صد و ده"],
    [1_250_000, "یک میلیون و دویست و پنجاه هزار"],
    [1_000_000, "یک میلیون"],
    [
      999_999_999_999_999,
      "نهصد و نود و نه تریلیون و نهصد و نود و نه میلیارد و نهصد و نود و نه میلیون و نهصد و نود و نه هزار و نهصد و نود و نه",
    ],
    [10 ** 15, ""],
    [-2017, "دو هزار و هفده"],
    [12.6, "سیزده"],
    [0.4, "صفر"],
    ["not a number", "صفر"],
    [null, "صفر"],
  ])("%s", (value, words) => {
    expect(numberToPersianWords(value)).toBe(words);
  });
});

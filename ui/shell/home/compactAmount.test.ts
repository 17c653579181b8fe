import { describe, expect, it } from "vitest";
import { compactAmount, compactNumber } from "./compactAmount";

describe("the compact form of an amount", () => {
  it.each([
    [0, "۰"],
    [999, "۹۹۹"],
    [999.6, "۱ هزار"],
    [1_500, "۱٫۵ هزار"],
    [999_950, "۱ میلیون"],
    [999_949, "۹۹۹٫۹ هزار"],
    [12_340_000, "۱۲٫۳ میلیون"],
    [1_250_000_000, "۱٫۳ میلیارد"],
    [999_960_000, "۱ میلیارد"],
    [3_400_000_000_000, "۳٬۴۰۰ میلیارد"],
  ])("%d reads %s", (amount, expected) => {
    expect(compactNumber(amount)).toBe(expected);
  });

  it("keeps the sign and follows with the currency's symbol", () => {
    expect(compactNumber(-2_500_000)).toBe(`\u200E\u2212۲٫۵ میلیون`);
    expect(compactAmount(1_250_000_000, "IRT")).toMatch(/^۱٫۳ میلیارد \S+$/);
  });
});

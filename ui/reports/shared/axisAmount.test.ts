import { describe, expect, it } from "vitest";
import { axisAmount } from "./axisAmount";

describe("the chart axis amount", () => {
  it.each([
    [0, "۰"],
    [999, "۹۹۹"],
    [1_000, "۱ هـ"],
    [45_600, "۴۶ هـ"],
    [999_000, "۹۹۹ هـ"],
    [1_000_000, "۱ م"],
    [12_400_000, "۱۲ م"],
    [1_250_000_000, "۱٫۳ میلیارد"],
    [-3_000_000, "\u200e−۳ م"],
    [Number.NaN, "۰"],
  ])("writes %d as %s", (value, text) => {
    expect(axisAmount(value)).toBe(text);
  });
});

import { describe, expect, it } from "vitest";
import { toPersianDigits } from "../../data/format";
import { analyticsBounds, monthStartBefore, profitLossBounds, type AnalyticsPreset, type ProfitLossPreset } from "./reportPeriods";

const fa = toPersianDigits;

describe("the report periods", () => {
  it.each<[AnalyticsPreset, string, string, string]>([
    ["last_3_months", "1403/05/20", "1403/02/01", "1403/05/20"],
    ["last_3_months", "1403/01/15", "1402/10/01", "1403/01/15"],
    ["last_3_months", "1403/03/31", "1402/12/01", "1403/03/31"],
    ["this_month", "1403/05/20", "1403/05/01", "1403/05/20"],
    ["current_year", "1403/05/20", "1403/01/01", "1403/12/30"],
    ["last_year", "1403/05/20", "1402/01/01", "1402/12/30"],
  ])("analytics %s on %s runs from %s to %s", (preset, today, start, end) => {
    expect(analyticsBounds(preset, fa(today), "", "")).toEqual({ start: fa(start), end: fa(end) });
  });

  it.each<[ProfitLossPreset, string, string, string]>([
    ["last_1_month", "1403/05/20", "1403/04/01", "1403/05/20"],
    ["last_3_months", "1403/05/20", "1403/02/01", "1403/05/20"],
    ["last_1_year", "1403/05/20", "1402/05/01", "1403/05/20"],
    ["last_1_month", "1403/01/10", "1402/12/01", "1403/01/10"],
  ])("profit and loss %s on %s runs from %s to %s", (preset, today, start, end) => {
    expect(profitLossBounds(preset, fa(today), "", "")).toEqual({ start: fa(start), end: fa(end) });
  });

  it("takes the picked dates for a custom period, unchecked and empty while not picked", () => {
    const today = fa("1403/05/20");
    expect(analyticsBounds("custom", today, fa("1403/04/10"), fa("1403/01/01"))).toEqual({
      start: fa("1403/04/10"),
      end: fa("1403/01/01"),
    });
    expect(analyticsBounds("custom", today, "", fa("1403/01/01"))).toEqual({ start: "", end: fa("1403/01/01") });
    expect(profitLossBounds("custom", today, fa("1403/02/02"), "")).toEqual({ start: fa("1403/02/02"), end: "" });
  });

  it("keeps an unreadable today as it is", () => {
    expect(monthStartBefore("?", 3)).toBe("?");
  });
});

import { describe, expect, it } from "vitest";
import { bonusSuggestion, senovatatSuggestion } from "./suggestions";

const withStart = (startDate: string) => ({ startDate, data: { baseSalary: 2_500_000, childrenAllowance: 500_000 } });

describe("one-off suggestions", () => {
  it.each([
    ["1402/09/10", "1403/05/01", 2_400_000],
    ["1403/03/15", "1403/12/01", 2_000_000],
    ["1403/05/20", "1403/05/01", 200_000],
    ["1403/08/01", "1403/05/01", 0],
    ["1404/01/01", "1403/12/01", 0],
    ["", "1403/12/01", 0],
  ])("bonus for a start on %s in period %s is %i", (start, period, amount) => {
    expect(bonusSuggestion(withStart(start), period)).toBe(amount);
  });

  it.each([
    ["1402/06/10", "1403/05/01", 3_000_000],
    ["1402/07/10", "1403/05/01", 0],
    ["1401/06/10", "1403/05/01", 6_000_000],
    ["1403/06/01", "1403/05/01", 0],
    ["1402/06/10", "", 0],
  ])("severance for a start on %s in period %s is %i", (start, period, amount) => {
    expect(senovatatSuggestion(withStart(start), period)).toBe(amount);
  });
});

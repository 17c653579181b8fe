import { describe, expect, it } from "vitest";
import type { AnalyticsSummary } from "../../data/analytics";
import { toPersianDigits } from "../../data/format";
import { collectionRate, monthNameOf, monthPoints, roundQuantity, statusSlices } from "./analyticsView";

const summary = (totalAmount: number | null, paidAmount: number | null, unpaidAmount: number | null): AnalyticsSummary => ({
  count: 1,
  totalAmount,
  paidAmount,
  unpaidAmount,
  paidCount: 0,
  partialCount: 0,
  unpaidCount: 0,
});

describe("the analytics figures", () => {
  it.each([
    ["no documents", summary(null, null, null), 0],
    ["a total of 0", summary(0, 0, 0), 0],
    ["a third paid", summary(300, 100, 200), 33],
    ["two thirds paid", summary(300, 200, 100), 67],
    ["all paid", summary(500, 500, 0), 100],
  ])("gives %s a collection rate of %d", (_name, s, rate) => {
    expect(collectionRate(s)).toBe(rate);
  });

  it("names the months by their Jalali names and reads missing sums as 0", () => {
    expect(monthNameOf(toPersianDigits("1403/01"))).toBe("فروردین");
    expect(monthNameOf("1403/12")).toBe("اسفند");
    expect(monthNameOf("bad")).toBe("bad");
    expect(monthPoints([{ monthKey: toPersianDigits("1403/05"), totalAmount: 10, paidAmount: null, unpaidAmount: 10, count: 1 }])).toEqual([
      { key: toPersianDigits("1403/05"), name: "مرداد", total: 10, paid: 0, unpaid: 10 },
    ]);
  });

  it.each([
    ["both parts", summary(300, 100, 200), ["paid", "unpaid"]],
    ["only paid", summary(100, 100, 0), ["paid"]],
    ["nothing", summary(0, 0, 0), []],
  ])("draws the ring with %s", (_name, s, names) => {
    expect(statusSlices(s, "paid", "unpaid").map((x) => x.name)).toEqual(names);
  });

  it.each([
    [1.005, 1],
    [2.456, 2.46],
    [3, 3],
  ])("rounds a quantity of %d to %d", (q, r) => {
    expect(roundQuantity(q)).toBe(r);
  });
});

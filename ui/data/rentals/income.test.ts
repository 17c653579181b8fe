import { describe, expect, it } from "vitest";
import { buildRentalIncomeOccurrences } from "./income";
import type { RentalReceiptInput } from "./types";

const items = [{ id: "car", name: "پراید", operatingCost: 900_000, operatingCostUnit: "period" }];
const contracts = [
  { id: "r1", status: "active", unit: "month", interval: 3, rentAmount: 400_000, currency: "IRT", rentalItemId: "car" },
  { id: "r2", status: "cancelled", unit: "month", interval: 1, rentAmount: 400_000, rentalItemId: "car" },
  { id: "r3", status: "ended", unit: "day", interval: 5, rentAmount: 10, currency: "USD", rentalItemId: "gone" },
];
const receipt = (id: string, rentalId: string, dueDate: string, amount: number, paymentDate = ""): RentalReceiptInput => ({
  id,
  rentalId,
  dueDate,
  amount,
  paymentDate,
});
const income = (receipts: RentalReceiptInput[], from?: string, to?: string) =>
  buildRentalIncomeOccurrences(contracts, items, receipts, from, to).map((l) => [l.key, l.dueDate, l.amount]);

describe("buildRentalIncomeOccurrences", () => {
  it("counts a period's profit once, however many receipts pay it", () => {
    const receipts = [receipt("a", "r1", "1403/05/01", 400_000, "1403/05/02"), receipt("b", "r1", "۱۴۰۳-۰۵-۰۱", 400_000, "1403/05/03")];
    expect(income(receipts)).toEqual([["rental:a", "1403/05/02", 100_000]]);
  });

  it("gives a partial receipt its share, in payment-date order", () => {
    const receipts = [
      receipt("late", "r1", "1403/06/01", 400_000, "1403/06/20"),
      receipt("half2", "r1", "1403/05/01", 200_000, "1403/05/15"),
      receipt("half1", "r1", "1403/05/01", 300_000, "1403/05/02"),
    ];
    expect(income(receipts)).toEqual([
      ["rental:half1", "1403/05/02", 75_000],
      ["rental:half2", "1403/05/15", 25_000],
      ["rental:late", "1403/06/20", 100_000],
    ]);
  });

  it("keeps the range inclusive and dates a receipt without payment date by its due date", () => {
    const receipts = [
      receipt("before", "r1", "1403/04/01", 400_000, "1403/04/31"),
      receipt("first", "r1", "1403/05/01", 400_000, "1403/05/01"),
      receipt("due", "r1", "1403/06/01", 400_000),
      receipt("after", "r1", "1403/07/01", 400_000, "1403/07/01"),
    ];
    expect(income(receipts, "1403/05/01", "۱۴۰۳/۰۶/۳۱").map(([key]) => key)).toEqual(["rental:first", "rental:due"]);
  });

  it.each([
    ["a cancelled contract", receipt("x", "r2", "1403/05/01", 400_000, "1403/05/01")],
    ["an unknown contract", receipt("x", "nope", "1403/05/01", 400_000, "1403/05/01")],
    ["an amount of 0", receipt("x", "r1", "1403/05/01", 0, "1403/05/01")],
    ["an unreadable date", receipt("x", "r1", "", 400_000, "soon")],
  ])("skips %s", (_name, r) => {
    expect(income([r])).toEqual([]);
  });

  it("fills currency, category and title from the contract, and counts undated receipts together", () => {
    const lines = buildRentalIncomeOccurrences(contracts, items, [
      receipt("u1", "r3", "", 10, "1403/05/01"),
      receipt("u2", "r3", "", 10, "1403/05/02"),
    ]);
    expect(lines).toEqual([
      { key: "rental:u1", dueDate: "1403/05/01", amount: 10, currency: "USD", category: "اجاره‌دهی", title: "اجاره‌دهی", rental: true },
    ]);
  });
});

import { describe, expect, it } from "vitest";
import { rentalColumnLabels, rentRateLabel } from "./labels";
import {
  addRentalBalances,
  decorateRentals,
  depositRefund,
  isDepositOwing,
  periodNetRent,
  rentalBalance,
  unpaidPeriodShare,
} from "./money";

const monthly = { id: "r1", unit: "month", interval: 3, rentAmount: 400_000, currency: "IRT", rentalItemId: "car" };

describe("periodNetRent", () => {
  it.each([
    ["a daily cost on a monthly contract", { operatingCost: 5000, operatingCostUnit: "day" }, { rentAmount: 500_000 }, 350_000],
    ["a cost for the whole contract", { operatingCost: 900_000, operatingCostUnit: "period" }, {}, 100_000],
    ["a cost with no unit counts for the whole contract", { operatingCost: 900_000 }, {}, 100_000],
    [
      "a monthly cost on a daily contract",
      { operatingCost: 300_000, operatingCostUnit: "month" },
      { unit: "day", rentAmount: 50_000 },
      40_000,
    ],
    ["a cost in the contract's own unit", { operatingCost: 100_000, operatingCostUnit: "month" }, {}, 300_000],
    ["a cost above the rent", { operatingCost: 500_000, operatingCostUnit: "month" }, {}, 0],
    ["a negative cost", { operatingCost: -100, operatingCostUnit: "month" }, {}, 400_000],
  ])("%s", (_name, item, contract, net) => {
    expect(periodNetRent(item, { ...monthly, ...contract })).toBe(net);
  });

  it("is the rent without an item", () => {
    expect(periodNetRent(null, monthly)).toBe(400_000);
    expect(periodNetRent(null, { ...monthly, rentAmount: -5 })).toBe(0);
  });
});

describe("balances", () => {
  it("counts only receipts in the contract's currency", () => {
    const receipts = [
      { rentalId: "r1", amount: 400_000, currency: "IRT" },
      { rentalId: "r1", amount: 100, currency: "USD" },
      { rentalId: "r1", amount: 100_000 },
      { rentalId: "r1", amount: -50_000 },
    ];
    expect(rentalBalance(monthly, receipts)).toEqual({ total: 1_200_000, received: 500_000, remaining: 700_000 });
    expect(unpaidPeriodShare(monthly, receipts, 2)).toBe(350_000);
    expect(unpaidPeriodShare(monthly, receipts, 0)).toBe(0);
  });

  it("never answers a negative remainder, and joins receipts to their contracts", () => {
    const other = { ...monthly, id: "r2", interval: 1 };
    const receipts = [
      { rentalId: "r2", amount: 999_999 },
      { rentalId: "r1", amount: 400_000 },
    ];
    expect(addRentalBalances([monthly, other], receipts).map((c) => [c.id, c.received, c.remaining])).toEqual([
      ["r1", 400_000, 800_000],
      ["r2", 999_999, 0],
    ]);
  });

  it("settles a deposit with a deduction bounded by it", () => {
    expect(depositRefund({ deposit: 1_000_000 }, 300_000)).toEqual({ deposit: 1_000_000, deduction: 300_000, refund: 700_000 });
    expect(depositRefund({ deposit: 1_000_000 }, 5_000_000)).toEqual({ deposit: 1_000_000, deduction: 1_000_000, refund: 0 });
    expect(depositRefund({ deposit: -1 }, -5)).toEqual({ deposit: 0, deduction: 0, refund: 0 });
    expect(isDepositOwing({ deposit: 10 })).toBe(true);
    expect(isDepositOwing({ deposit: 10, data: { depositReturn: { deduction: 0, refund: 10 } } })).toBe(false);
    expect(isDepositOwing({ deposit: 0 })).toBe(false);
  });
});

describe("labels and decoration", () => {
  it.each([
    [[], "روز یا ماه"],
    [[{ unit: "day" }, { unit: "day" }], "روز"],
    [[{ unit: "month" }, { unit: "week" }], "ماه"],
    [[{ unit: "day" }, { unit: "month" }], "روز یا ماه"],
  ])("columns of %o name the unit %s", (contracts, noun) => {
    expect(rentalColumnLabels(contracts)).toEqual({ rate: `نرخ اجاره هر ${noun}`, net: `سود هر ${noun}`, duration: "مدت قرارداد" });
  });

  it("names the rate of a unit and decorates contracts with their item", () => {
    expect(rentRateLabel("day")).toBe("نرخ اجاره هر روز");
    const items = [{ id: "car", name: "پراید", code: "C-1", operatingCost: 600_000 }];
    expect(
      decorateRentals([monthly, { ...monthly, rentalItemId: "gone" }], items).map((c) => [c.itemName, c.itemCode, c.netPerPeriod]),
    ).toEqual([
      ["پراید", "C-1", 200_000],
      ["", "", 400_000],
    ]);
  });
});

import { describe, expect, it } from "vitest";
import { rentalAutoClosePlan, rentalReturnCountdown } from "./closing";
import type { RentalContractInput, RentalReceiptInput } from "./types";

const today = "۱۴۰۳/۰۵/۱۰";
const contract: RentalContractInput = {
  id: "r1",
  status: "active",
  unit: "day",
  interval: 2,
  rentAmount: 100,
  startDate: "1403/05/07",
  endDate: "1403/05/09",
};
const fullyPaid: RentalReceiptInput[] = [
  { rentalId: "r1", dueDate: "1403/05/07", amount: 100 },
  { rentalId: "r1", dueDate: "1403/05/08", amount: 100 },
];

describe("rentalAutoClosePlan", () => {
  it("closes an active contract that ended yesterday, fully received, without deposit", () => {
    expect(rentalAutoClosePlan([contract], fullyPaid, today)).toEqual([{ id: "r1", returnDate: "1403/05/09" }]);
    const settled = { ...contract, deposit: 500, data: { depositReturn: { deduction: 0, refund: 500 } } };
    expect(rentalAutoClosePlan([settled], fullyPaid, today)).toHaveLength(1);
  });

  it.each([
    ["ending today", { endDate: "1403/05/10", interval: 3 }, fullyPaid],
    ["owing its deposit", { deposit: 500 }, fullyPaid],
    ["with an unreceived period", {}, fullyPaid.slice(0, 1)],
    ["with no periods at all", { startDate: "1403/05/09" }, []],
    ["already ended", { status: "ended" }, fullyPaid],
    ["without an end date", { endDate: "" }, fullyPaid],
    ["with every period named but rent still owed", {}, fullyPaid.map((r) => ({ ...r, amount: 50 }))],
    ["paid in another currency", {}, fullyPaid.map((r) => ({ ...r, currency: "USD" }))],
    ["with receipts of another contract", {}, fullyPaid.map((r) => ({ ...r, rentalId: "r2" }))],
  ])("keeps open a contract %s", (_name, change, receipts) => {
    expect(rentalAutoClosePlan([{ ...contract, ...change }], receipts, today)).toEqual([]);
  });

  it("closes nothing when today cannot be read", () => {
    expect(rentalAutoClosePlan([contract], fullyPaid, "")).toEqual([]);
  });
});

describe("rentalReturnCountdown", () => {
  it.each([
    [{}, -1],
    [{ endDate: "1403/05/20" }, 10],
    [{ status: "ended" }, null],
    [{ endDate: "" }, null],
    [{ endDate: "later" }, null],
  ])("%o counts %o days", (change, days) => {
    expect(rentalReturnCountdown({ ...contract, ...change }, today)).toBe(days);
  });
});

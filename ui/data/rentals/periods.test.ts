import { describe, expect, it } from "vitest";
import { rentalTotalRent } from "./money";
import { contractEndDate, rentalPeriods } from "./periods";
import type { RentalContractInput } from "./types";

const today = "1403/07/15";
const dates = (contract: RentalContractInput, received: string[] = []) => rentalPeriods(contract, received, today).map((p) => p.dueDate);

describe("rentalPeriods", () => {
  it("keeps a month-end day lowered once a short month lowered it", () => {
    const contract = { unit: "month", interval: 3, startDate: "1403/06/31" };
    expect(dates(contract)).toEqual(["1403/06/31", "1403/07/30", "1403/08/30"]);
    expect(contractEndDate(contract)).toBe("1403/09/30");
  });

  it.each([
    [{ unit: "month", interval: 2, startDate: "۱۴۰۳/۱۱/۳۰" }, ["1403/11/30", "1403/12/30"], "1404/01/30"],
    [{ unit: "month", interval: 3, startDate: "1404/11/30" }, ["1404/11/30", "1404/12/29", "1405/01/29"], "1405/02/30"],
    [{ unit: "day", interval: 2, startDate: "1403/12/30" }, ["1403/12/30", "1404/01/01"], "1404/01/02"],
  ])("%o steps across the year's end", (contract, periods, end) => {
    expect(dates(contract)).toEqual(periods);
    expect(contractEndDate(contract)).toBe(end);
  });

  it("stops at the end date while the total still follows the period count", () => {
    const contract = { unit: "day", interval: 10, rentAmount: 1000, startDate: "1403/05/01", endDate: "1403/05/05" };
    expect(dates(contract)).toEqual(["1403/05/01", "1403/05/02", "1403/05/03", "1403/05/04"]);
    expect(rentalTotalRent(contract)).toBe(10_000);
  });

  it.each([
    [200, 120],
    ["0", 1],
    [undefined, 1],
    [-4, 1],
    ["2.7", 2],
  ])("interval %o gives %i periods", (interval, count) => {
    expect(dates({ unit: "day", interval, startDate: "1403/01/01" })).toHaveLength(count);
  });

  it("marks received periods, whatever the digits of the receipt, and past ones", () => {
    const periods = rentalPeriods({ unit: "month", interval: 4, startDate: "1403/05/01" }, ["۱۴۰۳-۰۵-۰۱", "bad", ""], today);
    expect(periods).toEqual([
      { dueDate: "1403/05/01", isReceived: true, isPast: true },
      { dueDate: "1403/06/01", isReceived: false, isPast: true },
      { dueDate: "1403/07/01", isReceived: false, isPast: true },
      { dueDate: "1403/08/01", isReceived: false, isPast: false },
    ]);
  });

  it("has no periods without a readable start", () => {
    expect(dates({ interval: 3 })).toEqual([]);
    expect(dates({ interval: 3, startDate: "soon" })).toEqual([]);
    expect(contractEndDate({ interval: 3 })).toBe("");
  });
});

import { describe, expect, it } from "vitest";
import { bracketTax, pickRates } from "./rates";
import { roundWhole } from "./rounding";

describe("pickRates", () => {
  it.each([
    [null, 1403],
    [{ "1403": {} }, null],
    [{ "1402": {} }, 1403],
    [{ "1403": null }, 1403],
  ])("answers null for map %o and year %o", (map, year) => {
    expect(pickRates(map, year)).toBeNull();
  });

  it("reads values, exemptions and brackets into their checked form", () => {
    const rates = pickRates(
      {
        "1403": {
          insuranceEmployeePercent: 7,
          insuranceEmployerPercent: "",
          insuredFloor: null,
          insuredCeiling: "12000000",
          exemptFromInsurance: ["housingAllowance", 5],
          exemptFromTax: "bonus",
          taxBrackets: [
            { upTo: 300, percent: 10 },
            { upTo: null, percent: 30 },
            { upTo: 100, percent: 0 },
            { upTo: 0, percent: 20 },
            { upTo: 500, percent: -1 },
            { upTo: 600, percent: "x" },
          ],
        },
      },
      1403,
    );
    expect(rates).toEqual({
      year: "1403",
      insuranceEmployeePercent: 7,
      insuranceEmployerPercent: null,
      insuredFloor: null,
      insuredCeiling: 12000000,
      exemptFromInsurance: ["housingAllowance", "5"],
      exemptFromTax: [],
      taxBrackets: [
        { upTo: 100, percent: 0 },
        { upTo: 300, percent: 10 },
        { upTo: null, percent: 20 },
      ],
    });
  });
});

describe("bracketTax", () => {
  const brackets = [
    { upTo: 100, percent: 0 },
    { upTo: 300, percent: 10 },
    { upTo: null, percent: 20 },
  ];
  it.each([
    [450, brackets, 50],
    [300, brackets, 20],
    [1000, brackets, 160],
    [0, brackets, 0],
    [-50, brackets, 0],
    [450, brackets.slice(0, 2), 20],
    [450, [], 0],
    [5, [{ upTo: null, percent: 10 }], 1],
    [15, [{ upTo: null, percent: 10 }], 2],
  ])("income %i pays %#", (income, list, tax) => {
    expect(bracketTax(income, list)).toBe(tax);
  });
});

describe("roundWhole", () => {
  it.each([
    [2.5, 3],
    [-2.5, -2],
    [2.4999, 2],
    [0.29 * 50, 15],
    [0.29 * 1450, 421],
    [-0.4, 0],
    [Number.NaN, 0],
  ])("%f → %i", (value, expected) => {
    expect(Object.is(roundWhole(value), expected)).toBe(true);
  });
});

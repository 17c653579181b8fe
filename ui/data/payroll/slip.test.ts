import { describe, expect, it } from "vitest";
import { computeOneOffSlip, computePayrollSlip, contractEarnings, oneOffLineTitle, slipDataPayload } from "./slip";
import type { PayrollPersonInput, PayrollRateValues, PayrollSlip, SlipResult } from "./types";

const rates: PayrollRateValues = {
  insuranceEmployeePercent: 7,
  insuranceEmployerPercent: 23,
  insuredFloor: null,
  insuredCeiling: null,
  exemptFromInsurance: [],
  exemptFromTax: [],
  taxBrackets: [
    { upTo: 10_000_000, percent: 0 },
    { upTo: null, percent: 10 },
  ],
};
const person: PayrollPersonInput = {
  startDate: "1400/01/01",
  data: {
    baseSalary: 10_000_000,
    housingAllowance: "1000000",
    groceryAllowance: 0,
    childrenAllowance: null,
    benefits: [
      { title: "  ایاب و ذهاب ", amount: 500_000 },
      { title: "", amount: 200_000 },
      { title: "صفر", amount: 0 },
    ],
  },
};
const slip = (result: SlipResult): PayrollSlip => {
  if ("error" in result) throw new Error(result.error);
  return result;
};
const monthly = (r: Partial<PayrollRateValues> = {}, monthInput = {}, who: PayrollPersonInput = person) =>
  slip(computePayrollSlip({ person: who, rates: { ...rates, ...r }, monthInput }));

describe("contract earnings", () => {
  it("lists the fixed earnings, then the fixed benefits, those above 0", () => {
    expect(contractEarnings(person)).toEqual([
      { key: "baseSalary", title: "حق پایه", amount: 10_000_000 },
      { key: "housingAllowance", title: "حق مسکن", amount: 1_000_000 },
      { key: null, title: "ایاب و ذهاب", amount: 500_000 },
      { key: null, title: "مزایا", amount: 200_000 },
    ]);
    expect(contractEarnings({})).toEqual([]);
  });
});

describe("computePayrollSlip", () => {
  it("computes a plain month", () => {
    expect(monthly()).toMatchObject({
      kind: "monthly",
      gross: 11_700_000,
      benefitsTotal: 11_700_000,
      insuredBase: 11_700_000,
      clampedTo: null,
      insuranceEmployee: 819_000,
      insuranceEmployer: 2_691_000,
      taxableBase: 10_881_000,
      tax: 88_100,
      deductionsTotal: 0,
      net: 10_792_900,
      overflow: false,
      overtime: null,
    });
  });

  it("matches exemptions by key or by title", () => {
    const s = monthly(
      { exemptFromInsurance: ["housingAllowance", "ایاب و ذهاب"], exemptFromTax: ["پاداش فروش"] },
      { earnings: [{ title: "پاداش فروش", amount: 300_000 }] },
    );
    expect(s.gross).toBe(12_000_000);
    expect(s.insuredBase).toBe(12_000_000 - 1_000_000 - 500_000);
    expect(s.insuranceEmployee).toBe(735_000);
    expect(s.taxableBase).toBe(12_000_000 - 735_000 - 300_000);
  });

  it.each([
    ["no floor or ceiling leaves the base unbounded", {}, 11_700_000, null],
    ["a base below the floor is raised", { insuredFloor: 15_000_000 }, 15_000_000, "floor"],
    ["a base above the ceiling is lowered", { insuredCeiling: 8_000_000 }, 8_000_000, "ceiling"],
    ["a floor above the ceiling ends at the ceiling", { insuredFloor: 15_000_000, insuredCeiling: 12_000_000 }, 12_000_000, "ceiling"],
  ])("%s", (_name, bounds, base, clampedTo) => {
    expect(monthly(bounds)).toMatchObject({ insuredBase: base, clampedTo });
  });

  it("keeps a gross of 0 out of the floor", () => {
    const s = monthly({ insuredFloor: 15_000_000 }, { replaceContract: true });
    expect(s).toMatchObject({ gross: 0, insuredBase: 0, clampedTo: null, insuranceEmployee: 0, net: 0 });
  });

  it("adds overtime rounded half up, and drops earning lines not above 0", () => {
    const s = monthly(
      {},
      { replaceContract: true, overtime: { hours: 0.29, unitPrice: 1450 }, earnings: [{ title: "کسر", amount: -500 }] },
    );
    expect(s.overtime).toEqual({ hours: 0.29, unitPrice: 1450, amount: 421 });
    expect(s.earnings).toEqual([{ key: "overtime", title: "ساعات اضافه‌کاری", amount: 421 }]);
    expect(s.gross).toBe(421);
  });

  it("reads deductions by their absolute amounts and flags a negative net", () => {
    const s = monthly(
      {},
      {
        deductions: [{ title: "", amount: -1_000_000, refItemId: "adv1" }, { amount: 0 }],
        absence: [{ amount: 2_000_000 }],
        loans: [{ title: "وام مسکن", amount: 9_000_000, refItemId: "loan1" }],
      },
    );
    expect(s.deductions).toEqual([
      { key: null, title: "کسورات", amount: 1_000_000, refItemId: "adv1" },
      { key: "absence", title: "غیبت یا کم‌کاری", amount: 2_000_000, refItemId: null },
      { key: "loan", title: "وام مسکن", amount: 9_000_000, refItemId: "loan1" },
    ]);
    expect(s.deductionsTotal).toBe(12_000_000);
    expect(s.net).toBe(10_792_900 - 12_000_000);
    expect(s.overflow).toBe(true);
  });

  it("answers no-rates without the year's rates", () => {
    expect(computePayrollSlip({ person, rates: null })).toEqual({ error: "no-rates" });
  });
});

describe("computeOneOffSlip", () => {
  it("leaves a bonus out of insurance and tax when asked", () => {
    const s = slip(computeOneOffSlip({ person, rates, kind: "bonus", amount: 20_000_000, insurance: false, tax: false }));
    expect(s).toMatchObject({ kind: "bonus", gross: 20_000_000, insuranceEmployee: 0, tax: 0, net: 20_000_000 });
    expect(s.earnings).toEqual([{ key: "bonus", title: "عیدی و پاداش", amount: 20_000_000 }]);
    expect(s.appliedRates.exemptFromTax).toEqual(["bonus"]);
    expect(rates.exemptFromTax).toEqual([]);
  });

  it("insures a small one-off amount at the floor", () => {
    const s = slip(computeOneOffSlip({ person, rates: { ...rates, insuredFloor: 5_000_000 }, kind: "senovatat", amount: 1_000_000 }));
    expect(s).toMatchObject({ gross: 1_000_000, insuredBase: 5_000_000, clampedTo: "floor", insuranceEmployee: 350_000 });
    expect(s.net).toBe(650_000);
  });

  it.each([
    [{ kind: "monthly", rates }, "no-kind"],
    [{ kind: "advance", rates: null }, "no-kind"],
    [{ kind: "bonus", rates: null }, "no-rates"],
  ])("refuses %o", (request, error) => {
    expect(computeOneOffSlip({ person, amount: 100, ...request })).toEqual({ error });
  });

  it.each([
    ["bonus", "عیدی و پاداش"],
    ["senovatat", "سنوات پایان خدمت"],
    ["advance", "مساعده"],
    ["toString", "فیش"],
    [null, "فیش"],
  ])("the line title of %s is %s", (kind, title) => {
    expect(oneOffLineTitle(kind)).toBe(title);
  });
});

describe("slipDataPayload", () => {
  it("keeps what a saved slip needs and the caller's fields", () => {
    const s = monthly();
    expect(slipDataPayload(s, { titleSnapshot: "علی" })).toEqual({
      earnings: s.earnings,
      deductions: [],
      overtime: null,
      insuredBase: s.insuredBase,
      clampedTo: null,
      taxableBase: s.taxableBase,
      appliedRates: s.appliedRates,
      titleSnapshot: "علی",
    });
    expect(slipDataPayload({ error: "no-rates" })).toBeNull();
    expect(slipDataPayload(null)).toBeNull();
  });
});

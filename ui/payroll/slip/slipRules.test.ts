import { describe, expect, it } from "vitest";
import type { PayrollRateValues } from "../../data/payroll";
import { DEFAULT_PAYROLL_SLIP_OPTIONS, getSlipPaper, SLIP_CHECK_FIELDS, withSlipDefaults, YEAR_CHECK_FIELDS } from "./slipOptions";
import { paddedPair, payableAmount, type PrintableSlip, ratesNote, sheetSlipTitle, slipLines, slipStatusText } from "./slipRules";

const rates: PayrollRateValues = {
  insuranceEmployeePercent: 7,
  insuranceEmployerPercent: 23,
  insuredFloor: null,
  insuredCeiling: null,
  exemptFromInsurance: [],
  exemptFromTax: [],
  taxBrackets: [
    { upTo: 10000, percent: 0 },
    { upTo: null, percent: 10 },
  ],
};

// Three earnings, one deduction, insurance and tax: gross 13,000, net 11,681.
const slip: PrintableSlip = {
  gross: 13000,
  insuranceEmployee: 910,
  tax: 209,
  data: {
    earnings: [
      { key: "baseSalary", title: "حق پایه", amount: 10000 },
      { key: "manual", title: "مزایای موردی", amount: 2000 },
      { key: "overtime", title: "ساعات اضافه‌کاری", amount: 1000 },
      { key: null, title: "صفر", amount: 0 },
    ],
    deductions: [{ key: "manual", title: "کسورات موردی", amount: 200, refItemId: null }],
    appliedRates: rates,
    insuredBase: 13000,
    overtime: { hours: 10, unitPrice: 100, amount: 1000 },
  },
};

describe("a printed slip", () => {
  it("prints three rows in each table, and the amount payable equal to the stored net", () => {
    const lines = slipLines(slip);
    expect(lines.earnings.map((l) => l.title)).toEqual(["حق پایه", "مزایای موردی", "ساعات اضافه‌کاری"]);
    expect(lines.deductions).toEqual([
      { title: "کسورات موردی", amount: 200 },
      { title: "سهم بیمه کارمند", amount: 910 },
      { title: "مالیات", amount: 209 },
    ]);
    expect(payableAmount(slip, lines)).toBe(13000 - 910 - 209 - 200);
    expect(lines).toMatchObject({ rates, insuredBase: 13000, overtime: { hours: 10 } });
  });

  it("pads the shorter table with blank rows", () => {
    const cases: { a: number; b: number; rows: number }[] = [
      { a: 3, b: 1, rows: 3 },
      { a: 0, b: 2, rows: 2 },
      { a: 0, b: 0, rows: 0 },
    ];
    const line = { title: "x", amount: 1 };
    for (const c of cases) {
      const { left, right } = paddedPair(Array(c.a).fill(line), Array(c.b).fill(line));
      expect({ ...c, left: left.length, right: right.length, blanks: right.filter((r) => r === null).length }).toEqual({
        ...c,
        left: c.rows,
        right: c.rows,
        blanks: c.rows - c.b,
      });
    }
  });

  it("writes the rates line of the slip's own rates", () => {
    const cases: { name: string; rates: PayrollRateValues | null; base: number | null; note: string }[] = [
      { name: "none", rates: null, base: 1, note: "" },
      {
        name: "no floor, no ceiling",
        rates,
        base: 13000,
        note: "بیمه کارمند ۷٪ • بیمه کارفرما ۲۳٪ • حقوق بیمه‌شده ۱۳٬۰۰۰ تومان • ۲ پله مالیاتی",
      },
      {
        name: "a floor only, no brackets",
        rates: { ...rates, insuredFloor: 5000, insuranceEmployerPercent: null, taxBrackets: [] },
        base: null,
        note: "بیمه کارمند ۷٪ • بیمه کارفرما — • کف و سقف بیمه ۵٬۰۰۰ تومان تا —",
      },
    ];
    for (const c of cases) {
      expect({ name: c.name, note: ratesNote(c.rates, { insuredBase: c.base, unit: "تومان" }) }).toEqual({ name: c.name, note: c.note });
    }
  });

  it("names kinds and states", () => {
    expect(["monthly", "bonus", "senovatat", "advance", "x", null].map(sheetSlipTitle)).toEqual([
      "فیش حقوقی",
      "فیش عیدی",
      "فیش سنوات",
      "رسید مساعده",
      "فیش حقوقی",
      "فیش حقوقی",
    ]);
    expect(["draft", "saved", "paid", "x"].map(slipStatusText)).toEqual(["پیش‌نویس", "ذخیره شده", "پرداخت شده", "پیش‌نویس"]);
  });
});

describe("the slip's layout options", () => {
  it("lays saved options over the defaults section by section", () => {
    const copy = withSlipDefaults(null);
    expect(copy).toEqual(DEFAULT_PAYROLL_SLIP_OPTIONS);
    copy.header.showName = false;
    expect(DEFAULT_PAYROLL_SLIP_OPTIONS.header.showName).toBe(true);
    const merged = withSlipDefaults({
      fontSize: 11,
      footer: { showEmail: true, social: { whatsapp: true } },
      blocks: { showDateNumber: false },
    });
    expect(merged).toMatchObject({ fontSize: 11, paperMode: "A5P", blocks: { showDateNumber: false } });
    expect(merged.footer).toMatchObject({ showEmail: true, showAddress: true, social: { whatsapp: true } });
  });

  it("knows its papers and switches", () => {
    expect([getSlipPaper("A5L").pageSizeCss, getSlipPaper("A4").key, getSlipPaper(null).orientation]).toEqual([
      "A5 landscape",
      "A5P",
      "portrait",
    ]);
    expect(SLIP_CHECK_FIELDS.map((f) => f.key)).toEqual([
      "showLogo",
      "showBorder",
      "showRates",
      "showWords",
      "showSignature",
      "showWatermark",
      "showVornaFooter",
    ]);
    expect(YEAR_CHECK_FIELDS.map((f) => f.label)).toEqual([
      "لوگوی شرکت در هدر",
      "کادر دور برگه",
      "ستون «مساعده این ماه»",
      "سطر جمع‌ها و میانگین سال",
      "واترمارک لوگو",
      "سطر «ساخته‌شده با ورنا فاکتور»",
    ]);
  });
});

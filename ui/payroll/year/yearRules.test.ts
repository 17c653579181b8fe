import { describe, expect, it } from "vitest";
import { buildYearSummary, type PayrollItemSummaryInput } from "../../data/payroll";
import { yearExportFileName } from "./useYearExport";
import {
  showsAdvanceColumn,
  YEAR_EXPORT_COLUMNS,
  yearExportPrefix,
  yearExportRows,
  yearSheetRows,
  yearSheetSuffix,
  yearTotalsLine,
} from "./yearRules";

const slip = (period: string, kind: string, status: string, gross: number, extra: Partial<PayrollItemSummaryInput> = {}) => ({
  id: `${kind}-${period}`,
  period,
  kind,
  status,
  currency: "IRT",
  gross,
  insuranceEmployee: Math.round(gross * 0.07),
  tax: 0,
  net: gross - Math.round(gross * 0.07),
  ...extra,
});

const monthsOnly = [slip("1403/01/01", "monthly", "paid", 10_000), slip("1403/02/01", "monthly", "saved", 20_000)];
const withAdvanceAndOneOffs = [
  ...monthsOnly,
  slip("1403/02/01", "advance", "paid", 3_000),
  slip("1403/12/01", "bonus", "paid", 5_000),
  slip("1403/12/01", "senovatat", "saved", 7_000),
  slip("1403/03/01", "monthly", "draft", 99_000),
];

describe("the year sheet", () => {
  it.each([
    { name: "no advance in the year, switch on", items: monthsOnly, on: true, shown: false },
    { name: "advances, switch on", items: withAdvanceAndOneOffs, on: true, shown: true },
    { name: "advances, switch off", items: withAdvanceAndOneOffs, on: false, shown: false },
  ])("advance column: $name", ({ items, on, shown }) => {
    const summary = buildYearSummary(items, { year: 1403, currency: "IRT" })!;
    expect(showsAdvanceColumn(summary, on)).toBe(shown);
    expect(yearTotalsLine(summary, shown).includes("مساعده‌های پرداختی")).toBe(shown);
  });

  it("prints twelve months, their total, the one-offs, their total and the year", () => {
    const summary = buildYearSummary(withAdvanceAndOneOffs, { year: 1403, currency: "IRT" })!;
    const rows = yearSheetRows(summary);
    expect(rows.map((r) => r.kind)).toEqual([...Array(12).fill("month"), "monthTotal", "oneOff", "oneOff", "oneOffTotal", "yearTotal"]);
    const [farvardin, ordibehesht, khordad] = rows;
    expect(farvardin).toMatchObject({ label: "فروردین", status: "پرداخت", advance: null, sums: { gross: 10_000 } });
    expect(ordibehesht).toMatchObject({ status: "ذخیره", advance: 3_000, sums: { gross: 20_000 } });
    // A draft is no slip of the year: the month prints the dash everywhere.
    expect(khordad).toMatchObject({ sums: null, advance: null, status: null });
    expect(rows[12]).toMatchObject({ label: "جمع دوازده ماه", advance: 3_000, status: null, sums: { gross: 30_000 } });
    expect(rows[13]).toMatchObject({ label: "عیدی — اسفند ۱۴۰۳", status: "پرداخت", advance: null });
    expect(rows[15]).toMatchObject({ label: "جمع عیدی و سنوات", sums: { gross: 12_000 } });
    expect(rows[16]).toMatchObject({ label: "جمع سال", advance: null, status: null, sums: { gross: 42_000 } });
    expect(yearTotalsLine(summary, true)).toBe("۲ ماه فیش از ۱۲ • میانگین ناخالص هر ماه ۱۵٬۰۰۰ • مساعده‌های پرداختی ۳٬۰۰۰");
  });

  it("leaves out the one-off total when the year has no one-off slip", () => {
    const rows = yearSheetRows(buildYearSummary(monthsOnly, { year: 1403, currency: "IRT" })!);
    expect(rows.map((r) => r.kind).slice(12)).toEqual(["monthTotal", "yearTotal"]);
  });
});

describe("the year export", () => {
  it("exports the twelve months then the one-off slips, in the sheet's columns", () => {
    const summary = buildYearSummary(withAdvanceAndOneOffs, { year: 1403, currency: "IRT" })!;
    const rows = yearExportRows(summary);
    expect(rows).toHaveLength(14);
    expect(rows[0]).toEqual({
      label: "فروردین ۱۴۰۳",
      gross: 10_000,
      insuranceEmployee: 700,
      tax: 0,
      net: 9_300,
      advance: 0,
      status: "پرداخت شده",
    });
    expect(rows[1]).toMatchObject({ advance: 3_000, status: "ذخیره شده" });
    expect(rows[2]).toMatchObject({ gross: null, status: "" });
    expect(rows[13]).toMatchObject({ label: "سنوات — اسفند ۱۴۰۳", advance: null, status: "ذخیره شده" });
    expect(YEAR_EXPORT_COLUMNS.map((c) => [c.header, c.width])).toEqual([
      ["دوره", 24],
      ["ناخالص", 16],
      ["بیمه سهم کارمند", 18],
      ["مالیات", 14],
      ["قابل پرداخت", 16],
      ["مساعده این ماه", 16],
      ["وضعیت", 14],
    ]);
  });

  it.each([
    { name: "علی رضایی", prefix: "سالانه-علی رضایی", file: "سالانه-علی رضایی-year.xlsx" },
    { name: "  ", prefix: "سالانه-پرسنل", file: "سالانه-پرسنل-year.xlsx" },
    { name: null, prefix: "سالانه-پرسنل", file: "سالانه-پرسنل-year.xlsx" },
    { name: "کارگاه ۱/۲: انبار", prefix: "سالانه-کارگاه ۱_۲_ انبار", file: "سالانه-کارگاه ۱_۲_ انبار-year.xlsx" },
    { name: "..\\x", prefix: "سالانه-.._x", file: "سالانه-.._x-year.xlsx" },
  ])("names the file of $name without path characters", ({ name, prefix, file }) => {
    expect(yearExportPrefix(name)).toBe(prefix);
    expect(yearExportFileName(name, "xlsx")).toBe(file);
    expect(yearExportFileName(name, "csv")).toBe(file.replace(/xlsx$/, "csv"));
  });

  it.each([
    { paper: "A5P", year: 1403, suffix: "A5P-1403" },
    { paper: "A5L", year: 1402, suffix: "A5L-1402" },
    { paper: "A5P", year: null, suffix: "empty" },
  ])("names the sheet's PDF $suffix", ({ paper, year, suffix }) => {
    expect(yearSheetSuffix(paper, year)).toBe(suffix);
  });
});

// What the year sheet and its export read of a person's year summary: whether the advance
// column shows, the printed rows, the line of year figures and the exported rows. The figures
// are the stored slips' sums, never today's rates.
import { cleanFileName } from "../../data/files";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import type { PayrollAmountSums, YearSummary } from "../../data/payroll";
import type { ExportColumn } from "../../documents/tableExport";

/** The advance column shows only when switched on and the year paid any advance. */
export const showsAdvanceColumn = (summary: YearSummary, switchedOn: boolean): boolean => switchedOn && summary.totals.advance > 0;

export type YearRowKind = "month" | "monthTotal" | "oneOff" | "oneOffTotal" | "yearTotal";

/** One printed row; null sums print the dash in every cell (a month without a slip). */
export interface YearSheetRow {
  kind: YearRowKind;
  label: string;
  sums: PayrollAmountSums | null;
  /** The advance amount, or null for the dash. */
  advance: number | null;
  /** "پرداخت", "ذخیره" or null for the dash. */
  status: string | null;
}

export function yearSheetRows(summary: YearSummary): YearSheetRow[] {
  // A month with an advance but no slip still shows its advance, so the column adds up to its total.
  const rows: YearSheetRow[] = summary.months.map((m) => ({
    kind: "month",
    label: m.label,
    sums: m.hasSlip ? m : null,
    advance: m.advance > 0 ? m.advance : null,
    status: m.hasSlip ? (m.isPaid ? "پرداخت" : "ذخیره") : null,
  }));
  rows.push({ kind: "monthTotal", label: "جمع دوازده ماه", sums: summary.totals.months, advance: summary.totals.advance, status: null });
  for (const o of summary.oneOffs)
    rows.push({ kind: "oneOff", label: o.label, sums: o, advance: null, status: o.isPaid ? "پرداخت" : "ذخیره" });
  if (summary.oneOffs.length > 0)
    rows.push({ kind: "oneOffTotal", label: "جمع عیدی و سنوات", sums: summary.totals.oneOff, advance: null, status: null });
  rows.push({ kind: "yearTotal", label: "جمع سال", sums: summary.totals.year, advance: null, status: null });
  return rows;
}

const money = (n: number) => formatCurrency(n, "IRT", false);

/** "<n> ماه فیش از ۱۲ • میانگین ناخالص هر ماه <avg>[ • مساعده‌های پرداختی <total>]". */
export function yearTotalsLine(summary: YearSummary, withAdvance: boolean): string {
  const parts = [
    `${toPersianDigits(String(summary.totals.workedMonths))} ماه فیش از ۱۲`,
    `میانگین ناخالص هر ماه ${money(summary.totals.averageGross)}`,
  ];
  if (withAdvance) parts.push(`مساعده‌های پرداختی ${money(summary.totals.advance)}`);
  return parts.join(" • ");
}

/** One exported row of the year: a month or a one-off slip. */
export interface YearExportRow {
  label: string;
  gross: number | null;
  insuranceEmployee: number | null;
  tax: number | null;
  net: number | null;
  advance: number | null;
  status: string;
}

export function yearExportRows(summary: YearSummary): YearExportRow[] {
  const statusOf = (has: boolean, paid: boolean) => (has ? (paid ? "پرداخت شده" : "ذخیره شده") : "");
  return [
    ...summary.months.map((m) => ({
      label: `${m.label} ${toPersianDigits(String(summary.year))}`,
      gross: m.hasSlip ? m.gross : null,
      insuranceEmployee: m.hasSlip ? m.insuranceEmployee : null,
      tax: m.hasSlip ? m.tax : null,
      net: m.hasSlip ? m.net : null,
      advance: m.advance,
      status: statusOf(m.hasSlip, m.isPaid),
    })),
    ...summary.oneOffs.map((o) => ({
      label: o.label,
      gross: o.gross,
      insuranceEmployee: o.insuranceEmployee,
      tax: o.tax,
      net: o.net,
      advance: null,
      status: statusOf(true, o.isPaid),
    })),
  ];
}

export const YEAR_EXPORT_COLUMNS: readonly ExportColumn<YearExportRow>[] = Object.freeze([
  { header: "دوره", value: (r: YearExportRow) => r.label, width: 24 },
  { header: "ناخالص", value: (r: YearExportRow) => r.gross, width: 16, type: "number" },
  { header: "بیمه سهم کارمند", value: (r: YearExportRow) => r.insuranceEmployee, width: 18, type: "number" },
  { header: "مالیات", value: (r: YearExportRow) => r.tax, width: 14, type: "number" },
  { header: "قابل پرداخت", value: (r: YearExportRow) => r.net, width: 16, type: "number" },
  { header: "مساعده این ماه", value: (r: YearExportRow) => r.advance, width: 16, type: "number" },
  { header: "وضعیت", value: (r: YearExportRow) => r.status, width: 14 },
] satisfies ExportColumn<YearExportRow>[]);

/** "سالانه-<name>" ("پرسنل" when unnamed), cleaned so a "/" in a name never makes a folder. */
export function yearExportPrefix(name: string | null | undefined): string {
  const trimmed = (name ?? "").trim();
  return cleanFileName(`سالانه-${trimmed || "پرسنل"}`);
}

/** The PDF and PNG suffix: "<paper key>-<year>", "empty" without a summary. */
export const yearSheetSuffix = (paperKey: string, year: number | null | undefined): string =>
  typeof year === "number" ? `${paperKey}-${year}` : "empty";

// A person's payroll year: twelve months of monthly slips and advances, and the one-off slips.
import { JALALI_MONTH_NAMES } from "../expenses/dateToolkit";
import { toAmount } from "../expenses/amounts";
import { PAYROLL_KIND_LABELS } from "./constants";
import { periodLabel, periodYear, toPeriod } from "./periods";
import { roundWhole } from "./rounding";
import type { OneOffKind, PayrollAmountSums, PayrollItemSummaryInput, YearSummary, YearSummaryMonth, YearSummaryOneOff } from "./types";

const zero = (): PayrollAmountSums => ({ gross: 0, insuranceEmployee: 0, tax: 0, net: 0 });

function addTo(sums: PayrollAmountSums, item: PayrollItemSummaryInput | PayrollAmountSums): PayrollAmountSums {
  sums.gross += toAmount(item.gross);
  sums.insuranceEmployee += toAmount(item.insuranceEmployee);
  sums.tax += toAmount(item.tax);
  sums.net += toAmount(item.net);
  return sums;
}

/** The distinct years of the items' periods, newest first. */
export function payrollYearsOf(items: readonly (PayrollItemSummaryInput | null | undefined)[]): number[] {
  const years = new Set<number>();
  for (const item of items) {
    const year = periodYear(item?.period);
    if (year !== null) years.add(year);
  }
  return [...years].sort((a, b) => b - a);
}

/** The year's summary of saved and paid items (drafts left out); null when the year is not a number. */
export function buildYearSummary(
  items: readonly (PayrollItemSummaryInput | null | undefined)[],
  { year, currency }: { year: number | string | null | undefined; currency?: string | null },
): YearSummary | null {
  const y = typeof year === "string" && year.trim() !== "" ? Number(year) : year;
  if (typeof y !== "number" || !Number.isFinite(y)) return null;

  const taken = items.filter(
    (item): item is PayrollItemSummaryInput =>
      Boolean(item) && item?.status !== "draft" && periodYear(item?.period) === y && (!currency || (item?.currency || "IRT") === currency),
  );
  const periodOfItem = (item: PayrollItemSummaryInput): string => toPeriod(item.period);

  const months: YearSummaryMonth[] = JALALI_MONTH_NAMES.map((label, i) => {
    const period = `${y}/${String(i + 1).padStart(2, "0")}/01`;
    const ofMonth = taken.filter((item) => periodOfItem(item) === period);
    const monthly = ofMonth.filter((item) => item.kind === "monthly");
    const advance = ofMonth.filter((item) => item.kind === "advance").reduce((total, item) => total + toAmount(item.gross), 0);
    return {
      period,
      label,
      ...monthly.reduce(addTo, zero()),
      advance,
      hasSlip: monthly.length > 0,
      isPaid: monthly.length > 0 && monthly.every((item) => item.status === "paid"),
    };
  });

  const oneOffs: YearSummaryOneOff[] = taken
    .filter((item) => item.kind === "bonus" || item.kind === "senovatat")
    .map((item) => {
      const kind = item.kind as OneOffKind;
      const period = periodOfItem(item);
      return {
        id: String(item.id ?? ""),
        kind,
        period,
        label: `${PAYROLL_KIND_LABELS[kind]} — ${periodLabel(period)}`,
        gross: toAmount(item.gross),
        insuranceEmployee: toAmount(item.insuranceEmployee),
        tax: toAmount(item.tax),
        net: toAmount(item.net),
        isPaid: item.status === "paid",
      };
    })
    .sort((a, b) => (a.period < b.period ? -1 : a.period > b.period ? 1 : 0));

  const monthTotals = months.reduce(addTo, zero());
  const oneOffTotals = oneOffs.reduce(addTo, zero());
  const workedMonths = months.filter((m) => m.hasSlip).length;
  return {
    year: y,
    currency: currency || "IRT",
    months,
    oneOffs,
    totals: {
      months: monthTotals,
      oneOff: oneOffTotals,
      year: addTo(addTo(zero(), monthTotals), oneOffTotals),
      advance: months.reduce((total, m) => total + m.advance, 0),
      workedMonths,
      averageGross: workedMonths > 0 ? roundWhole(monthTotals.gross / workedMonths) : 0,
    },
  };
}

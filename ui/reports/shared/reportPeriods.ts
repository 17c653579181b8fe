// The period presets of the two report pages and their bounds: Jalali business dates
// "YYYY/MM/DD" in Persian digits, taken from today's Jalali date.
import { readDateParts, writePersianDate } from "../../data/format/businessDate";

export type AnalyticsPreset = "last_year" | "current_year" | "this_month" | "last_3_months" | "custom";
export type ProfitLossPreset = "last_1_month" | "last_3_months" | "last_1_year" | "custom";

export interface PeriodBounds {
  start: string;
  end: string;
}

export const ANALYTICS_PRESETS: readonly { value: AnalyticsPreset; label: string }[] = [
  { value: "last_year", label: "سال گذشته" },
  { value: "current_year", label: "سال جاری" },
  { value: "this_month", label: "این ماه" },
  { value: "last_3_months", label: "۳ ماه اخیر" },
  { value: "custom", label: "بازه دلخواه" },
];

export const PROFIT_LOSS_PRESETS: readonly { value: ProfitLossPreset; label: string }[] = [
  { value: "last_1_month", label: "۱ ماه اخیر" },
  { value: "last_3_months", label: "۳ ماه اخیر" },
  { value: "last_1_year", label: "۱ سال اخیر" },
  { value: "custom", label: "بازه دلخواه" },
];

export const DEFAULT_ANALYTICS_PRESET: AnalyticsPreset = "last_3_months";
export const DEFAULT_PROFIT_LOSS_PRESET: ProfitLossPreset = "last_3_months";

function yearMonthOf(today: string): [number, number] | null {
  const reading = readDateParts(today);
  if (reading.kind !== "ok") return null;
  return [reading.parts[0], reading.parts[1]];
}

/** The first day of the month `monthsBack` months before the month of `today`. */
export function monthStartBefore(today: string, monthsBack: number): string {
  const ym = yearMonthOf(today);
  if (!ym) return today;
  const index = ym[0] * 12 + (ym[1] - 1) - monthsBack;
  return writePersianDate(Math.floor(index / 12), (index % 12) + 1, 1);
}

/** The bounds of an analytics preset; "custom" takes the picked dates as they are (empty
 * while not picked). Year ends are day 30 of month 12, a text bound past every last day. */
export function analyticsBounds(preset: AnalyticsPreset, today: string, from: string, to: string): PeriodBounds {
  const ym = yearMonthOf(today);
  if (preset === "custom" || !ym) return preset === "custom" ? { start: from, end: to } : { start: today, end: today };
  const [year] = ym;
  switch (preset) {
    case "last_year":
      return { start: writePersianDate(year - 1, 1, 1), end: writePersianDate(year - 1, 12, 30) };
    case "current_year":
      return { start: writePersianDate(year, 1, 1), end: writePersianDate(year, 12, 30) };
    case "this_month":
      return { start: monthStartBefore(today, 0), end: today };
    case "last_3_months":
      return { start: monthStartBefore(today, 3), end: today };
  }
}

const PROFIT_LOSS_MONTHS: Readonly<Record<Exclude<ProfitLossPreset, "custom">, number>> = {
  last_1_month: 1,
  last_3_months: 3,
  last_1_year: 12,
};

/** The bounds of a profit-and-loss preset; "custom" takes the picked dates. */
export function profitLossBounds(preset: ProfitLossPreset, today: string, from: string, to: string): PeriodBounds {
  if (preset === "custom") return { start: from, end: to };
  return { start: monthStartBefore(today, PROFIT_LOSS_MONTHS[preset]), end: today };
}

// The Jalali months of the report. A date that cannot be read falls in the month "نامشخص",
// which sorts first.
import { JALALI_MONTH_NAMES, parseJalali } from "../expenses/dateToolkit";
import { rnd } from "./rounding";
import type { ProfitLossMonth } from "./types";

export const UNKNOWN_MONTH_LABEL = "نامشخص";

/** A month's sums; the profits are worked out from them at the end. */
export type MonthBucket = Omit<ProfitLossMonth, "grossProfit" | "netProfit">;

export class MonthBuckets {
  private readonly buckets = new Map<string, MonthBucket>();
  // Documents share a few hundred date texts: each is read once.
  private readonly byDate = new Map<string, MonthBucket>();

  /** The month of a date, made on first use. */
  of(date: string | null | undefined): MonthBucket {
    const text = date ?? "";
    let known = this.byDate.get(text);
    if (!known) {
      known = this.read(text);
      this.byDate.set(text, known);
    }
    return known;
  }

  private read(date: string): MonthBucket {
    const parsed = parseJalali(date);
    const year = parsed ? parsed.y : 0;
    const month = parsed ? parsed.m : 0;
    const key = parsed ? `${year}/${String(month).padStart(2, "0")}` : "0000/00";
    let bucket = this.buckets.get(key);
    if (!bucket) {
      bucket = {
        key,
        year,
        month,
        label: parsed ? JALALI_MONTH_NAMES[month - 1]! : UNKNOWN_MONTH_LABEL,
        salesRevenue: 0,
        interestIncome: 0,
        rentalIncome: 0,
        cogs: 0,
        expenses: 0,
      };
      this.buckets.set(key, bucket);
    }
    return bucket;
  }

  /** The months that received anything, in calendar order. */
  rows(): ProfitLossMonth[] {
    return [...this.buckets.values()]
      .sort((a, b) => a.year * 100 + a.month - (b.year * 100 + b.month))
      .map((b) => ({
        key: b.key,
        year: b.year,
        month: b.month,
        label: b.label,
        salesRevenue: rnd(b.salesRevenue),
        interestIncome: rnd(b.interestIncome),
        rentalIncome: rnd(b.rentalIncome),
        cogs: rnd(b.cogs),
        grossProfit: rnd(b.salesRevenue - b.cogs),
        expenses: rnd(b.expenses),
        netProfit: rnd(b.salesRevenue - b.cogs + b.interestIncome + b.rentalIncome - b.expenses),
      }));
  }
}

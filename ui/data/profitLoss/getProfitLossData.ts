// The profit-and-loss report of one currency over a date range: one round of reads, then the
// engine computes everything in memory. Nothing is written.
import { computeKeptProfitLoss } from "./keptSalesCompute";
import { computeProfitLoss, fallbackPercentOf } from "./profitLossEngine";
import { readProfitLossInput } from "./readProfitLossInput";
import type { ProfitLossData, ProfitLossInputRead, ProfitLossOptions } from "./types";

export { payrollInRange } from "./readProfitLossInput";

/** The report over input already read, with the given fallback percent. */
export function profitLossOf(read: ProfitLossInputRead, fallbackProfitPercent?: unknown): ProfitLossData {
  const { startDate, endDate, currency, input, kept } = read;
  const range = { startDate, endDate, currency, fallbackProfitPercent: fallbackPercentOf(fallbackProfitPercent) };
  return kept ? computeKeptProfitLoss(input, kept, range) : computeProfitLoss(input, range);
}

/** The report, or null while a bound is missing or cannot be read. */
export async function getProfitLossData(options: ProfitLossOptions): Promise<ProfitLossData | null> {
  const read = await readProfitLossInput(options);
  return read ? profitLossOf(read, options.fallbackProfitPercent) : null;
}

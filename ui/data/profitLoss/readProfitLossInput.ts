// What the profit-and-loss engine reads of one currency over a date range: every source in one
// parallel round. The fallback percent plays no part here, so a change of it alone computes
// again over the same input without reading.
import { dateNumberRange, EMPTY_DATE_RANGE } from "../analytics/documentRange";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { buildExpenseOccurrences, jalaliDayNumber } from "../expenses";
import { getExpensePaymentsWith, getExpensesWith } from "../expenses/store";
import { monthBounds } from "../payroll/periods";
import { getPayrollExpenseOccurrences } from "../payroll/store";
import { loadRentalIncome } from "../rentals/store";
import { MemoryDb } from "../db/memoryDb";
import { purchaseFactsOf, readDocuments, saleFactsOf } from "./documentReads";
import { tallyOf } from "./keptSalesCompute";
import { readKeptSaleSums, readKeptSales } from "./keptSalesRead";
import { DEFAULT_FALLBACK_PROFIT_PERCENT, DEFAULT_REPORT_CURRENCY, MAX_UNMATCHED_LINES } from "./profitLossEngine";
import type { CatalogueFacts, ProfitLossInputRead, ProfitLossOccurrence, ProfitLossReadOptions } from "./types";

/** Due occurrences per expense at most. */
const MAX_OCCURRENCES_PER_EXPENSE = 2000;

/** The payroll lines whose month, from its first to its last day, overlaps the range. */
export function payrollInRange<T extends { dueDate: string }>(lines: readonly T[], startDate: string, endDate: string): T[] {
  const start = jalaliDayNumber(startDate);
  const end = jalaliDayNumber(endDate);
  if (start === null || end === null) return [];
  return lines.filter((line) => {
    const bounds = monthBounds(line.dueDate);
    const first = bounds ? jalaliDayNumber(bounds.start) : null;
    const last = bounds ? jalaliDayNumber(bounds.end) : null;
    return first !== null && last !== null && first <= end && last >= start;
  });
}

/**
 * The engine's input, or null while a bound is missing or cannot be read. Sales are those of
 * the currency dated in the range; purchases those dated up to its end (every earlier purchase
 * counts toward the average cost). Dates compare by their date numbers, in any digit script.
 */
export async function readProfitLossInput(options: ProfitLossReadOptions): Promise<ProfitLossInputRead | null> {
  const startDate = options?.startDate ?? "";
  const endDate = options?.endDate ?? "";
  if (startDate === "" || endDate === "") return null;
  const range = dateNumberRange(startDate, endDate);
  if (range === EMPTY_DATE_RANGE) return null;
  const currency = options.currency || DEFAULT_REPORT_CURRENCY;

  const db = await getDb();
  const occurrences = occurrencesOf(db, currency, startDate, endDate);
  const purchases = readDocuments(db, "purchases", currency, { low: 1, high: range.high });
  // Web mode keeps no sold lines: it reads the sales themselves.
  if (db instanceof MemoryDb) {
    const [sales, catalogue] = await Promise.all([readDocuments(db, "invoices", currency, range), catalogueOf(db)]);
    const input = {
      sales: sales.map(saleFactsOf),
      purchases: (await purchases).map(purchaseFactsOf),
      catalogue,
      occurrences: await occurrences,
    };
    return { startDate, endDate, currency, input };
  }
  const sums = await readKeptSaleSums(db, currency, range);
  // Lines that name their item find it by id alone (read with the sums); a line without one
  // looks names up in the whole catalogue.
  const byIdOnly = sums.groups.every((group) => group.orgId !== "");
  const input = {
    sales: [],
    purchases: (await purchases).map(purchaseFactsOf),
    catalogue: byIdOnly ? sums.catalogue : await catalogueOf(db),
    occurrences: await occurrences,
  };
  const tally = tallyOf(input, DEFAULT_FALLBACK_PROFIT_PERCENT);
  return { startDate, endDate, currency, input, kept: await readKeptSales(db, currency, range, sums, tally, MAX_UNMATCHED_LINES) };
}

/** Every catalogue item, in the catalogue's own order (by name), which decides the item a
 * shared name key finds. */
function catalogueOf(db: Db): Promise<CatalogueFacts[]> {
  return db.select<CatalogueFacts>("SELECT id, name, unit, buyPrice FROM items ORDER BY name ASC, id ASC");
}

/** The expense, payroll and rental lines of the range, in that order. */
async function occurrencesOf(db: Db, currency: string, startDate: string, endDate: string): Promise<ProfitLossOccurrence[]> {
  const [expenses, payments, payroll, rentals] = await Promise.all([
    getExpensesWith(db),
    getExpensePaymentsWith(db),
    getPayrollExpenseOccurrences(currency),
    loadRentalIncome(currency, startDate, endDate),
  ]);
  return [
    ...buildExpenseOccurrences(expenses, payments, { from: startDate, to: endDate, maxCount: MAX_OCCURRENCES_PER_EXPENSE }),
    ...payrollInRange(payroll, startDate, endDate),
    ...rentals,
  ];
}

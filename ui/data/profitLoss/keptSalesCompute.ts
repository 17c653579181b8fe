// The report over the sales summed from the kept lines: the same tally as the document
// compute, fed with groups of lines costed alike instead of one line at a time.
import { dayMemory } from "./dayMemory";
import { itemLookupOf } from "./itemLookup";
import { dateTextOfNumber, dayOfNumber } from "./keptSalesRead";
import { PurchaseCostIndex } from "./purchaseCostIndex";
import { ProfitLossTally } from "./profitLossTally";
import { nameKey } from "./nameKey";
import { rnd } from "./rounding";
import type { KeptSales, ProfitLossData, ProfitLossInput, ProfitLossRange } from "./types";

// The read's tally and each later computation (another percent) share one index of the
// same purchases.
const costIndexes = new WeakMap<readonly unknown[], PurchaseCostIndex>();

function costIndexOf(input: ProfitLossInput): PurchaseCostIndex {
  let index = costIndexes.get(input.purchases);
  if (!index) {
    index = new PurchaseCostIndex(input.purchases, nameKey);
    costIndexes.set(input.purchases, index);
  }
  return index;
}

/** The tally of the input's catalogue and purchases, before any sale. */
export function tallyOf(input: ProfitLossInput, fallbackProfitPercent: number): ProfitLossTally {
  return new ProfitLossTally(itemLookupOf(input.catalogue), costIndexOf(input), fallbackProfitPercent);
}

/** The first day of a month number y*100 + m, as a date text. */
const monthText = (month: number): string => dateTextOfNumber(month * 100 + 1);

export function computeKeptProfitLoss(input: ProfitLossInput, kept: KeptSales, range: ProfitLossRange): ProfitLossData {
  const margin = range.fallbackProfitPercent;
  const tally = tallyOf(input, margin);
  let documents = 0;
  for (const month of kept.months) {
    const bucket = tally.months.of(monthText(month.month));
    documents += month.documents;
    tally.addSale(bucket, month.netSale, month.interest);
    tally.addMonthCost(bucket, month.catalogCost + month.marginRevenue * (1 - margin / 100));
  }
  for (const group of kept.groups) {
    const identity = tally.identityOf(group.orgId, group.description);
    tally.addItemCost(identity, group, tally.costingOf(identity, null, group.revenue, group.quantity));
  }
  const dayOf = dayMemory(dayOfNumber);
  for (const day of kept.days) {
    const identity = tally.identityOf(day.orgId, day.description);
    const costing = tally.costingOf(identity, dayOf(day.dateNumber), day.revenue, day.quantity);
    tally.addCosted(tally.months.of(dateTextOfNumber(day.dateNumber)), identity, day, costing);
  }
  for (const line of kept.marginLines) {
    tally.addUnmatched({
      invoiceNumber: line.invoiceNumber,
      issueDate: line.issueDate,
      description: tally.identityOf(line.orgId, line.description).name,
      quantity: line.quantity,
      unitPrice: line.unitPrice,
      netRevenue: rnd(line.revenue),
    });
  }
  tally.addOccurrences(input.occurrences, range.currency);
  return tally.result(range, documents);
}

// The profit-and-loss report computed in one pass over what was read: sales costed line by
// line (average purchase cost up to the sale day, else the catalogue's buy price, else the
// assumed margin), then the expense, payroll and rental lines of the range.
import { toLatinDigits } from "../format";
import { readAmount } from "../format/amounts";
import { jalaliDayNumber } from "../expenses/dateToolkit";
import { dayMemory } from "./dayMemory";
import { ItemLookup } from "./itemLookup";
import { clamp, lineQuantity } from "./lineAmounts";
import { nameKey } from "./nameKey";
import { PurchaseCostIndex } from "./purchaseCostIndex";
import { ProfitLossTally } from "./profitLossTally";
import { rnd } from "./rounding";
import { lineNets, saleFigures } from "./saleFigures";
import type { ProfitLossData, ProfitLossInput, ProfitLossRange } from "./types";

export { DEFAULT_REPORT_CURRENCY, MAX_UNMATCHED_LINES } from "./profitLossTally";
export const DEFAULT_FALLBACK_PROFIT_PERCENT = 20;

/** The assumed profit percent: the option read as a number (0 when it is not one), kept
 * between 0 and 100; 20 when not given. */
export function fallbackPercentOf(value: unknown): number {
  if (value === undefined) return DEFAULT_FALLBACK_PROFIT_PERCENT;
  const n = typeof value === "number" ? value : typeof value === "string" ? Number(toLatinDigits(value).trim() || NaN) : NaN;
  return Number.isFinite(n) ? clamp(n, 0, 100) : 0;
}

/** The report from whole documents, one line at a time. */
export function computeProfitLoss(input: ProfitLossInput, range: ProfitLossRange): ProfitLossData {
  const tally = new ProfitLossTally(
    new ItemLookup(input.catalogue),
    new PurchaseCostIndex(input.purchases, nameKey),
    range.fallbackProfitPercent,
  );

  const dayOf = dayMemory<string>(jalaliDayNumber);

  for (const sale of input.sales) {
    const nets = lineNets(sale.lines);
    const figures = saleFigures(sale, nets);
    const month = tally.months.of(sale.issueDate);
    tally.addSale(month, figures.netSale, figures.interest);
    // An unreadable sale date books the sale but finds no purchase average.
    const saleDay = dayOf(sale.issueDate);

    sale.lines.forEach((line, index) => {
      const quantity = lineQuantity(line);
      if (!(quantity > 0)) return;
      const revenue = Math.max(0, nets[index]!) * figures.lineFactor;
      const identity = tally.identityOf(line.orgId, line.description);
      const costing = tally.costingOf(identity, saleDay, revenue, quantity);
      if (costing.source === "margin") {
        tally.addUnmatched({
          invoiceNumber: sale.invoiceNumber,
          issueDate: sale.issueDate,
          description: identity.name,
          quantity,
          unitPrice: readAmount(line.unitPrice),
          netRevenue: rnd(revenue),
        });
      }
      tally.addCosted(month, identity, { lines: 1, quantity, revenue, unit: line.unit }, costing);
    });
  }

  tally.addOccurrences(input.occurrences, range.currency);
  return tally.result(range, input.sales.length);
}

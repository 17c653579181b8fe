// The profit-and-loss report computed in one pass over what was read: sales costed line by
// line (average purchase cost up to the sale day, else the catalogue's buy price, else the
// assumed margin), then the expense, payroll and rental lines of the range.
import { toLatinDigits } from "../format";
import { readAmount, round2 } from "../invoices/arithmetic";
import { jalaliDayNumber } from "../expenses/dateToolkit";
import { CatalogueIndex } from "./catalogueIndex";
import { ExpenseRows } from "./expenseRows";
import { ItemRows } from "./itemRows";
import { clamp, lineQuantity, trimmedText } from "./lineAmounts";
import { MonthBuckets } from "./monthBuckets";
import { nameKeyCache } from "./nameKey";
import { PurchaseCostIndex } from "./purchaseCostIndex";
import { rnd } from "./rounding";
import { lineNets, saleFigures } from "./saleFigures";
import type { CostSource, ProfitLossData, ProfitLossInput, ProfitLossRange, UnmatchedLine } from "./types";

export const DEFAULT_FALLBACK_PROFIT_PERCENT = 20;
export const DEFAULT_REPORT_CURRENCY = "IRT";
/** How many margin-costed lines the report lists; all of them are costed and counted. */
export const MAX_UNMATCHED_LINES = 200;

/** The assumed profit percent: the option read as a number (0 when it is not one), kept
 * between 0 and 100; 20 when not given. */
export function fallbackPercentOf(value: unknown): number {
  if (value === undefined) return DEFAULT_FALLBACK_PROFIT_PERCENT;
  const n = typeof value === "number" ? value : typeof value === "string" ? Number(toLatinDigits(value).trim() || NaN) : NaN;
  return Number.isFinite(n) ? clamp(n, 0, 100) : 0;
}

export function computeProfitLoss(input: ProfitLossInput, range: ProfitLossRange): ProfitLossData {
  const key = nameKeyCache();
  const margin = range.fallbackProfitPercent;
  const costs = new PurchaseCostIndex(input.purchases, key);
  const catalogue = new CatalogueIndex(input.catalogue, key);
  const months = new MonthBuckets();
  const items = new ItemRows();
  const expenseRows = new ExpenseRows();
  const sources: Record<CostSource, number> = { purchase: 0, catalog: 0, margin: 0 };
  const unmatched: UnmatchedLine[] = [];
  let sales = 0;
  let interest = 0;
  let rental = 0;
  let cogs = 0;
  let expenses = 0;
  let lineCount = 0;

  const days = new Map<string, number | null>();
  const dayOf = (date: string): number | null => {
    let day = days.get(date);
    if (day === undefined) {
      day = jalaliDayNumber(date);
      days.set(date, day);
    }
    return day;
  };

  for (const sale of input.sales) {
    const nets = lineNets(sale.lines);
    const figures = saleFigures(sale, nets);
    const month = months.of(sale.issueDate);
    month.salesRevenue += figures.netSale;
    month.interestIncome += figures.interest;
    sales += figures.netSale;
    interest += figures.interest;
    // An unreadable sale date books the sale but finds no purchase average.
    const saleDay = dayOf(sale.issueDate);

    sale.lines.forEach((line, index) => {
      const quantity = lineQuantity(line);
      if (!(quantity > 0)) return;
      lineCount += 1;
      const revenue = Math.max(0, nets[index]!) * figures.lineFactor;
      const description = trimmedText(line.description);

      let orgId = trimmedText(line.orgId);
      const item = orgId !== "" ? catalogue.withId(orgId) : catalogue.withNameKey(key(description));
      if (orgId === "" && item) orgId = item.id;
      const name = item?.name || description;
      const nameLookup = key(name);

      let average: number | null = null;
      if (saleDay !== null) {
        if (orgId !== "") average = costs.averageById(orgId, saleDay);
        if (average === null && nameLookup !== "") average = costs.averageByName(nameLookup, saleDay);
      }

      let unitCost: number;
      let source: CostSource;
      if (average !== null && average > 0) {
        unitCost = average;
        source = "purchase";
      } else if (item && item.buyPrice > 0) {
        unitCost = item.buyPrice;
        source = "catalog";
      } else {
        unitCost = Math.max(0, (revenue / quantity) * (1 - margin / 100));
        source = "margin";
        if (unmatched.length < MAX_UNMATCHED_LINES) {
          unmatched.push({
            invoiceNumber: sale.invoiceNumber,
            issueDate: sale.issueDate,
            description: name,
            quantity,
            unitPrice: readAmount(line.unitPrice),
            netRevenue: rnd(revenue),
            appliedPercent: margin,
          });
        }
      }
      sources[source] += 1;
      const cost = quantity * unitCost;
      cogs += cost;
      month.cogs += cost;
      items.add({
        orgId,
        nameKey: nameLookup,
        name,
        unit: trimmedText(line.unit) || item?.unit || "",
        quantity,
        revenue,
        cost,
        source,
      });
    });
  }

  for (const occurrence of input.occurrences) {
    if ((occurrence.currency || DEFAULT_REPORT_CURRENCY) !== range.currency) continue;
    const amount = Math.max(0, readAmount(occurrence.amount));
    const month = months.of(occurrence.dueDate);
    if (occurrence.rental) {
      rental += amount;
      month.rentalIncome += amount;
    } else {
      expenses += amount;
      month.expenses += amount;
      expenseRows.add(occurrence.category, occurrence.title, amount);
    }
  }

  const totalRevenue = sales + interest + rental;
  const netProfit = sales - cogs + interest + rental - expenses;
  return {
    range,
    summary: {
      salesRevenue: rnd(sales),
      interestIncome: rnd(interest),
      rentalIncome: rnd(rental),
      totalRevenue: rnd(totalRevenue),
      cogs: rnd(cogs),
      grossProfit: rnd(sales - cogs),
      expenses: rnd(expenses),
      netProfit: rnd(netProfit),
      marginPercent: round2(totalRevenue) > 0 ? rnd((netProfit / totalRevenue) * 100) : 0,
      invoiceCount: input.sales.length,
      lineCount,
    },
    monthly: months.rows(),
    expensesByCategory: expenseRows.byCategory(),
    expensesByTitle: expenseRows.byTitle(),
    itemProfit: items.list(),
    costSources: sources,
    unmatchedLines: unmatched,
  };
}

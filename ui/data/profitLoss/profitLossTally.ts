// The running sums of the report and its answer: sales, costed lines (one line or a group of
// lines costed alike), and the expense, payroll and rental lines. Both ways of reading the
// sales (documents, or the kept line rows) feed it.
import { readAmount, round2 } from "../format/amounts";
import type { CatalogueIndex } from "./catalogueIndex";
import { ExpenseRows } from "./expenseRows";
import { ItemRows } from "./itemRows";
import { trimmedText } from "./lineAmounts";
import { MonthBuckets, type MonthBucket } from "./monthBuckets";
import type { ItemLookup, LineIdentity } from "./itemLookup";
import type { PurchaseCostIndex } from "./purchaseCostIndex";
import { rnd } from "./rounding";
import type { CostSource, ProfitLossData, ProfitLossOccurrence, ProfitLossRange, UnmatchedLine } from "./types";

export type { LineIdentity } from "./itemLookup";

export const DEFAULT_REPORT_CURRENCY = "IRT";
/** How many margin-costed lines the report lists; all of them are costed and counted. */
export const MAX_UNMATCHED_LINES = 200;

/** How a sold line (or a group of lines of one identity, sale day and unit) is costed. */
export interface Costing {
  unitCost: number;
  source: CostSource;
}

/** Sold lines: their count, quantity and revenue after the document's discount. */
export interface SoldLines {
  lines: number;
  quantity: number;
  revenue: number;
  /** The raw unit of the line(s). */
  unit: unknown;
}

export class ProfitLossTally {
  readonly months = new MonthBuckets();
  private readonly items = new ItemRows();
  private readonly expenseRows = new ExpenseRows();
  private readonly sources: Record<CostSource, number> = { purchase: 0, catalog: 0, margin: 0 };
  readonly unmatched: UnmatchedLine[] = [];
  private sales = 0;
  private interest = 0;
  private rental = 0;
  private cogs = 0;
  private expenses = 0;
  private lineCount = 0;

  constructor(
    private readonly lookup: ItemLookup,
    private readonly costs: PurchaseCostIndex,
    private readonly margin: number,
  ) {}

  get catalogue(): CatalogueIndex {
    return this.lookup.catalogue;
  }

  /** A sale's (or a month's sales') net sale and interest. */
  addSale(month: MonthBucket, netSale: number, interest: number): void {
    month.salesRevenue += netSale;
    month.interestIncome += interest;
    this.sales += netSale;
    this.interest += interest;
  }

  /** The identity of a line; the answer is shared between calls and must not be changed. */
  identityOf(rawOrgId: unknown, rawDescription: unknown): LineIdentity {
    return this.lookup.identityOf(rawOrgId, rawDescription);
  }

  /** Whether any purchase could give the identity an average cost (on some day). */
  hasPurchases(identity: LineIdentity): boolean {
    return (
      (identity.orgId !== "" && this.costs.hasId(identity.orgId)) || (identity.nameLookup !== "" && this.costs.hasName(identity.nameLookup))
    );
  }

  /** The average purchase cost up to the sale day, else the catalogue's buy price, else the
   * assumed margin on the net unit price. */
  costingOf(identity: LineIdentity, saleDay: number | null, revenue: number, quantity: number): Costing {
    let average: number | null = null;
    if (saleDay !== null) {
      if (identity.orgId !== "") average = this.costs.averageById(identity.orgId, saleDay);
      if (average === null && identity.nameLookup !== "") average = this.costs.averageByName(identity.nameLookup, saleDay);
    }
    if (average !== null && average > 0) return { unitCost: average, source: "purchase" };
    if (identity.item && identity.item.buyPrice > 0) return { unitCost: identity.item.buyPrice, source: "catalog" };
    return { unitCost: Math.max(0, (revenue / quantity) * (1 - this.margin / 100)), source: "margin" };
  }

  /** Books sold lines of one identity with their costing into the month and the item's row. */
  addCosted(month: MonthBucket, identity: LineIdentity, sold: SoldLines, costing: Costing): void {
    month.cogs += this.addItemCost(identity, sold, costing);
  }

  /** Books sold lines into the totals and the item's row only, answering their cost; their
   * month's cost is booked apart (`addMonthCost`). */
  addItemCost(identity: LineIdentity, sold: SoldLines, costing: Costing): number {
    this.lineCount += sold.lines;
    this.sources[costing.source] += sold.lines;
    const cost = sold.quantity * costing.unitCost;
    this.cogs += cost;
    this.items.add({
      orgId: identity.orgId,
      nameKey: identity.nameLookup,
      name: identity.name,
      unit: trimmedText(sold.unit) || identity.item?.unit || "",
      quantity: sold.quantity,
      revenue: sold.revenue,
      cost,
      source: costing.source,
    });
    return cost;
  }

  /** A month's share of costs booked with `addItemCost`. */
  addMonthCost(month: MonthBucket, cost: number): void {
    month.cogs += cost;
  }

  /** Lists a margin-costed line while the list has room. */
  addUnmatched(line: Omit<UnmatchedLine, "appliedPercent">): void {
    if (this.unmatched.length < MAX_UNMATCHED_LINES) this.unmatched.push({ ...line, appliedPercent: this.margin });
  }

  /** The expense, payroll and rental lines of the report's currency. */
  addOccurrences(occurrences: readonly ProfitLossOccurrence[], currency: string): void {
    for (const occurrence of occurrences) {
      if ((occurrence.currency || DEFAULT_REPORT_CURRENCY) !== currency) continue;
      const amount = Math.max(0, readAmount(occurrence.amount));
      const month = this.months.of(occurrence.dueDate);
      if (occurrence.rental) {
        this.rental += amount;
        month.rentalIncome += amount;
      } else {
        this.expenses += amount;
        month.expenses += amount;
        this.expenseRows.add(occurrence.category, occurrence.title, amount);
      }
    }
  }

  result(range: ProfitLossRange, invoiceCount: number): ProfitLossData {
    const { sales, interest, rental, cogs, expenses } = this;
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
        invoiceCount,
        lineCount: this.lineCount,
      },
      monthly: this.months.rows(),
      expensesByCategory: this.expenseRows.byCategory(),
      expensesByTitle: this.expenseRows.byTitle(),
      itemProfit: this.items.list(),
      costSources: this.sources,
      unmatchedLines: this.unmatched,
    };
  }
}

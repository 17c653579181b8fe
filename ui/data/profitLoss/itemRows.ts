// Profit per item of the report: one row per catalogue id, or per name for lines typed by hand.
import { rnd } from "./rounding";
import type { CostSource, ItemProfitRow } from "./types";

export const UNNAMED_ITEM = "بدون نام";

interface ItemTotals {
  key: string;
  name: string;
  unit: string;
  quantity: number;
  salesRevenue: number;
  cogs: number;
  profit: number;
  source: CostSource | "mixed";
}

export interface SoldLine {
  key: string;
  name: string;
  unit: string;
  quantity: number;
  revenue: number;
  cost: number;
  source: CostSource;
}

export class ItemRows {
  private readonly rows = new Map<string, ItemTotals>();

  add(line: SoldLine): void {
    let row = this.rows.get(line.key);
    if (!row) {
      row = { key: line.key, name: line.name || UNNAMED_ITEM, unit: line.unit, quantity: 0, salesRevenue: 0, cogs: 0, profit: 0, source: line.source };
      this.rows.set(line.key, row);
    } else {
      if (row.unit === "") row.unit = line.unit;
      if (row.source !== line.source) row.source = "mixed";
    }
    row.quantity += line.quantity;
    row.salesRevenue += line.revenue;
    row.cogs += line.cost;
    row.profit += line.revenue - line.cost;
  }

  /** Largest profit first; ties keep the order in which they were first met. */
  list(): ItemProfitRow[] {
    return [...this.rows.values()]
      .sort((a, b) => b.profit - a.profit)
      .map((r) => ({
        key: r.key,
        name: r.name,
        unit: r.unit,
        quantity: rnd(r.quantity),
        salesRevenue: rnd(r.salesRevenue),
        cogs: rnd(r.cogs),
        profit: rnd(r.profit),
        marginPercent: r.salesRevenue > 0 ? rnd((r.profit / r.salesRevenue) * 100) : 0,
        costSource: r.source,
      }));
  }
}

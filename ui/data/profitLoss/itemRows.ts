// Profit per item of the report: one row per catalogue id, or per name for lines typed by hand.
import { round2 } from "../format/amounts";
import { rnd } from "./rounding";
import type { CostSource, ItemProfitRow } from "./types";

export const UNNAMED_ITEM = "بدون نام";

interface ItemTotals extends Omit<ItemProfitRow, "marginPercent" | "costSource"> {
  source: ItemProfitRow["costSource"];
}

export interface SoldLine {
  /** The catalogue id, or empty for a line matched by name only. */
  orgId: string;
  /** The name key of the line's name. */
  nameKey: string;
  name: string;
  unit: string;
  quantity: number;
  revenue: number;
  cost: number;
  source: CostSource;
}

/** A row's key: "id:" and the catalogue id, else "name:" and the name key, else "unknown". */
export const itemRowKey = (orgId: string, nameKey: string): string =>
  orgId !== "" ? `id:${orgId}` : nameKey !== "" ? `name:${nameKey}` : "unknown";

export class ItemRows {
  // Rows in the order first met; looked up by id or by name key without building the key.
  private readonly rows: ItemTotals[] = [];
  private readonly byId = new Map<string, ItemTotals>();
  private readonly byName = new Map<string, ItemTotals>();

  add(line: SoldLine): void {
    const index = line.orgId !== "" ? this.byId : this.byName;
    const lookup = line.orgId !== "" ? line.orgId : line.nameKey;
    let row = index.get(lookup);
    if (!row) {
      row = {
        key: itemRowKey(line.orgId, line.nameKey),
        name: line.name || UNNAMED_ITEM,
        unit: line.unit,
        quantity: 0,
        salesRevenue: 0,
        cogs: 0,
        profit: 0,
        source: line.source,
      };
      index.set(lookup, row);
      this.rows.push(row);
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
    return [...this.rows]
      .sort((a, b) => b.profit - a.profit)
      .map((r) => ({
        key: r.key,
        name: r.name,
        unit: r.unit,
        quantity: rnd(r.quantity),
        salesRevenue: rnd(r.salesRevenue),
        cogs: rnd(r.cogs),
        profit: rnd(r.profit),
        marginPercent: round2(r.salesRevenue) > 0 ? rnd((r.profit / r.salesRevenue) * 100) : 0,
        costSource: r.source,
      }));
  }
}

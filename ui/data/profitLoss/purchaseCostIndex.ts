// The average purchase cost of goods up to a day: per catalogue id and per name, the purchases
// in day order with running sums of quantity and cost, searched by halving.
import { readAmount, round2 } from "../format/amounts";
import { jalaliDayNumber } from "../expenses/dateToolkit";
import { clamp, isPresent, lineGross, lineQuantity, trimmedText } from "./lineAmounts";
import type { PurchaseFacts } from "./types";

interface Entry {
  day: number;
  quantity: number;
  /** quantity × unit cost. */
  cost: number;
}

interface Series {
  days: number[];
  /** Running sums up to and including each entry. */
  quantities: number[];
  costs: number[];
}

/**
 * The share of its gross amount that a purchase costs after its document discount. Purchases
 * ignore line discounts in their own totals, so the base is the sum of the lines' gross
 * amounts, the same base the stored amount after discount was computed from.
 */
export function purchaseDiscountFactor(purchase: PurchaseFacts): number {
  let base = 0;
  for (const line of purchase.lines) base += lineGross(line);
  if (round2(base) <= 0) return 1;
  const after = isPresent(purchase.amountAfterDiscount)
    ? readAmount(purchase.amountAfterDiscount)
    : base - readAmount(purchase.discountAmount);
  return clamp(after / base, 0, 1);
}

type Entries = Map<string, Entry[]>;

function file(entries: Entries, key: string, entry: Entry): void {
  const list = entries.get(key);
  if (list) list.push(entry);
  else entries.set(key, [entry]);
}

function seriesOf(entries: Entries): Map<string, Series> {
  const all = new Map<string, Series>();
  for (const [key, list] of entries) {
    // Stable: purchases of one day keep their order.
    list.sort((a, b) => a.day - b.day);
    const series: Series = { days: [], quantities: [], costs: [] };
    let quantity = 0;
    let cost = 0;
    for (const entry of list) {
      quantity += entry.quantity;
      cost += entry.cost;
      series.days.push(entry.day);
      series.quantities.push(quantity);
      series.costs.push(cost);
    }
    all.set(key, series);
  }
  return all;
}

/** The running average of a series at the last entry whose day is not after `day`. */
function averageAt(series: Series | undefined, day: number): number | null {
  if (!series) return null;
  let low = 0;
  let high = series.days.length - 1;
  let found = -1;
  while (low <= high) {
    const mid = (low + high) >> 1;
    if (series.days[mid]! <= day) {
      found = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return found < 0 ? null : series.costs[found]! / series.quantities[found]!;
}

/** Every purchased line is filed under its catalogue id and under the name key of its
 * description; the two are looked up apart. */
export class PurchaseCostIndex {
  private readonly byId: Map<string, Series>;
  private readonly byName: Map<string, Series>;

  /** `key` gives the name key of a description (see `nameKey`). */
  constructor(purchases: readonly PurchaseFacts[], key: (text: unknown) => string) {
    const ids: Entries = new Map();
    const names: Entries = new Map();
    for (const purchase of purchases) {
      if (purchase.lines.length === 0) continue;
      const day = jalaliDayNumber(purchase.issueDate);
      if (day === null) continue;
      const factor = purchaseDiscountFactor(purchase);
      for (const line of purchase.lines) {
        const quantity = lineQuantity(line);
        if (!(quantity > 0)) continue;
        const unitCost = (Math.max(0, lineGross(line)) * factor) / quantity;
        if (!(unitCost > 0)) continue;
        const entry = { day, quantity, cost: quantity * unitCost };
        const orgId = trimmedText(line.orgId);
        if (orgId !== "") file(ids, orgId, entry);
        const name = key(line.description);
        if (name !== "") file(names, name, entry);
      }
    }
    this.byId = seriesOf(ids);
    this.byName = seriesOf(names);
  }

  hasId(orgId: string): boolean {
    return this.byId.has(orgId);
  }

  hasName(nameKey: string): boolean {
    return this.byName.has(nameKey);
  }

  /** The quantity-weighted average unit cost of every purchase of the catalogue item on or
   * before `day`; null when there is none. */
  averageById(orgId: string, day: number): number | null {
    return averageAt(this.byId.get(orgId), day);
  }

  /** The same for the purchases whose description has the name key. */
  averageByName(nameKey: string, day: number): number | null {
    return averageAt(this.byName.get(nameKey), day);
  }
}

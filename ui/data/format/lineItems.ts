import { parsePersianNumber } from "./persianNumber";

export type DiscountType = "fixed" | "percentage";

/** One line of a sales, instalment or purchase document. */
export interface LineItem {
  id: string;
  /** The line's name. */
  description: string;
  /** Texts printed under the line. */
  extraDescriptions: string[];
  quantity: number;
  unit: string;
  unitPrice: number;
  total: number;
  discountType: DiscountType;
  discountValue: number;
  discountAmount?: number;
  /** Id of the catalogue item the line was picked from; stock follows it. */
  orgId?: string | null;
}

/** A new empty line in the given unit, with the given fields laid over it (fields given as
 * undefined are left out, so they cannot wipe the id or the defaults). */
export function createEmptyLineItem(unit: string, overrides?: Partial<LineItem>): LineItem {
  const item: LineItem = {
    id: crypto.randomUUID(),
    description: "",
    extraDescriptions: [],
    quantity: 1,
    unitPrice: 0,
    total: 0,
    unit,
    discountType: "fixed",
    discountValue: 0,
  };
  if (overrides) {
    for (const [key, value] of Object.entries(overrides)) {
      if (value !== undefined) (item as unknown as Record<string, unknown>)[key] = value;
    }
  }
  return item;
}

/** What `quantityByUnit` needs of a line. */
export interface QuantityLine {
  quantity?: number | string | null;
  unit?: string | null;
}

export interface QuantitiesByUnit {
  /** Per unit text, the sum of the lines' quantities. */
  quantities: Record<string, number>;
  /** The sum of those sums. */
  total: number;
}

/** A quantity as a number: a number, or a numeric text in any digit script; anything else
 * counts as 0. */
function numericQuantity(quantity: number | string | null | undefined): number {
  const value = typeof quantity === "number" ? quantity : parsePersianNumber(quantity);
  return value !== null && Number.isFinite(value) ? value : 0;
}

/** The lines' quantities summed per unit, and the sum of those sums. */
export function quantityByUnit(items: readonly QuantityLine[] | null | undefined): QuantitiesByUnit {
  // A Map, so that a unit typed as "__proto__" is a unit like any other.
  const sums = new Map<string, number>();
  let total = 0;
  for (const item of items ?? []) {
    const unit = item.unit ?? "";
    const quantity = numericQuantity(item.quantity);
    sums.set(unit, (sums.get(unit) ?? 0) + quantity);
    total += quantity;
  }
  return { quantities: Object.fromEntries(sums), total };
}

// The bulk sale-price change: the basis each item's new price starts from, the new prices and
// the checks on the percentage. New prices are kept to the currency's smallest step.
import { roundToCurrencyStep } from "../../data/format/currency";
import type { Item } from "../../data/catalogue";

export type PriceDirection = "increase" | "decrease";
export type PriceBasis = "price" | "buyPrice";

const other = (basis: PriceBasis): PriceBasis => (basis === "price" ? "buyPrice" : "price");

/** Whether any of the items has that price above 0. */
export function hasBasis(items: readonly Item[], basis: PriceBasis): boolean {
  return items.some((item) => item[basis] > 0);
}

/** The basis after the selection is known: the chosen one, unless no item has it and some
 * item has the other. */
export function settledBasis(items: readonly Item[], basis: PriceBasis): PriceBasis {
  if (!hasBasis(items, basis) && hasBasis(items, other(basis))) return other(basis);
  return basis;
}

/** The percentage as a number, or null unless it reads as a number of 0 or more (and at most
 * 100 for a decrease). Whole numbers only: the field takes digits. */
export function readPercent(text: string, direction: PriceDirection): number | null {
  const t = text.trim();
  if (!/^\d+$/.test(t)) return null;
  const p = Number(t);
  if (direction === "decrease" && p > 100) return null;
  return p;
}

export interface PriceRow {
  item: Item;
  /** The price the change starts from; 0 when the item has neither price. */
  base: number;
  basis: PriceBasis;
  next: number;
  diff: number;
}

/** Each item's base (the chosen price, else the other, else 0) and its new price, base ×
 * (100 ± p) / 100 rounded to the currency's step, never below 0. */
export function priceRows(
  items: readonly Item[],
  basis: PriceBasis,
  direction: PriceDirection,
  percent: number,
  currency: string,
): PriceRow[] {
  const signed = direction === "increase" ? percent : -percent;
  return items.map((item) => {
    const used: PriceBasis = item[basis] > 0 ? basis : item[other(basis)] > 0 ? other(basis) : basis;
    const base = Math.max(0, item[used]);
    const next = Math.max(0, roundToCurrencyStep((base * (100 + signed)) / 100, currency));
    return { item, base, basis: used, next, diff: roundToCurrencyStep(next - base, currency) };
  });
}

/** The writes of the change: items with a base of 0 are left alone. */
export function priceChanges(rows: readonly PriceRow[]): { id: string; price: number }[] {
  return rows.filter((row) => row.base > 0).map((row) => ({ id: row.item.id, price: row.next }));
}

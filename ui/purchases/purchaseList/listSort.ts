// The sort of the purchase lists: a column already sorted up turns down; any other click sorts
// that column up. The list starts with the newest numbers first.
import type { PurchaseSortKey } from "../../data/purchases";

export interface PurchaseListSort {
  key: PurchaseSortKey;
  direction: "asc" | "desc";
}

export const INITIAL_PURCHASE_SORT: PurchaseListSort = Object.freeze({ key: "purchaseNumber", direction: "desc" });

export const PURCHASE_PAGE_SIZE = 30;

export function toggledPurchaseSort(current: PurchaseListSort, key: PurchaseSortKey): PurchaseListSort {
  if (current.key === key && current.direction === "asc") return { key, direction: "desc" };
  return { key, direction: "asc" };
}

/** The status word of a row: paid; else any payment recorded (counted or not); else waiting. */
export function purchaseRowStatus(purchase: { isPaid?: boolean; paymentData?: readonly unknown[] }): "paid" | "partial" | "waiting" {
  if (purchase.isPaid === true) return "paid";
  return Array.isArray(purchase.paymentData) && purchase.paymentData.length > 0 ? "partial" : "waiting";
}

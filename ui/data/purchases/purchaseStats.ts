// Purchase statistics per currency: counts and sums of totals, paid amounts and debts.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import {
  currencyStatsWith,
  documentStatsSql,
  emptyStatsFigures,
  STATS_AMOUNTS,
  STATS_COUNTS,
  storedCurrencyStatsWith,
} from "../invoices/documentStats";
import type { CurrencyPurchaseStats, PurchaseStats } from "./types";

export const PURCHASE_STATS_SQL = (where: string): string => documentStatsSql("purchases", where);

async function statsWith(db: Db, where: string, values: unknown[]): Promise<PurchaseStats> {
  return statsOf(await currencyStatsWith(db, "purchases", where, values));
}

function statsOf(currencyFigures: readonly CurrencyPurchaseStats[]): PurchaseStats {
  const byCurrency: Record<string, CurrencyPurchaseStats> = {};
  const overall: PurchaseStats["overall"] = emptyStatsFigures();
  for (const figures of currencyFigures) {
    for (const name of STATS_COUNTS) overall[name] += figures[name];
    byCurrency[figures.currency] = figures;
  }
  // Amounts of different currencies are never added up: over one currency the overall sums
  // are that currency's, over several they are null (the per-currency figures stand).
  const currencies = Object.values(byCurrency);
  for (const name of STATS_AMOUNTS) overall[name] = currencies.length > 1 ? null : (currencies[0]?.[name] ?? 0);
  return { overall, byCurrency };
}

/** Statistics of every purchase, per currency and overall. */
export async function getPurchaseStats(): Promise<PurchaseStats> {
  return getPurchaseStatsWith(await getDb());
}

/** From the totals kept with each write: the cost does not grow with the purchases. */
export async function getPurchaseStatsWith(db: Db): Promise<PurchaseStats> {
  return statsOf(await storedCurrencyStatsWith(db, "purchases"));
}

/** The same figures recomputed from every document (the kept totals are checked against it). */
export async function recomputePurchaseStatsWith(db: Db): Promise<PurchaseStats> {
  return statsWith(db, "", []);
}

export async function getSupplierPurchaseStatsWith(db: Db, supplierId: string): Promise<PurchaseStats> {
  return statsWith(db, "WHERE supplierId = ?", [supplierId]);
}

export async function getSupplierPurchaseStats(supplierId: string): Promise<PurchaseStats> {
  return getSupplierPurchaseStatsWith(await getDb(), supplierId);
}

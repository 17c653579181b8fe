// Purchase statistics per currency: counts and sums of totals, paid amounts and debts.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { currencyStatsWith, documentStatsSql, emptyStatsFigures, STATS_AMOUNTS, STATS_COUNTS } from "../invoices/documentStats";
import type { CurrencyPurchaseStats, PurchaseStats } from "./types";

export const PURCHASE_STATS_SQL = (where: string): string => documentStatsSql("purchases", where);

async function statsWith(db: Db, where: string, values: unknown[]): Promise<PurchaseStats> {
  const byCurrency: Record<string, CurrencyPurchaseStats> = {};
  const overall: PurchaseStats["overall"] = emptyStatsFigures();
  for (const figures of await currencyStatsWith(db, "purchases", where, values)) {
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
  return statsWith(await getDb(), "", []);
}

export async function getSupplierPurchaseStats(supplierId: string): Promise<PurchaseStats> {
  return statsWith(await getDb(), "WHERE supplierId = ?", [supplierId]);
}

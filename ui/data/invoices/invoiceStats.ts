// Invoice statistics per currency: counts and sums of totals, paid amounts and debts.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { round2 } from "../format/amounts";
import {
  currencyStatsWith,
  emptyStatsFigures,
  STATS_AMOUNTS,
  STATS_COUNTS,
  storedCurrencyStatsWith,
  type CurrencyDocumentStats,
  type DocumentStatsFigures,
} from "./documentStats";

export type InvoiceStatsFigures = DocumentStatsFigures;

export type CurrencyInvoiceStats = CurrencyDocumentStats;

export interface InvoiceStats {
  overall: InvoiceStatsFigures;
  byCurrency: Record<string, CurrencyInvoiceStats>;
}

function statsOf(currencies: readonly CurrencyInvoiceStats[]): InvoiceStats {
  const overall = emptyStatsFigures();
  const byCurrency: Record<string, CurrencyInvoiceStats> = {};
  for (const figures of currencies) {
    for (const name of STATS_COUNTS) overall[name] += figures[name];
    for (const name of STATS_AMOUNTS) overall[name] = round2(overall[name] + figures[name]);
    byCurrency[figures.currency] = figures;
  }
  return { overall, byCurrency };
}

async function statsWith(db: Db, where: string, values: unknown[]): Promise<InvoiceStats> {
  return statsOf(await currencyStatsWith(db, "invoices", where, values));
}

/** From the totals kept with each write: the cost does not grow with the invoices. */
export async function getInvoiceStatsWith(db: Db): Promise<InvoiceStats> {
  return statsOf(await storedCurrencyStatsWith(db, "invoices"));
}

/** The same figures recomputed from every document (the kept totals are checked against it). */
export async function recomputeInvoiceStatsWith(db: Db): Promise<InvoiceStats> {
  return statsWith(db, "", []);
}

/** Statistics of every invoice, per currency and over all currencies. */
export async function getInvoiceStats(): Promise<InvoiceStats> {
  return getInvoiceStatsWith(await getDb());
}

export async function getCustomerInvoiceStatsWith(db: Db, customerId: string): Promise<InvoiceStats> {
  return statsWith(db, "WHERE customerId = ?", [customerId]);
}

export async function getCustomerInvoiceStats(customerId: string): Promise<InvoiceStats> {
  return getCustomerInvoiceStatsWith(await getDb(), customerId);
}

// The home page's reads, started together, and their start ahead of the page: the start page
// sends the user home while the dashboard's frame is still to be drawn, and the reads need not
// wait for that drawing. Reads asked ahead are taken once, by the first home page that opens
// for the same day and currency soon after; any other opening reads afresh.
import { getAnalyticsData, getAnalyticsDataPurchases, type AnalyticsData, type PurchaseAnalyticsData } from "../../data/analytics";
import type { CustomerAccessors, InvoiceAccessors } from "../../data/context";
import { getChequesFallingDue, getFollowUps, type ChequesFallingDue, type FollowUps } from "../../data/followUps";
import type { Invoice, InvoiceStats } from "../../data/invoices";
import { sixMonthStart } from "./homeDates";

/** The context's readers the home page reads through. */
export interface HomeReaders {
  invoices: Pick<InvoiceAccessors, "getInvoicesPaginated" | "getInvoiecsTotal" | "getInvoiceStats">;
  customers: Pick<CustomerAccessors, "getCustomersTotal">;
}

export interface HomeReads {
  recent: Promise<Invoice[]>;
  counts: Promise<{ invoices: number; customers: number }>;
  stats: Promise<InvoiceStats>;
  followUps: Promise<FollowUps>;
  cheques: Promise<ChequesFallingDue>;
}

export type HomeChartReads = Promise<{ sales: AnalyticsData; purchases: PurchaseAnalyticsData }>;

/** `today` is a business date in the shop's calendar. */
export function startHomeReads({ invoices, customers }: HomeReaders, today: string): HomeReads {
  return {
    recent: invoices.getInvoicesPaginated(1, 5).then((page) => page.data),
    counts: Promise.all([invoices.getInvoiecsTotal(), customers.getCustomersTotal()]).then(([invoiceCount, customerCount]) => ({
      invoices: invoiceCount,
      customers: customerCount,
    })),
    stats: invoices.getInvoiceStats(),
    followUps: getFollowUps(today),
    cheques: getChequesFallingDue(today),
  };
}

/** The six months of sales and purchases in the currency, up to `today`. */
export function startChartReads(today: string, currency: string): HomeChartReads {
  const start = sixMonthStart(today);
  return Promise.all([getAnalyticsData(currency, start, today), getAnalyticsDataPurchases(currency, start, today)]).then(
    ([sales, purchases]) => ({ sales, purchases }),
  );
}

/** Reads asked ahead older than this are not taken: the page reads afresh. */
const AHEAD_LIMIT_MS = 5000;

interface Ahead {
  today: string;
  currency: string;
  at: number;
  reads: HomeReads | null;
  charts: HomeChartReads | null;
}

let ahead: Ahead | null = null;

const quiet = (promise: Promise<unknown>) => void promise.catch(() => undefined);

/** Starts the home page's reads now, for the page about to open. A failure is met by the page
 * that takes the read (and logged there); one not taken stays silent. */
export function askHomeAhead(readers: HomeReaders, today: string, currency: string): void {
  // Asked already as the program started, and not taken yet: those reads serve.
  const asked = fresh(today);
  if (asked && asked.currency === currency && asked.reads && asked.charts) return;
  const reads = startHomeReads(readers, today);
  const charts = startChartReads(today, currency);
  for (const read of Object.values(reads)) quiet(read);
  quiet(charts);
  ahead = { today, currency, at: performance.now(), reads, charts };
}

function fresh(today: string): Ahead | null {
  if (ahead && performance.now() - ahead.at > AHEAD_LIMIT_MS) ahead = null;
  return ahead && ahead.today === today ? ahead : null;
}

/** The reads asked ahead for `today`, once; null when there are none to take. */
export function takeHomeReads(today: string): HomeReads | null {
  const found = fresh(today);
  const reads = found?.reads ?? null;
  if (found) found.reads = null;
  return reads;
}

/** The chart reads asked ahead for `today` and the currency, once; null when there are none. */
export function takeChartReads(today: string, currency: string): HomeChartReads | null {
  const found = fresh(today);
  if (!found || found.currency !== currency) return null;
  const charts = found.charts;
  found.charts = null;
  return charts;
}

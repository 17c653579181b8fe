// The home page's reads, all in parallel when the page opens; each block shows as soon as its
// own answer is in, and a failed one is logged and left out. They are asked for as the page is
// put in, before its skeleton is first drawn: the first drawing of the frame is slow, and the
// answers need not wait for it.
import { useLayoutEffect, useState } from "react";
import type { AnalyticsData, PurchaseAnalyticsData } from "../../data/analytics";
import { useCustomers, useInvoices } from "../../data/context";
import type { ChequesFallingDue, FollowUps } from "../../data/followUps";
import type { Invoice, InvoiceStats } from "../../data/invoices";
import { startChartReads, startHomeReads, takeChartReads, takeHomeReads } from "./homeReads";
import { HOME_TEXTS as T } from "./texts";

export interface HomeData {
  recent: Invoice[] | null;
  counts: { invoices: number; customers: number } | null;
  stats: InvoiceStats | null;
  followUps: FollowUps | null;
  cheques: ChequesFallingDue | null;
  /** True once every read has answered or failed. */
  settled: boolean;
}

const EMPTY: HomeData = { recent: null, counts: null, stats: null, followUps: null, cheques: null, settled: false };

/** `today` is a business date in the shop's calendar; nothing is read until it is known. */
export function useHomeData(today: string | null): HomeData {
  const { getInvoicesPaginated, getInvoiecsTotal, getInvoiceStats } = useInvoices();
  const { getCustomersTotal } = useCustomers();
  const [data, setData] = useState<HomeData>(EMPTY);

  useLayoutEffect(() => {
    if (!today) return;
    let live = true;
    const put =
      <K extends keyof HomeData>(key: K) =>
      (value: HomeData[K]) => {
        if (live) setData((d) => ({ ...d, [key]: value }));
      };
    const logged = (error: unknown) => {
      console.error(T.loadFailed, error);
    };
    const asked =
      takeHomeReads(today) ??
      startHomeReads({ invoices: { getInvoicesPaginated, getInvoiecsTotal, getInvoiceStats }, customers: { getCustomersTotal } }, today);
    const reads = [
      asked.recent.then(put("recent")).catch(logged),
      asked.counts.then(put("counts")).catch(logged),
      asked.stats.then(put("stats")).catch(logged),
      asked.followUps.then(put("followUps")).catch(logged),
      asked.cheques.then(put("cheques")).catch(logged),
    ];
    void Promise.allSettled(reads).then(() => put("settled")(true));
    return () => {
      live = false;
    };
  }, [today, getInvoicesPaginated, getInvoiecsTotal, getInvoiceStats, getCustomersTotal]);

  return data;
}

export interface HomeCharts {
  sales: AnalyticsData | null;
  purchases: PurchaseAnalyticsData | null;
  loading: boolean;
}

/** The six months of sales and purchases in the shop's currency, read on their own. */
export function useHomeCharts(today: string | null, currency: string): HomeCharts {
  const [charts, setCharts] = useState<HomeCharts>({ sales: null, purchases: null, loading: true });
  useLayoutEffect(() => {
    if (!today) return;
    let live = true;
    setCharts((c) => ({ ...c, loading: true }));
    (takeChartReads(today, currency) ?? startChartReads(today, currency))
      .then(({ sales, purchases }) => {
        if (live) setCharts({ sales, purchases, loading: false });
      })
      .catch((error: unknown) => {
        console.error(T.chartsFailed, error);
        if (live) setCharts({ sales: null, purchases: null, loading: false });
      });
    return () => {
      live = false;
    };
  }, [today, currency]);
  return charts;
}

// The three summary cards of the invoice lists, one line per currency each.
import type { InvoiceStats } from "../../data/invoices";

export interface StatsLine {
  currency: string;
  count: number;
  amount: number;
}

export interface StatsCard {
  key: "total" | "paid" | "waiting";
  /** Over every currency. */
  count: number;
  lines: StatsLine[];
}

export function statsCards(stats: InvoiceStats | null | undefined): StatsCard[] {
  const currencies = Object.values(stats?.byCurrency ?? {});
  const overall = stats?.overall;
  return [
    {
      key: "total",
      count: overall?.total ?? 0,
      lines: currencies.map((c) => ({ currency: c.currency, count: c.total, amount: c.totalAmount })),
    },
    {
      key: "paid",
      count: overall?.paidCount ?? 0,
      lines: currencies.map((c) => ({ currency: c.currency, count: c.paidCount, amount: c.paidAmount })),
    },
    {
      key: "waiting",
      count: (overall?.unpaidCount ?? 0) + (overall?.partiallyPaidCount ?? 0),
      lines: currencies.map((c) => ({ currency: c.currency, count: c.unpaidCount + c.partiallyPaidCount, amount: c.unpaidAmount })),
    },
  ];
}

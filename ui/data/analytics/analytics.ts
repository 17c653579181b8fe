// The two read-only queries of the analytics page and the home dashboard: sales invoices or
// purchases of one currency whose issue date lies in a range (both bounds included).
import { SQL_TRIM_CHARACTERS } from "../catalogue/itemCodes";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { round2 } from "../format/amounts";
import { figuresQuery, itemsSoldQuery, type AnalyticsQuery } from "./analyticsQueries";
import { dateNumberRange, rangedDocuments } from "./documentRange";
import { monthKeyOf } from "./monthKey";
import type {
  AnalyticsData,
  AnalyticsItemSold,
  AnalyticsMonth,
  AnalyticsSummary,
  AnalyticsTopCustomer,
  PurchaseAnalyticsData,
} from "./types";

type SqlRow = Record<string, unknown>;

/** A sum as the reports show it: rounded to cents, null when there was nothing to add. */
const amount = (value: unknown): number | null => (value === null || value === undefined ? null : round2(Number(value) || 0));
const count = (value: unknown): number => Number(value) || 0;

/** The whole range's figures: the months added up (sums stay null when every month's is). */
function readSummary(months: readonly SqlRow[]): AnalyticsSummary {
  const add = (field: string): number | null => {
    let sum: number | null = null;
    for (const m of months) if (m[field] !== null && m[field] !== undefined) sum = (sum ?? 0) + (Number(m[field]) || 0);
    return amount(sum);
  };
  const total = (field: string): number => months.reduce((sum, m) => sum + count(m[field]), 0);
  return {
    count: total("count"),
    totalAmount: add("totalAmount"),
    paidAmount: add("paidAmount"),
    unpaidAmount: add("unpaidAmount"),
    paidCount: total("paidCount"),
    partialCount: total("partialCount"),
    unpaidCount: total("unpaidCount"),
  };
}

function readMonths(rows: readonly SqlRow[]): AnalyticsMonth[] {
  return rows.map((r) => ({
    monthKey: monthKeyOf(r.k) ?? String(r.k ?? ""),
    totalAmount: amount(r.totalAmount),
    paidAmount: amount(r.paidAmount),
    unpaidAmount: amount(r.unpaidAmount),
    count: count(r.count),
  }));
}

function readTopCustomers(rows: readonly SqlRow[]): AnalyticsTopCustomer[] {
  return rows
    .map((r) => ({
      customerId: typeof r.k === "string" && r.k !== "" ? r.k : null,
      name: typeof r.name === "string" ? r.name : null,
      invoiceCount: count(r.count),
      totalAmount: amount(r.totalAmount),
    }))
    .sort((a, b) => b.invoiceCount - a.invoiceCount || (b.totalAmount ?? 0) - (a.totalAmount ?? 0));
}

function readItemsSold(rows: readonly SqlRow[]): AnalyticsItemSold[] {
  return rows.map((r) => ({
    name: String(r.name ?? ""),
    unit: typeof r.unit === "string" ? r.unit : null,
    totalQuantity: Number(r.totalQuantity) || 0,
  }));
}

const run = (db: Db, query: AnalyticsQuery): Promise<SqlRow[]> => db.select<SqlRow>(query.sql, query.values);

const groups = (rows: readonly SqlRow[], grp: string): SqlRow[] => rows.filter((r) => r.grp === grp);

export async function getAnalyticsDataWith(db: Db, currency: string, startDate: string, endDate: string): Promise<AnalyticsData> {
  const docs = await rangedDocuments(db, "invoices", currency, dateNumberRange(startDate, endDate));
  const [figures, itemsSold] = await Promise.all([run(db, figuresQuery(docs, true)), run(db, itemsSoldQuery(docs, SQL_TRIM_CHARACTERS))]);
  const months = groups(figures, "month");
  return {
    summary: readSummary(months),
    monthly: readMonths(months),
    topCustomers: readTopCustomers(groups(figures, "party")),
    itemsSold: readItemsSold(itemsSold),
  };
}

/** Sales invoices (instalment sales included) of the currency issued from `startDate` to
 * `endDate`: summary, months, the five customers with the most invoices, quantities sold. */
export async function getAnalyticsData(currency: string, startDate: string, endDate: string): Promise<AnalyticsData> {
  return getAnalyticsDataWith(await getDb(), currency, startDate, endDate);
}

export async function getAnalyticsDataPurchasesWith(
  db: Db,
  currency: string,
  startDate: string,
  endDate: string,
): Promise<PurchaseAnalyticsData> {
  const docs = await rangedDocuments(db, "purchases", currency, dateNumberRange(startDate, endDate));
  const months = groups(await run(db, figuresQuery(docs, false)), "month");
  return { summary: readSummary(months), monthly: readMonths(months) };
}

/** Purchases of the currency issued from `startDate` to `endDate`: summary and months. */
export async function getAnalyticsDataPurchases(currency: string, startDate: string, endDate: string): Promise<PurchaseAnalyticsData> {
  return getAnalyticsDataPurchasesWith(await getDb(), currency, startDate, endDate);
}

// The two read-only queries of the analytics page and the home dashboard: sales invoices or
// purchases of one currency whose issue date lies in a range (both bounds included).
import { SQL_TRIM_CHARACTERS } from "../catalogue/itemCodes";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { round2 } from "../invoices/arithmetic";
import { itemsSoldQuery, monthlyQuery, summaryQuery, topCustomersQuery, type AnalyticsQuery } from "./analyticsQueries";
import { dateNumberRange, rangedDocuments } from "./documentRange";
import { monthKeyOf } from "./monthKey";
import type { AnalyticsData, AnalyticsItemSold, AnalyticsMonth, AnalyticsSummary, AnalyticsTopCustomer, PurchaseAnalyticsData } from "./types";

type SqlRow = Record<string, unknown>;

/** A sum as the reports show it: rounded to cents, null when there was nothing to add. */
const amount = (value: unknown): number | null => (value === null || value === undefined ? null : round2(Number(value) || 0));
const count = (value: unknown): number => Number(value) || 0;

function readSummary(row: SqlRow | undefined): AnalyticsSummary {
  const r = row ?? {};
  return {
    count: count(r.count),
    totalAmount: amount(r.totalAmount),
    paidAmount: amount(r.paidAmount),
    unpaidAmount: amount(r.unpaidAmount),
    paidCount: count(r.paidCount),
    partialCount: count(r.partialCount),
    unpaidCount: count(r.unpaidCount),
  };
}

function readMonths(rows: SqlRow[]): AnalyticsMonth[] {
  return rows.map((r) => ({
    monthKey: monthKeyOf(r.monthKey) ?? String(r.monthKey ?? ""),
    totalAmount: amount(r.totalAmount),
    paidAmount: amount(r.paidAmount),
    unpaidAmount: amount(r.unpaidAmount),
    count: count(r.count),
  }));
}

function readTopCustomers(rows: SqlRow[]): AnalyticsTopCustomer[] {
  return rows.map((r) => ({
    customerId: typeof r.customerId === "string" && r.customerId !== "" ? r.customerId : null,
    name: typeof r.name === "string" ? r.name : null,
    invoiceCount: count(r.invoiceCount),
    totalAmount: amount(r.totalAmount),
  }));
}

function readItemsSold(rows: SqlRow[]): AnalyticsItemSold[] {
  return rows.map((r) => ({
    name: String(r.name ?? ""),
    unit: typeof r.unit === "string" ? r.unit : null,
    totalQuantity: Number(r.totalQuantity) || 0,
  }));
}

const run = (db: Db, query: AnalyticsQuery): Promise<SqlRow[]> => db.select<SqlRow>(query.sql, query.values);

export async function getAnalyticsDataWith(db: Db, currency: string, startDate: string, endDate: string): Promise<AnalyticsData> {
  const docs = await rangedDocuments(db, "invoices", currency, dateNumberRange(startDate, endDate));
  const [summary, monthly, topCustomers, itemsSold] = await Promise.all([
    run(db, summaryQuery(docs)),
    run(db, monthlyQuery(docs)),
    run(db, topCustomersQuery(docs)),
    run(db, itemsSoldQuery(docs, SQL_TRIM_CHARACTERS)),
  ]);
  return {
    summary: readSummary(summary[0]),
    monthly: readMonths(monthly),
    topCustomers: readTopCustomers(topCustomers),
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
  const [summary, monthly] = await Promise.all([run(db, summaryQuery(docs)), run(db, monthlyQuery(docs))]);
  return { summary: readSummary(summary[0]), monthly: readMonths(monthly) };
}

/** Purchases of the currency issued from `startDate` to `endDate`: summary and months. */
export async function getAnalyticsDataPurchases(currency: string, startDate: string, endDate: string): Promise<PurchaseAnalyticsData> {
  return getAnalyticsDataPurchasesWith(await getDb(), currency, startDate, endDate);
}

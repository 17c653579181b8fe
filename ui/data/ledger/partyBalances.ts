// Balances of one party, and the summary over all parties of one side.
import { chunked, idList, placeholders } from "../db/chunks";
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { balanceValue, COUNTED_ROW, keptBalancesSql, ledgerTables, ROUNDED_SUM, ROW_CURRENCY } from "./ledgerTables";
import type { Balances, BalancesSummary, LedgerSide } from "./types";

/** Every currency in which the party has counted rows, with its balance (0 included). */
export async function getPartyBalancesWith(db: Db, side: LedgerSide, partyId: string): Promise<Balances> {
  const { ledger, partyColumn } = ledgerTables(side);
  const rows = await db.select<{ currency: string; balance: number }>(
    `SELECT ${ROW_CURRENCY} AS currency, ${ROUNDED_SUM} AS balance FROM ${ledger} l ` +
      `WHERE l.${partyColumn} = ? AND ${COUNTED_ROW} GROUP BY ${ROW_CURRENCY}`,
    [partyId],
  );
  const balances: Balances = {};
  for (const row of rows) balances[String(row.currency)] = balanceValue(row.balance);
  return balances;
}

/** The balances of several parties in one grouped read (per chunk of ids), each as
 * `getPartyBalancesWith` answers it; a party without counted rows gets an empty object. */
export async function getPartiesBalancesWith(db: Db, side: LedgerSide, partyIds: readonly string[]): Promise<Record<string, Balances>> {
  const { ledger, partyColumn } = ledgerTables(side);
  const ids = idList(partyIds);
  const result: Record<string, Balances> = {};
  for (const id of ids) result[id] = {};
  for (const chunk of chunked(ids)) {
    const rows = await db.select<{ partyId: string; currency: string; balance: number }>(
      `SELECT l.${partyColumn} AS partyId, ${ROW_CURRENCY} AS currency, ${ROUNDED_SUM} AS balance FROM ${ledger} l ` +
        `WHERE l.${partyColumn} IN (${placeholders(chunk.length)}) AND ${COUNTED_ROW} ` +
        `GROUP BY l.${partyColumn}, ${ROW_CURRENCY}`,
      chunk,
    );
    for (const row of rows) {
      const balances = result[String(row.partyId)];
      if (balances) balances[String(row.currency)] = balanceValue(row.balance);
    }
  }
  return result;
}

export async function getCustomersBalances(customerIds: readonly string[]): Promise<Record<string, Balances>> {
  return getPartiesBalancesWith(await getDb(), "customer", customerIds);
}

export async function getCustomerBalances(customerId: string): Promise<Balances> {
  return getPartyBalancesWith(await getDb(), "customer", customerId);
}

export async function getSupplierBalances(supplierId: string): Promise<Balances> {
  return getPartyBalancesWith(await getDb(), "supplier", supplierId);
}

/** Per party and currency, the rounded balance, as kept with every ledger write. */
function perPartySums(side: LedgerSide): string {
  return keptBalancesSql(side);
}

export async function getBalancesSummaryWith(db: Db, side: LedgerSide): Promise<BalancesSummary> {
  const sums = perPartySums(side);
  const totals = await db.select<{ currency: string; debt: number; credit: number }>(
    `WITH sums AS (${sums}) SELECT currency, ` +
      "ROUND(TOTAL(CASE WHEN balance > 0 THEN balance ELSE 0 END), 2) AS debt, " +
      "ROUND(TOTAL(CASE WHEN balance < 0 THEN -balance ELSE 0 END), 2) AS credit " +
      "FROM sums GROUP BY currency",
  );
  const [counts] = await db.select<{ debtors: number; creditors: number }>(
    `WITH sums AS (${sums}) SELECT ` +
      "COUNT(DISTINCT CASE WHEN balance > 0 THEN partyId END) AS debtors, " +
      "COUNT(DISTINCT CASE WHEN balance < 0 THEN partyId END) AS creditors FROM sums",
  );
  const summary: BalancesSummary = {
    debtTotals: {},
    creditTotals: {},
    uniqueDebtorsCount: balanceValue(counts?.debtors),
    uniqueCreditorsCount: balanceValue(counts?.creditors),
  };
  for (const row of totals) {
    const debt = balanceValue(row.debt);
    const credit = balanceValue(row.credit);
    if (debt > 0) summary.debtTotals[String(row.currency)] = debt;
    if (credit > 0) summary.creditTotals[String(row.currency)] = credit;
  }
  return summary;
}

/** What all customers owe and are owed, per currency, and how many are debtors or creditors
 * (a customer owing in one currency and holding credit in another counts in both). */
export async function getCustomersBalancesSummary(): Promise<BalancesSummary> {
  return getBalancesSummaryWith(await getDb(), "customer");
}

export async function getSuppliersBalancesSummary(): Promise<BalancesSummary> {
  return getBalancesSummaryWith(await getDb(), "supplier");
}

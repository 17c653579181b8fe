// Parties with their balances: the paged lists (filtered by debtor or creditor) and the report
// lists. Paging is by party in the query, and a page's balances come from one query.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { partySearchCondition } from "../customers/partySearch";
import { parsePartyData, partyColumns } from "../customers/partyRecord";
import type { Page, PartyRow } from "../customers/types";
import { balanceValue, keptBalancesSql, ledgerTables, partyQualifiesSql } from "./ledgerTables";
import type { BalanceFilter, LedgerSide, PartyWithBalances, SupplierWithBalances } from "./types";

const BALANCES_PAGE_SIZE = 15;

const PARTY_SELECT = "p.id, p.name, p.phone, p.secondPhone, p.localPhone, p.nationalCode, p.address, p.data";

interface PartyBalanceRow extends PartyRow {
  balanceCurrency: string;
  balanceAmount: number;
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

function partyOf(row: PartyRow, data: Record<string, unknown>): PartyWithBalances {
  const party: PartyWithBalances = { ...partyColumns(row), balances: {} };
  if (data.type !== undefined && data.type !== null && data.type !== "") party.type = String(data.type);
  return party;
}

/** Rows of (party, currency, balance), in order, folded into one entry per party. */
function groupByParty(rows: PartyBalanceRow[], withBank: boolean): PartyWithBalances[] {
  const parties: PartyWithBalances[] = [];
  let last: PartyWithBalances | undefined;
  for (const row of rows) {
    if (!last || last.id !== row.id) {
      const data = parsePartyData(row.data);
      last = partyOf(row, data);
      if (withBank) {
        Object.assign(last, {
          holderName: text(data.holderName),
          bankName: text(data.bankName),
          card: text(data.card),
          iban: text(data.iban),
          account: text(data.account),
        });
      }
      parties.push(last);
    }
    if (row.balanceCurrency !== undefined) last.balances[String(row.balanceCurrency)] = balanceValue(row.balanceAmount);
  }
  return parties;
}

export interface BalancesPageQuery {
  page?: number;
  pageSize?: number;
  search?: string;
  filter?: BalanceFilter | string;
}

export async function getPartiesWithBalancesPaginatedWith(
  db: Db,
  side: LedgerSide,
  query: BalancesPageQuery = {},
): Promise<Page<PartyWithBalances>> {
  const { parties } = ledgerTables(side);
  const kept = keptBalancesSql(side);
  const { limit, offset } = pageWindow(query.page ?? 1, query.pageSize ?? BALANCES_PAGE_SIZE, BALANCES_PAGE_SIZE);
  const search = partySearchCondition(parties, query.search ?? "", "p");
  // A party qualifies when at least one of its per-currency balances meets the filter.
  const qualifies = partyQualifiesSql(side, query.filter);
  const where = `${search.sql} AND ${qualifies}`;

  // The page of parties (walked in the name order of the parties' index, so only the parties
  // up to the page are ordered, however many qualify), the number of all qualifying ones
  // (counted without ordering), then every non-zero balance of the page's parties, whatever
  // the filter: one query.
  const rows = await db.select<PartyBalanceRow & { matchCount: number }>(
    `WITH page AS MATERIALIZED (SELECT ${PARTY_SELECT} FROM ${parties} p WHERE ${where} ` +
      "ORDER BY p.name COLLATE fa ASC, p.id ASC LIMIT ? OFFSET ?), " +
      `matches AS MATERIALIZED (SELECT COUNT(*) AS matchCount FROM ${parties} p WHERE ${where}), ` +
      `sums AS (SELECT * FROM (${kept}) k WHERE k.partyId IN (SELECT id FROM page)) ` +
      "SELECT page.*, matches.matchCount AS matchCount, sums.currency AS balanceCurrency, sums.balance AS balanceAmount FROM page " +
      "JOIN sums ON sums.partyId = page.id CROSS JOIN matches WHERE sums.balance != 0 " +
      "ORDER BY page.name COLLATE fa ASC, page.id ASC, sums.currency ASC",
    [...search.values, limit, offset, ...search.values],
  );
  let totalCount = balanceValue(rows[0]?.matchCount);
  if (rows.length === 0 && offset > 0) {
    const [count] = await db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM ${parties} p WHERE ${where}`, search.values);
    totalCount = balanceValue(count?.total);
  }
  return { data: groupByParty(rows, false), totalCount };
}

/** A page of the customers matching the search that have a balance meeting the filter
 * ("debtor" > 0, "creditor" < 0, else any non-zero), by name, each with all its non-zero balances. */
export async function getCustomersWithBalancesPaginated(
  page = 1,
  pageSize: number = BALANCES_PAGE_SIZE,
  search = "",
  filter: BalanceFilter | string = "all",
): Promise<Page<PartyWithBalances>> {
  return getPartiesWithBalancesPaginatedWith(await getDb(), "customer", { page, pageSize, search, filter });
}

export async function getSuppliersWithBalancesPaginated(
  page = 1,
  pageSize: number = BALANCES_PAGE_SIZE,
  search = "",
  filter: BalanceFilter | string = "all",
): Promise<Page<PartyWithBalances>> {
  return getPartiesWithBalancesPaginatedWith(await getDb(), "supplier", { page, pageSize, search, filter });
}

export async function getPartiesBalancesForReportWith(db: Db, side: LedgerSide): Promise<PartyWithBalances[]> {
  const { parties } = ledgerTables(side);
  const rows = await db.select<PartyBalanceRow>(
    `WITH sums AS (${keptBalancesSql(side)}) ` +
      `SELECT ${PARTY_SELECT}, sums.currency AS balanceCurrency, sums.balance AS balanceAmount FROM ${parties} p ` +
      "JOIN sums ON sums.partyId = p.id WHERE sums.balance != 0 ORDER BY p.name COLLATE fa ASC, p.id ASC, sums.currency ASC",
  );
  return groupByParty(rows, side === "supplier");
}

/** Every customer with a non-zero balance in some currency, by name, with those balances. */
export async function getCustomersBalancesForReport(): Promise<PartyWithBalances[]> {
  return getPartiesBalancesForReportWith(await getDb(), "customer");
}

/** The same over suppliers, with their bank fields. */
export async function getSuppliersBalancesForReport(): Promise<SupplierWithBalances[]> {
  return (await getPartiesBalancesForReportWith(await getDb(), "supplier")) as SupplierWithBalances[];
}

// One page of a party's ledger, newest first, each row with the running balance of its
// currency. A big party's ledger (tens of thousands of rows) is never read whole: the host sums
// in SQL with a window over the party's rows and answers only the page. Web mode has no window
// functions, so there the same figures come from walking the party's rows.
import type { Db } from "../db/connection";
import { MemoryDb } from "../db/memoryDb";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { round2 } from "../format";
import { type LedgerBalanceRow, walkLedger } from "./ledgerWalk";
import { COUNTED_ROW, ROW_CURRENCY, ledgerTables } from "./ledgerTables";
import type { LedgerEntry, LedgerSide } from "./types";

export const LEDGER_PAGE_SIZE = 50;

export interface LedgerPageQuery {
  page?: number;
  pageSize?: number;
  /** Only the rows of this currency ("IRT" takes the rows without one too); null or absent
   * for every currency. */
  currency?: string | null;
}

export interface LedgerPage {
  rows: LedgerBalanceRow[];
  /** How many rows the filter keeps, over all pages. */
  totalCount: number;
  /** Every currency of the party's ledger, whatever the filter, in code order. */
  currencies: string[];
}

const CLOCK = "CAST(l.tdate AS REAL)";

type SqlRow = LedgerEntry & { rowCurrency: string; runningSum: number | null };

async function pageFromSql(db: Db, side: LedgerSide, partyId: string, query: LedgerPageQuery): Promise<LedgerPage> {
  const { ledger, partyColumn } = ledgerTables(side);
  const { limit, offset } = pageWindow(query.page, query.pageSize, LEDGER_PAGE_SIZE);
  const currency = query.currency ?? null;
  // The window runs over the party's rows of every currency, so a currency filter never
  // changes a balance; the filter and the page apply to its answer.
  const walked =
    `SELECT l.*, ${ROW_CURRENCY} AS rowCurrency, ` +
    `TOTAL(CASE WHEN ${COUNTED_ROW} THEN l.amount ELSE 0 END) OVER (PARTITION BY ${ROW_CURRENCY} ` +
    `ORDER BY ${CLOCK}, l.id ROWS UNBOUNDED PRECEDING) AS runningSum, ${CLOCK} AS clock ` +
    `FROM ${ledger} l WHERE l.${partyColumn} = ?`;
  const [rows, counts] = await Promise.all([
    db.select<SqlRow>(
      `SELECT w.* FROM (${walked}) w WHERE (? IS NULL OR w.rowCurrency = ?) ORDER BY w.clock DESC, w.id DESC LIMIT ? OFFSET ?`,
      [partyId, currency, currency, limit, offset],
    ),
    db.select<{ currency: string; n: number }>(
      `SELECT ${ROW_CURRENCY} AS currency, COUNT(*) AS n FROM ${ledger} l WHERE l.${partyColumn} = ? GROUP BY 1 ORDER BY 1`,
      [partyId],
    ),
  ]);
  const totalCount = counts.reduce((sum, c) => (currency === null || c.currency === currency ? sum + Number(c.n) : sum), 0);
  return {
    rows: rows.map(({ runningSum, clock: _clock, ...row }: SqlRow & { clock?: unknown }) => ({
      ...row,
      runningBalance: round2(Number(runningSum) || 0),
    })),
    totalCount,
    currencies: counts.map((c) => c.currency),
  };
}

async function pageFromWalk(db: Db, side: LedgerSide, partyId: string, query: LedgerPageQuery): Promise<LedgerPage> {
  const { ledger, partyColumn } = ledgerTables(side);
  const { limit, offset } = pageWindow(query.page, query.pageSize, LEDGER_PAGE_SIZE);
  const currency = query.currency ?? null;
  const all = await db.select<LedgerEntry>(`SELECT * FROM ${ledger} WHERE ${partyColumn} = ?`, [partyId]);
  const walked = walkLedger(all.filter((row) => row[partyColumn] === partyId));
  const kept = walked.filter((row) => currency === null || row.rowCurrency === currency).reverse();
  return {
    rows: kept.slice(offset, offset + limit),
    totalCount: kept.length,
    currencies: [...new Set(walked.map((row) => row.rowCurrency))].sort(),
  };
}

export async function getPartyLedgerPageWith(db: Db, side: LedgerSide, partyId: string, query: LedgerPageQuery = {}): Promise<LedgerPage> {
  return db instanceof MemoryDb ? pageFromWalk(db, side, partyId, query) : pageFromSql(db, side, partyId, query);
}

export async function getCustomerLedgerPage(customerId: string, query: LedgerPageQuery = {}): Promise<LedgerPage> {
  return getPartyLedgerPageWith(await getDb(), "customer", customerId, query);
}

export async function getSupplierLedgerPage(supplierId: string, query: LedgerPageQuery = {}): Promise<LedgerPage> {
  return getPartyLedgerPageWith(await getDb(), "supplier", supplierId, query);
}

// The running balance of a party's ledger, walked in memory: rows in the order they were
// written (the clock number, then the id), one sum per currency, "credit_used" rows leaving the
// sum unchanged. The paged read answers the same figures from SQL; web mode uses this walk.
import { round2 } from "../format";
import type { LedgerEntry } from "./types";

/** A ledger row with its currency ("IRT" when missing) and its currency's sum after it. */
export interface LedgerBalanceRow extends LedgerEntry {
  rowCurrency: string;
  runningBalance: number;
}

/** A row's currency; a missing or blank one counts as "IRT". */
export function rowCurrencyOf(entry: Pick<LedgerEntry, "currency">): string {
  const code = typeof entry.currency === "string" ? entry.currency.trim() : "";
  return code === "" ? "IRT" : code;
}

// As SQLite orders CAST(tdate AS REAL): a missing clock first, unreadable text as 0.
function clockOf(entry: LedgerEntry): number {
  if (entry.tdate === null || entry.tdate === undefined) return Number.NEGATIVE_INFINITY;
  const n = Number.parseFloat(String(entry.tdate));
  return Number.isFinite(n) ? n : 0;
}

/** Oldest first: the clock number, then the id. */
export function writtenOrder(a: LedgerEntry, b: LedgerEntry): number {
  const byClock = clockOf(a) - clockOf(b);
  if (byClock !== 0 && !Number.isNaN(byClock)) return byClock;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

/** Every row with its running balance, oldest first. */
export function walkLedger(entries: readonly LedgerEntry[]): LedgerBalanceRow[] {
  const sums = new Map<string, number>();
  return [...entries].sort(writtenOrder).map((entry) => {
    const currency = rowCurrencyOf(entry);
    const before = sums.get(currency) ?? 0;
    const after = entry.type === "credit_used" ? before : before + (Number(entry.amount) || 0);
    sums.set(currency, after);
    return { ...entry, rowCurrency: currency, runningBalance: round2(after) + 0 };
  });
}

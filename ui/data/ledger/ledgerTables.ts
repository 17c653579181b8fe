// The two ledgers and the SQL pieces of the balance rule. Table and column names come only
// from here.
import { BALANCE_FILTERS, BALANCE_TABLES } from "../db/derivedSchema";
import type { LedgerSide } from "./types";

export interface LedgerTables {
  ledger: "customer_ledger" | "supplier_ledger";
  parties: "customers" | "suppliers";
  partyColumn: "customerId" | "supplierId";
  /** The per-party, per-currency balances kept with every ledger write. */
  balances: string;
}

const CUSTOMER: LedgerTables = Object.freeze({
  ledger: "customer_ledger",
  parties: "customers",
  partyColumn: "customerId",
  balances: BALANCE_TABLES.customer_ledger.table,
});
const SUPPLIER: LedgerTables = Object.freeze({
  ledger: "supplier_ledger",
  parties: "suppliers",
  partyColumn: "supplierId",
  balances: BALANCE_TABLES.supplier_ledger.table,
});

/** The kept balances as (`partyId`, `currency`, `balance` rounded to cents), one row per party
 * and currency with counted rows: the same as summing the ledger by the balance rule. */
export function keptBalancesSql(side: LedgerSide | string): string {
  const { balances, partyColumn } = ledgerTables(side);
  return `SELECT b.${partyColumn} AS partyId, b.currency AS currency, ROUND(b.balance, 2) AS balance FROM ${balances} b`;
}

export function ledgerTables(side: LedgerSide | string): LedgerTables {
  return side === "customer" ? CUSTOMER : SUPPLIER;
}

/** A row's currency; a missing one counts as "IRT". `l` is the ledger's alias. */
export const ROW_CURRENCY = "COALESCE(NULLIF(TRIM(l.currency), ''), 'IRT')";

/** Rows that count towards a balance: every type except "credit_used" (a NULL type counts). */
export const COUNTED_ROW = "l.type IS NOT 'credit_used'";

/** A per-currency balance, rounded to cents before it is compared with 0 or shown, so that
 * 0.1 + 0.2 paid against 0.3 is settled. */
export const ROUNDED_SUM = "ROUND(TOTAL(l.amount), 2)";

/** The comparison a per-currency balance must meet for each list filter. */
export function filterComparison(filter: string | undefined): "> 0" | "< 0" | "!= 0" {
  if (filter === "debtor") return BALANCE_FILTERS.debtor;
  if (filter === "creditor") return BALANCE_FILTERS.creditor;
  return BALANCE_FILTERS.open;
}

/** True for a party (of alias `p`) with a kept balance meeting the filter. Written as the
 * filters' indexes are made, so that each is read from its own index. */
export function partyQualifiesSql(side: LedgerSide | string, filter: string | undefined): string {
  const { balances, partyColumn } = ledgerTables(side);
  return `EXISTS (SELECT 1 FROM ${balances} b WHERE b.${partyColumn} = p.id AND ROUND(b.balance, 2) ${filterComparison(filter)})`;
}

/** A balance value as answered: a number, with -0 written as 0. */
export function balanceValue(value: unknown): number {
  const n = Number(value);
  return Number.isFinite(n) ? n + 0 : 0;
}

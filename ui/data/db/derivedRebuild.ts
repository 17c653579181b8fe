// Bringing the derived figures in step with the documents and ledgers they come from: a
// database written before they existed (an older file, a restored archive) has none, and a
// table dropped and made again leaves stale ones. The check only counts; a second open of an
// up-to-date file writes nothing.
import type { Db } from "./connection";
import {
  BALANCE_TABLES,
  BALANCED_LEDGERS,
  documentFiguresSql,
  ledgerBalancesSql,
  TOTALLED_TABLES,
  TOTALS_FIGURES,
  TOTALS_TABLES,
  type BalancedLedger,
  type TotalledTable,
} from "./derivedSchema";

async function totalsInStep(db: Db, table: TotalledTable): Promise<boolean> {
  const totals = TOTALS_TABLES[table];
  const [row] = await db.select<{ rows: number; counted: number; odd: number }>(
    `SELECT (SELECT COUNT(*) FROM ${table}) AS rows, (SELECT TOTAL(documents) FROM ${totals}) AS counted, ` +
      `(SELECT COUNT(*) FROM ${totals} WHERE documents <= 0) AS odd`,
  );
  return Number(row?.rows) === Number(row?.counted) && Number(row?.odd) === 0;
}

async function balancesInStep(db: Db, ledger: BalancedLedger): Promise<boolean> {
  const { table, partyColumn } = BALANCE_TABLES[ledger];
  const [row] = await db.select<{ rows: number; counted: number; odd: number }>(
    `SELECT (SELECT COUNT(*) FROM ${ledger} WHERE type IS NOT 'credit_used' AND ${partyColumn} IS NOT NULL) AS rows, ` +
      `(SELECT TOTAL(entries) FROM ${table}) AS counted, (SELECT COUNT(*) FROM ${table} WHERE entries <= 0) AS odd`,
  );
  return Number(row?.rows) === Number(row?.counted) && Number(row?.odd) === 0;
}

/** Recomputes one table's per-currency totals from its documents. */
export async function rebuildTotals(db: Db, table: TotalledTable): Promise<void> {
  const totals = TOTALS_TABLES[table];
  await db.execute(`DELETE FROM ${totals}`);
  await db.execute(
    `INSERT INTO ${totals} (currency, ${TOTALS_FIGURES.join(", ")}) SELECT currency, ${TOTALS_FIGURES.join(", ")} ` +
      `FROM (${documentFiguresSql("x", `${table} x`)})`,
  );
}

/** Recomputes one ledger's per-party balances from its rows. */
export async function rebuildBalances(db: Db, ledger: BalancedLedger): Promise<void> {
  const { table, partyColumn } = BALANCE_TABLES[ledger];
  await db.execute(`DELETE FROM ${table}`);
  await db.execute(
    `INSERT INTO ${table} (${partyColumn}, currency, balance, entries) SELECT partyId, currency, balance, entries ` +
      `FROM (${ledgerBalancesSql(ledger, "x", `${ledger} x`)})`,
  );
}

/** What the check found out of step and rebuilt (empty on an up-to-date file). */
export interface DerivedRebuild {
  totals: TotalledTable[];
  balances: BalancedLedger[];
}

/** Rebuilds every derived table that does not match what it derives from. */
export async function rebuildDerivedFigures(db: Db): Promise<DerivedRebuild> {
  const done: DerivedRebuild = { totals: [], balances: [] };
  for (const table of TOTALLED_TABLES) {
    if (await totalsInStep(db, table)) continue;
    await rebuildTotals(db, table);
    done.totals.push(table);
  }
  for (const ledger of BALANCED_LEDGERS) {
    if (await balancesInStep(db, ledger)) continue;
    await rebuildBalances(db, ledger);
    done.balances.push(ledger);
  }
  return done;
}

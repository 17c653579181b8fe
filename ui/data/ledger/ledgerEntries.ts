// A party's ledger rows, and the hand-made operations on single rows.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { persianDateToNumber } from "../format";
import { ledgerTables } from "./ledgerTables";
import type { LedgerEntry, LedgerEntryChanges, LedgerResult, LedgerSide } from "./types";

// Newest first by the date number (dates may be written in any digit script, so their text
// does not sort), then by id descending. The party's rows are read whole and sorted here.
function newestFirst(a: LedgerEntry, b: LedgerEntry): number {
  const byDate = persianDateToNumber(b.date) - persianDateToNumber(a.date);
  if (byDate !== 0) return byDate;
  return a.id < b.id ? 1 : a.id > b.id ? -1 : 0;
}

export async function getPartyLedgerWith(db: Db, side: LedgerSide, partyId: string): Promise<LedgerEntry[]> {
  const { ledger, partyColumn } = ledgerTables(side);
  const rows = await db.select<LedgerEntry>(`SELECT * FROM ${ledger} WHERE ${partyColumn} = ?`, [partyId]);
  return rows.sort(newestFirst);
}

export async function getCustomerLedger(customerId: string): Promise<LedgerEntry[]> {
  return getPartyLedgerWith(await getDb(), "customer", customerId);
}

export async function getSupplierLedger(supplierId: string): Promise<LedgerEntry[]> {
  return getPartyLedgerWith(await getDb(), "supplier", supplierId);
}

const finiteAmount = (amount: unknown): number | null => {
  if (amount === null || amount === undefined || amount === "") return null;
  const n = Number(amount);
  return Number.isFinite(n) ? n : null;
};

const currencyOrDefault = (currency: unknown): string => (typeof currency === "string" && currency.trim() !== "" ? currency : "IRT");

export type AdjustResult = { success: true; id: string } | { success: false; error: "invalid_amount" };

export async function adjustPartyBalanceWith(
  db: Db,
  side: LedgerSide,
  partyId: string,
  amount: number | string,
  currency: string,
  description: string,
  date: string,
): Promise<AdjustResult> {
  const value = finiteAmount(amount);
  if (value === null) return { success: false, error: "invalid_amount" };
  const { ledger, partyColumn } = ledgerTables(side);
  const id = crypto.randomUUID();
  await db.write(
    `INSERT INTO ${ledger} (id, ${partyColumn}, date, tdate, type, amount, currency, reference_id, description, paymentId) ` +
      "VALUES (?, ?, ?, ?, 'manual_adjustment', ?, ?, 'manual', ?, NULL)",
    [id, partyId, date, String(Date.now()), value, currencyOrDefault(currency), description ?? ""],
  );
  return { success: true, id };
}

/** A manual adjustment row with the amount's sign as given (negative lowers the balance). */
export async function adjustCustomerBalance(
  customerId: string,
  amount: number | string,
  currency: string,
  description: string,
  date: string,
): Promise<AdjustResult> {
  return adjustPartyBalanceWith(await getDb(), "customer", customerId, amount, currency, description, date);
}

export async function adjustSupplierBalance(
  supplierId: string,
  amount: number | string,
  currency: string,
  description: string,
  date: string,
): Promise<AdjustResult> {
  return adjustPartyBalanceWith(await getDb(), "supplier", supplierId, amount, currency, description, date);
}

export async function updateLedgerEntryWith(
  db: Db,
  id: string,
  side: LedgerSide | string,
  changes: LedgerEntryChanges,
): Promise<LedgerResult> {
  const amount = finiteAmount(changes.amount);
  if (amount === null) return { success: false, error: "invalid_amount" };
  const { ledger } = ledgerTables(side);
  const { rowsAffected } = await db.execute(`UPDATE ${ledger} SET amount = ?, date = ?, description = ?, currency = ? WHERE id = ?`, [
    amount,
    changes.date,
    changes.description ?? "",
    currencyOrDefault(changes.currency),
    id,
  ]);
  return rowsAffected > 0 ? { success: true } : { success: false, error: "not_found" };
}

/** Sets the amount, date, description and currency of a row of any type; side "customer"
 * addresses the customer ledger, anything else the supplier ledger. */
export async function updateLedgerEntry(id: string, side: LedgerSide | string, changes: LedgerEntryChanges): Promise<LedgerResult> {
  return updateLedgerEntryWith(await getDb(), id, side, changes);
}

export async function deleteLedgerEntryWith(db: Db, id: string, side: LedgerSide | string): Promise<LedgerResult> {
  const { ledger } = ledgerTables(side);
  const { rowsAffected } = await db.execute(`DELETE FROM ${ledger} WHERE id = ?`, [id]);
  return rowsAffected > 0 ? { success: true } : { success: false, error: "not_found" };
}

export async function deleteLedgerEntry(id: string, side: LedgerSide | string): Promise<LedgerResult> {
  return deleteLedgerEntryWith(await getDb(), id, side);
}

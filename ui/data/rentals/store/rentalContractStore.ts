// Writing rental contracts; every write brings the contract's ledger rows in step in the same
// transaction.
import { INVALID_AMOUNT, unreadableAmountField, type InvalidAmountRefusal } from "../../format/amountInput";
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { normalizeJalaliDate } from "../../expenses/dateToolkit";
import type { RentalContract } from "../types";
import { syncRentalLedgerWith } from "./rentalLedger";
import { nextRentalNumberWith } from "./rentalNumbering";
import { getRentalByIdWith } from "./rentalReads";
import { mergedRowFields, newRowData } from "../../expenses/rowValues";
import { RENTAL_COLUMNS, rentalColumns, rentalDataOf, rentalValues, validRentalStatus } from "./rentalRows";
import type { RentalIncomplete, RentalContractFields } from "./types";

const nowIso = (): string => new Date().toISOString();

/** The rent and the deposit, when given, must read as numbers (below 0 they are stored as 0). */
const MONEY_FIELDS = ["rentAmount", "deposit"] as const;

export async function addRentalWith(
  db: Db,
  fields: RentalContractFields,
): Promise<RentalContract | RentalIncomplete | InvalidAmountRefusal> {
  const f = fields ?? {};
  if (!f.rentalItemId || !f.startDate) return { error: "incomplete" };
  if (unreadableAmountField(f, MONEY_FIELDS) !== null) return { error: INVALID_AMOUNT };
  const columns = rentalColumns(f);
  return db.transaction(async (tx) => {
    const now = nowIso();
    const contract: RentalContract = {
      id: crypto.randomUUID(),
      ...columns,
      number: columns.number || (await nextRentalNumberWith(tx, columns.startDate)),
      data: rentalDataOf(newRowData(f)),
      createdAt: now,
      updatedAt: now,
    };
    await tx.write(`INSERT INTO rentals (id, ${RENTAL_COLUMNS.join(", ")}) VALUES (?, ${RENTAL_COLUMNS.map(() => "?").join(", ")})`, [
      contract.id,
      ...rentalValues(contract),
    ]);
    await syncRentalLedgerWith(tx, contract.id);
    return contract;
  });
}

/** Stores a new contract under the given or the next number of its year. */
export async function addRental(fields: RentalContractFields): Promise<RentalContract | RentalIncomplete | InvalidAmountRefusal> {
  return addRentalWith(await getDb(), fields);
}

export async function updateRentalWith(
  db: Db,
  id: string,
  changes: RentalContractFields,
): Promise<RentalContract | InvalidAmountRefusal | null> {
  const c = changes ?? {};
  if (unreadableAmountField(c, MONEY_FIELDS) !== null) return { error: INVALID_AMOUNT };
  return db.transaction(async (tx) => {
    const stored = await getRentalByIdWith(tx, id);
    if (!stored) return null;
    const merged = mergedRowFields(stored.data, c);
    const contract: RentalContract = {
      id,
      ...rentalColumns({ ...stored, ...merged }),
      // A number may be emptied by hand; it is never renumbered.
      number: c.number !== undefined ? String(c.number ?? "") : stored.number,
      data: rentalDataOf(merged),
      createdAt: stored.createdAt,
      updatedAt: nowIso(),
    };
    await tx.write(`UPDATE rentals SET ${RENTAL_COLUMNS.map((col) => `${col} = ?`).join(", ")} WHERE id = ?`, [
      ...rentalValues(contract),
      id,
    ]);
    await syncRentalLedgerWith(tx, id);
    return contract;
  });
}

/** Lays the changes over the stored contract; null when it does not exist. */
export async function updateRental(id: string, changes: RentalContractFields): Promise<RentalContract | InvalidAmountRefusal | null> {
  return updateRentalWith(await getDb(), id, changes);
}

export async function setRentalStatusWith(db: Db, id: string, status: string, returnDate = ""): Promise<true | null> {
  const valid = validRentalStatus(status);
  if (!valid) return null;
  return db.transaction(async (tx) => {
    // Only a return keeps its date: reopening or cancelling clears it.
    const date = valid === "ended" && returnDate ? normalizeJalaliDate(returnDate) : "";
    const result = await tx.execute("UPDATE rentals SET status = ?, returnDate = ?, updatedAt = ? WHERE id = ?", [
      valid,
      date,
      nowIso(),
      id,
    ]);
    if (result.rowsAffected === 0) return null;
    await syncRentalLedgerWith(tx, id);
    return true as const;
  });
}

/** Sets the status (and, for "ended", the return date); null for an unknown status or contract. */
export async function setRentalStatus(id: string, status: string, returnDate = ""): Promise<true | null> {
  return setRentalStatusWith(await getDb(), id, status, returnDate);
}

export async function deleteRentalWith(db: Db, id: string): Promise<true | { status: "has_payments" }> {
  return db.transaction(async (tx) => {
    const receipts = await tx.select("SELECT 1 FROM rental_payments WHERE rentalId = ? LIMIT 1", [id]);
    if (receipts.length > 0) return { status: "has_payments" } as const;
    await tx.write("DELETE FROM customer_ledger WHERE reference_id = ? AND type IN ('rental', 'rental_payment')", [id]);
    await tx.write("DELETE FROM rentals WHERE id = ?", [id]);
    return true as const;
  });
}

/** Deletes a contract without receipts, with its ledger rows. */
export async function deleteRental(id: string): Promise<true | { status: "has_payments" }> {
  return deleteRentalWith(await getDb(), id);
}

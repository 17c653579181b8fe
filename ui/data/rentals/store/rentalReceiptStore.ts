// Recording and deleting rent receipts, each with its ledger row.
import { INVALID_AMOUNT, unreadableAmountField, type InvalidAmountRefusal } from "../../format/amountInput";
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { roundCents, toAmount } from "../../expenses/amounts";
import { normalizeJalaliDate } from "../../expenses/dateToolkit";
import type { RentalReceipt } from "../types";
import { syncRentalLedgerWith } from "./rentalLedger";
import type { RentalIncomplete, RentalReceiptFields } from "./types";
import { textOf } from "../../expenses/rowValues";

type AddReceiptResult = RentalReceipt | RentalIncomplete | InvalidAmountRefusal | { error: "not_found" };

/** The receipt the fields make for a contract of the given currency, or why they make none. */
function receiptOf(fields: RentalReceiptFields, contractCurrency: string | null): RentalReceipt | AddReceiptRefusal {
  const f = fields ?? {};
  if (unreadableAmountField(f, ["amount"]) !== null) return { error: INVALID_AMOUNT };
  const amount = toAmount(f.amount);
  if (!f.rentalId || !(roundCents(amount) > 0)) return { error: "incomplete" };
  const paymentDate = normalizeJalaliDate(f.paymentDate).trim();
  if (!paymentDate) return { error: "incomplete" };
  return {
    id: crypto.randomUUID(),
    rentalId: String(f.rentalId),
    dueDate: normalizeJalaliDate(f.dueDate),
    amount,
    currency: f.currency || contractCurrency || "IRT",
    paymentDate,
    method: textOf(f.method),
    note: textOf(f.note),
    createdAt: new Date().toISOString(),
  };
}

type AddReceiptRefusal = Exclude<AddReceiptResult, RentalReceipt>;

const isRefusal = (answer: RentalReceipt | AddReceiptRefusal): answer is AddReceiptRefusal => "error" in answer;

async function insertReceipt(db: Db, r: RentalReceipt): Promise<void> {
  await db.write(
    "INSERT INTO rental_payments (id, rentalId, dueDate, amount, currency, paymentDate, method, note, createdAt) " +
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
    [r.id, r.rentalId, r.dueDate, r.amount, r.currency, r.paymentDate, r.method, r.note, r.createdAt],
  );
}

export async function addRentalPaymentWith(db: Db, fields: RentalReceiptFields): Promise<AddReceiptResult> {
  const f = fields ?? {};
  if (unreadableAmountField(f, ["amount"]) !== null) return { error: INVALID_AMOUNT };
  if (!f.rentalId || !(roundCents(toAmount(f.amount)) > 0)) return { error: "incomplete" };
  const rentalId = String(f.rentalId);
  return db.transaction(async (tx) => {
    const contracts = await tx.select<{ currency: string | null }>("SELECT currency FROM rentals WHERE id = ?", [rentalId]);
    if (contracts.length === 0) return { error: "not_found" } as const;
    const r = receiptOf(fields, contracts[0]!.currency);
    if (isRefusal(r)) return r;
    await insertReceipt(tx, r);
    await syncRentalLedgerWith(tx, rentalId);
    return r;
  });
}

export interface AddReceiptsResult {
  /** The receipts stored, in the order given. */
  posted: RentalReceipt[];
  /** Why the first one not stored was refused; null when all were stored. */
  stoppedAt: AddReceiptRefusal | null;
}

/** Records several receipts of one contract in one transaction, in order, stopping at the first
 * refused one (those before it are kept). The ledger is brought in step once, at the end. */
export async function addRentalPaymentsWith(db: Db, rentalId: string, list: readonly RentalReceiptFields[]): Promise<AddReceiptsResult> {
  if (!rentalId) return { posted: [], stoppedAt: { error: "incomplete" } };
  return db.transaction(async (tx) => {
    const contracts = await tx.select<{ currency: string | null }>("SELECT currency FROM rentals WHERE id = ?", [rentalId]);
    if (contracts.length === 0) return { posted: [], stoppedAt: { error: "not_found" } };
    const posted: RentalReceipt[] = [];
    let stoppedAt: AddReceiptRefusal | null = null;
    for (const fields of list) {
      const r = receiptOf({ ...fields, rentalId }, contracts[0]!.currency);
      if (isRefusal(r)) {
        stoppedAt = r;
        break;
      }
      await insertReceipt(tx, r);
      posted.push(r);
    }
    if (posted.length > 0) await syncRentalLedgerWith(tx, rentalId);
    return { posted, stoppedAt };
  });
}

export async function addRentalPayments(rentalId: string, list: readonly RentalReceiptFields[]): Promise<AddReceiptsResult> {
  return addRentalPaymentsWith(await getDb(), rentalId, list);
}

/** Records a receipt against a contract; refused without a contract, an amount above 0 or a
 * payment date. */
export async function addRentalPayment(fields: RentalReceiptFields): Promise<AddReceiptResult> {
  return addRentalPaymentWith(await getDb(), fields);
}

export async function deleteRentalPaymentWith(db: Db, id: string): Promise<true> {
  await db.transaction(async (tx) => {
    const rows = await tx.select<{ rentalId: string | null }>("SELECT rentalId FROM rental_payments WHERE id = ?", [id]);
    if (rows.length === 0) return;
    await tx.write("DELETE FROM rental_payments WHERE id = ?", [id]);
    if (rows[0]!.rentalId) await syncRentalLedgerWith(tx, rows[0]!.rentalId);
  });
  return true;
}

export async function deleteRentalPayment(id: string): Promise<true> {
  return deleteRentalPaymentWith(await getDb(), id);
}

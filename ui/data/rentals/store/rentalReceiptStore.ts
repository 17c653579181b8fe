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

export async function addRentalPaymentWith(db: Db, fields: RentalReceiptFields): Promise<AddReceiptResult> {
  const f = fields ?? {};
  if (unreadableAmountField(f, ["amount"]) !== null) return { error: INVALID_AMOUNT };
  const amount = toAmount(f.amount);
  if (!f.rentalId || !(roundCents(amount) > 0)) return { error: "incomplete" };
  const rentalId = String(f.rentalId);
  return db.transaction(async (tx) => {
    const contracts = await tx.select<{ currency: string | null }>("SELECT currency FROM rentals WHERE id = ?", [rentalId]);
    if (contracts.length === 0) return { error: "not_found" } as const;
    const paymentDate = normalizeJalaliDate(f.paymentDate).trim();
    if (!paymentDate) return { error: "incomplete" } as const;
    const r: RentalReceipt = {
      id: crypto.randomUUID(),
      rentalId,
      dueDate: normalizeJalaliDate(f.dueDate),
      amount,
      currency: f.currency || contracts[0]!.currency || "IRT",
      paymentDate,
      method: textOf(f.method),
      note: textOf(f.note),
      createdAt: new Date().toISOString(),
    };
    await tx.write(
      "INSERT INTO rental_payments (id, rentalId, dueDate, amount, currency, paymentDate, method, note, createdAt) " +
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      [r.id, r.rentalId, r.dueDate, r.amount, r.currency, r.paymentDate, r.method, r.note, r.createdAt],
    );
    await syncRentalLedgerWith(tx, rentalId);
    return r;
  });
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

// The customer ledger rows of a rental: the whole rent owed from the start date ("rental"), and
// one row per receipt ("rental_payment"). Rewritten from the contract and its receipts after
// every write, on the caller's transaction, so that two syncs of one contract never interleave.
import type { Db } from "../../db/connection";
import { getDb } from "../../db/sharedConnection";
import { roundCents } from "../../expenses/amounts";
import { getCurrencies } from "../../format/currency";
import { rentalTotalRent } from "../money";
import { getRentalByIdWith, getRentalPaymentsWith } from "./rentalReads";

interface LedgerRow {
  id: string;
  paymentId: string | null;
}

const DEFAULT_ITEM_NAME = "قلم اجاره";

/** The total as a whole number with comma thousands and the currency's symbol, when it has one. */
function amountText(total: number, currency: string): string {
  const digits = String(Math.round(total)).replace(/\B(?=(\d{3})+(?!\d))/g, ",");
  const symbol = getCurrencies().find((c) => c.value === currency)?.symbol;
  return symbol ? `${digits} ${symbol}` : digits;
}

async function deleteRows(db: Db, ids: readonly string[]): Promise<void> {
  if (ids.length === 0) return;
  await db.write(`DELETE FROM customer_ledger WHERE id IN (${ids.map(() => "?").join(", ")})`, ids);
}

interface LedgerValues {
  customerId: string;
  date: string;
  amount: number;
  currency: string;
  description: string;
}

/** Updates the first of the rows in place and drops any duplicates; inserts when there is none. */
async function writeRow(
  db: Db,
  rows: readonly LedgerRow[],
  values: LedgerValues,
  insert: { type: string; referenceId: string; paymentId: string | null },
): Promise<void> {
  const [first, ...duplicates] = rows;
  if (first) {
    await db.write("UPDATE customer_ledger SET customerId = ?, date = ?, amount = ?, currency = ?, description = ? WHERE id = ?", [
      values.customerId,
      values.date,
      values.amount,
      values.currency,
      values.description,
      first.id,
    ]);
    await deleteRows(
      db,
      duplicates.map((r) => r.id),
    );
    return;
  }
  await db.write(
    "INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency, reference_id, description, paymentId) " +
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    [
      crypto.randomUUID(),
      values.customerId,
      values.date,
      String(Date.now()),
      insert.type,
      values.amount,
      values.currency,
      insert.referenceId,
      values.description,
      insert.paymentId,
    ],
  );
}

export async function syncRentalLedgerWith(db: Db, rentalId: string): Promise<void> {
  await db.transaction(async (tx) => {
    const rental = await getRentalByIdWith(tx, rentalId);
    if (!rental) return;
    const existing = await tx.select<LedgerRow>(
      "SELECT id, paymentId FROM customer_ledger WHERE reference_id = ? AND type IN ('rental', 'rental_payment')",
      [rentalId],
    );
    const total = rentalTotalRent(rental);
    // A deleted customer keeps no rows: the ledger may only name customers that exist.
    const customerExists =
      rental.customerId !== "" && (await tx.select("SELECT 1 FROM customers WHERE id = ?", [rental.customerId])).length > 0;
    if (!customerExists || rental.status === "cancelled" || !(roundCents(total) > 0)) {
      await deleteRows(
        tx,
        existing.map((r) => r.id),
      );
      return;
    }

    const customerId = rental.customerId;
    const currency = rental.currency || "IRT";
    const itemName = rental.item?.name || DEFAULT_ITEM_NAME;
    const until = rental.endDate ? ` تا تاریخ ${rental.endDate}` : "";
    await writeRow(
      tx,
      existing.filter((r) => !r.paymentId),
      {
        customerId,
        date: rental.startDate,
        amount: total,
        currency,
        description: `اجاره ${itemName} به مبلغ ${amountText(total, currency)} از تاریخ ${rental.startDate}${until}`,
      },
      { type: "rental", referenceId: rentalId, paymentId: null },
    );

    const receipts = await getRentalPaymentsWith(tx, rentalId);
    const receiptIds = new Set(receipts.map((r) => r.id));
    await deleteRows(
      tx,
      existing.filter((r) => r.paymentId && !receiptIds.has(r.paymentId)).map((r) => r.id),
    );
    for (const receipt of receipts) {
      const dueText = receipt.dueDate ? ` بابت سررسید ${receipt.dueDate}` : "";
      const noteText = receipt.note ? ` - ${receipt.note}` : "";
      await writeRow(
        tx,
        existing.filter((r) => r.paymentId === receipt.id),
        {
          customerId,
          date: receipt.paymentDate || rental.startDate,
          amount: -Math.max(0, receipt.amount),
          currency: receipt.currency || currency,
          description: `پرداخت اجاره ${itemName}${dueText}${noteText}`,
        },
        { type: "rental_payment", referenceId: rentalId, paymentId: receipt.id },
      );
    }
  });
}

/** Rewrites the contract's ledger rows from the contract and its receipts. */
export async function syncRentalLedger(rentalId: string): Promise<void> {
  return syncRentalLedgerWith(await getDb(), rentalId);
}

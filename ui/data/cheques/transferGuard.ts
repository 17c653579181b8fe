// What a transferred (endorsed) cheque stands on: the payment, instalment or document it came
// from, and the purchase it was passed on to. Deleting any of them is refused until the
// transfer is reverted, so that the register never holds a transfer whose other side is gone.
import type { Db } from "../db/connection";
import { placeholders } from "../db/chunks";

export const CHEQUE_TRANSFERRED = "cheque_transferred" as const;

async function anyRow(db: Db, where: string, values: readonly unknown[]): Promise<boolean> {
  const [row] = await db.select<{ one: number }>(
    `SELECT 1 AS one FROM cheques WHERE transferredAt IS NOT NULL AND (${where}) LIMIT 1`,
    values,
  );
  return row !== undefined;
}

/** A transferred cheque came from one of these sales. */
export async function salesHoldTransferredCheque(db: Db, invoiceIds: readonly string[]): Promise<boolean> {
  if (invoiceIds.length === 0) return false;
  for (let i = 0; i < invoiceIds.length; i += 400) {
    const part = invoiceIds.slice(i, i + 400);
    if (await anyRow(db, `invoiceId IN (${placeholders(part.length)}) AND sourceType != 'manual'`, part)) return true;
  }
  return false;
}

/** A transferred cheque stands for this payment of a sale. */
export async function salePaymentHoldsTransferredCheque(db: Db, invoiceId: string, paymentId: string): Promise<boolean> {
  return anyRow(db, "invoiceId = ? AND paymentId = ? AND sourceType != 'manual'", [invoiceId, paymentId]);
}

/** A transferred cheque sits on one of these instalments (or on a group one of them is in). */
export async function installmentsHoldTransferredCheque(
  db: Db,
  invoiceId: string,
  installmentIds: readonly string[],
  chequeGroupIds: readonly string[],
): Promise<boolean> {
  const tests: string[] = [];
  const values: unknown[] = [invoiceId];
  if (installmentIds.length) {
    tests.push(`installmentId IN (${placeholders(installmentIds.length)})`);
    values.push(...installmentIds);
  }
  if (chequeGroupIds.length) {
    tests.push(`chequeGroupId IN (${placeholders(chequeGroupIds.length)})`);
    values.push(...chequeGroupIds);
  }
  if (tests.length === 0) return false;
  return anyRow(db, `invoiceId = ? AND sourceType != 'manual' AND (${tests.join(" OR ")})`, values);
}

/** A transferred cheque was passed on to one of these purchases, or came from one. */
export async function purchasesHoldTransferredCheque(db: Db, purchaseIds: readonly string[]): Promise<boolean> {
  for (let i = 0; i < purchaseIds.length; i += 400) {
    const part = purchaseIds.slice(i, i + 400);
    const marks = placeholders(part.length);
    if (await anyRow(db, `appliedPurchaseId IN (${marks}) OR (purchaseId IN (${marks}) AND sourceType = 'purchase')`, [...part, ...part])) {
      return true;
    }
  }
  return false;
}

/** The payment of a purchase is a transferred cheque passed on to it, or its own cheque was
 * transferred. */
export async function purchasePaymentHoldsTransferredCheque(db: Db, purchaseId: string, paymentId: string): Promise<boolean> {
  return anyRow(db, "(appliedPurchaseId = ? AND appliedPaymentId = ?) OR (purchaseId = ? AND paymentId = ? AND sourceType = 'purchase')", [
    purchaseId,
    paymentId,
    purchaseId,
    paymentId,
  ]);
}

/** A transferred cheque was passed on to this supplier, or concerns one of its purchases. */
export async function supplierHoldsTransferredCheque(db: Db, supplierIds: readonly string[]): Promise<boolean> {
  for (let i = 0; i < supplierIds.length; i += 400) {
    const part = supplierIds.slice(i, i + 400);
    const marks = placeholders(part.length);
    const purchases = `SELECT id FROM purchases WHERE supplierId IN (${marks})`;
    const where =
      `(partyType = 'supplier' AND partyId IN (${marks})) OR appliedPurchaseId IN (${purchases}) ` +
      `OR (purchaseId IN (${purchases}) AND sourceType = 'purchase')`;
    if (await anyRow(db, where, [...part, ...part, ...part])) return true;
  }
  return false;
}

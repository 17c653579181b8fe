// The register's word on the cheques of one purchase: one query for all of them, so the
// detail page shows a bounced cheque as the register has it.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";

export interface PurchaseChequeState {
  paymentId: string | null;
  status: string;
  transferred: boolean;
}

interface StateRow {
  purchaseId: string | null;
  paymentId: string | null;
  status: string | null;
  transferredAt: string | null;
}

export const PURCHASE_CHEQUE_STATES_SQL = "SELECT purchaseId, paymentId, status, transferredAt FROM cheques WHERE purchaseId = ?";

export async function getPurchaseChequeStatesWith(db: Db, purchaseId: string): Promise<PurchaseChequeState[]> {
  const rows = await db.select<StateRow>(PURCHASE_CHEQUE_STATES_SQL, [purchaseId]);
  // Web mode answers the whole register to this read: the rows are kept to the purchase here too.
  return rows
    .filter((row) => row.purchaseId === purchaseId)
    .map((row) => ({
      paymentId: row.paymentId ?? null,
      status: row.status ?? "pending",
      transferred: row.transferredAt !== null && row.transferredAt !== undefined,
    }));
}

export async function getPurchaseChequeStates(purchaseId: string): Promise<PurchaseChequeState[]> {
  return getPurchaseChequeStatesWith(await getDb(), purchaseId);
}

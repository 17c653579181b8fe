// The register's word on the cheques of one sales document: one query for all of them, so the
// detail page shows a bounced or transferred cheque as the register has it.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";

export interface InvoiceChequeState {
  paymentId: string | null;
  installmentId: string | null;
  chequeGroupId: string | null;
  status: string;
  transferred: boolean;
}

interface StateRow {
  invoiceId: string | null;
  originalInvoiceId: string | null;
  paymentId: string | null;
  installmentId: string | null;
  chequeGroupId: string | null;
  status: string | null;
  transferredAt: string | null;
}

export const INVOICE_CHEQUE_STATES_SQL =
  "SELECT invoiceId, originalInvoiceId, paymentId, installmentId, chequeGroupId, status, transferredAt FROM cheques WHERE invoiceId = ? OR originalInvoiceId = ?";

export async function getInvoiceChequeStatesWith(db: Db, invoiceId: string): Promise<InvoiceChequeState[]> {
  const rows = await db.select<StateRow>(INVOICE_CHEQUE_STATES_SQL, [invoiceId, invoiceId]);
  // Web mode answers the whole register to this read: the rows are kept to the document here too.
  const own = rows.filter((row) => row.invoiceId === invoiceId || row.originalInvoiceId === invoiceId);
  return own.map((row) => ({
    paymentId: row.paymentId ?? null,
    installmentId: row.installmentId ?? null,
    chequeGroupId: row.chequeGroupId ?? null,
    status: row.status ?? "pending",
    transferred: row.transferredAt !== null && row.transferredAt !== undefined,
  }));
}

export async function getInvoiceChequeStates(invoiceId: string): Promise<InvoiceChequeState[]> {
  return getInvoiceChequeStatesWith(await getDb(), invoiceId);
}

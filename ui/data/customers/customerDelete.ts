// Deleting customers with what hangs on them, in one transaction: ledger rows first (they
// point to the customer), then the cheques derived from its invoices, the invoices, the
// customer. Cheques entered by hand, rentals, message history and stock stay as they are.
// A customer whose sales hold a cheque passed on to someone else is not deleted until the
// transfer is reverted, so no supplier credit or purchase payment loses its cheque.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { documentHooks } from "../db/configuration";

export type DeleteCustomerResult = true | { error: "cheque_transferred" };

async function deleteCustomersWith(db: Db, ids: readonly string[]): Promise<DeleteCustomerResult> {
  const marks = ids.map(() => "?").join(", ");
  const sales = await db.select<{ id: string }>(`SELECT id FROM invoices WHERE customerId IN (${marks})`, ids);
  const block = await documentHooks().transferredChequeBlock(
    db,
    sales.map((s) => s.id),
  );
  if (block) return { error: block };
  await db.write(`DELETE FROM customer_ledger WHERE customerId IN (${marks})`, ids);
  await db.write(
    `DELETE FROM cheques WHERE invoiceId IN (SELECT id FROM invoices WHERE customerId IN (${marks})) AND sourceType != 'manual'`,
    ids,
  );
  await db.write(`DELETE FROM invoices WHERE customerId IN (${marks})`, ids);
  await db.write(`DELETE FROM customers WHERE id IN (${marks})`, ids);
  return true;
}

export async function deleteCustomerWith(db: Db, id: string): Promise<DeleteCustomerResult> {
  return db.transaction((tx) => deleteCustomersWith(tx, [id]));
}

export async function deleteCustomer(id: string): Promise<DeleteCustomerResult> {
  return deleteCustomerWith(await getDb(), id);
}

export async function deleteCustomersBatchWith(db: Db, ids: readonly string[] | null | undefined): Promise<DeleteCustomerResult> {
  const list = [...new Set((ids ?? []).filter((id): id is string => typeof id === "string" && id !== ""))];
  if (list.length === 0) return true;
  return db.transaction((tx) => deleteCustomersWith(tx, list));
}

/** The same cascade for several customers, each statement once for the whole list. */
export async function deleteCustomersBatch(ids: readonly string[] | null | undefined): Promise<DeleteCustomerResult> {
  if (!ids || ids.length === 0) return true;
  return deleteCustomersBatchWith(await getDb(), ids);
}

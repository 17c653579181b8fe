// Deleting customers with what hangs on them, in one transaction: ledger rows first (they
// point to the customer), then the cheques derived from its invoices, the invoices, the
// customer. Cheques entered by hand, rentals, message history and stock stay as they are.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";

async function deleteCustomersWith(db: Db, ids: readonly string[]): Promise<void> {
  const marks = ids.map(() => "?").join(", ");
  await db.execute(`DELETE FROM customer_ledger WHERE customerId IN (${marks})`, ids);
  await db.execute(
    `DELETE FROM cheques WHERE invoiceId IN (SELECT id FROM invoices WHERE customerId IN (${marks})) AND sourceType != 'manual'`,
    ids,
  );
  await db.execute(`DELETE FROM invoices WHERE customerId IN (${marks})`, ids);
  await db.execute(`DELETE FROM customers WHERE id IN (${marks})`, ids);
}

export async function deleteCustomerWith(db: Db, id: string): Promise<true> {
  await db.transaction((tx) => deleteCustomersWith(tx, [id]));
  return true;
}

export async function deleteCustomer(id: string): Promise<true> {
  return deleteCustomerWith(await getDb(), id);
}

export async function deleteCustomersBatchWith(db: Db, ids: readonly string[] | null | undefined): Promise<true> {
  const list = [...new Set((ids ?? []).filter((id): id is string => typeof id === "string" && id !== ""))];
  if (list.length === 0) return true;
  await db.transaction((tx) => deleteCustomersWith(tx, list));
  return true;
}

/** The same cascade for several customers, each statement once for the whole list. */
export async function deleteCustomersBatch(ids: readonly string[] | null | undefined): Promise<true> {
  if (!ids || ids.length === 0) return true;
  return deleteCustomersBatchWith(await getDb(), ids);
}

// Adding and updating suppliers. Values are stored as typed; every field without a column
// (the type, the bank fields) goes into `data`.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { flattenParty, partyFields, partyRowValues } from "../customers/partyRecord";
import { atomically } from "../db/atomic";
import { getSupplierByIdWith } from "./supplierReads";
import type { SupplierInput } from "./types";

export async function addSupplierWith<T extends SupplierInput>(db: Db, record: T): Promise<T & { id: string }> {
  // A record without an id would be stored under NULL, which no later read can address.
  const stored = (record.id ? record : { ...record, id: crypto.randomUUID() }) as T & { id: string };
  const { columns, data } = partyRowValues(stored);
  await db.write(
    "INSERT INTO suppliers (id, name, phone, secondPhone, localPhone, nationalCode, address, data) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
    [stored.id, ...columns, data],
  );
  return stored;
}

/** Inserts the supplier; answers the record as given. */
export async function addSupplier<T extends SupplierInput>(record: T): Promise<T & { id: string }> {
  return addSupplierWith(await getDb(), record);
}

export async function updateSupplierWith(db: Db, id: string, changes: SupplierInput): Promise<SupplierInput | null> {
  return atomically(db, async (tx) => {
    const current = await getSupplierByIdWith(tx, id);
    if (!current) return null;
    const merged: SupplierInput = { ...flattenParty(current), ...partyFields(changes), id };
    const { columns, data } = partyRowValues(merged);
    await tx.write(
      "UPDATE suppliers SET name = ?, phone = ?, secondPhone = ?, localPhone = ?, nationalCode = ?, address = ?, data = ? WHERE id = ?",
      [...columns, data, id],
    );
    return merged;
  });
}

/** Lays the changes over the stored supplier (a field not carried keeps its value; one carried
 * as empty text is cleared) and answers the result; null when no supplier has the id. */
export async function updateSupplier(id: string, changes: SupplierInput): Promise<SupplierInput | null> {
  return updateSupplierWith(await getDb(), id, changes);
}

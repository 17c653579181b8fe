// Adding and updating customers. Values are stored as typed; the match keys are computed only
// when comparing.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { getCustomerByIdWith } from "./customerReads";
import { flattenParty, partyFields, partyRowValues } from "./partyRecord";
import type { Party, PartyInput } from "./types";

export async function addCustomerWith<T extends PartyInput>(db: Db, record: T): Promise<T & { id: string }> {
  // A record without an id would be stored under NULL, which no later read can address.
  const stored = (record.id ? record : { ...record, id: crypto.randomUUID() }) as T & { id: string };
  const { columns, data } = partyRowValues(stored);
  await db.write(
    "INSERT INTO customers (id, name, phone, secondPhone, localPhone, nationalCode, address, data) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
    [stored.id, ...columns, data],
  );
  return stored;
}

/** Inserts the customer; answers the record as given. */
export async function addCustomer<T extends PartyInput>(record: T): Promise<T & { id: string }> {
  return addCustomerWith(await getDb(), record);
}

/** `stored`: the customer as the caller has just read it in the same transaction. */
export async function updateCustomerWith(db: Db, id: string, changes: PartyInput, stored?: Party): Promise<PartyInput | null> {
  const current = stored ?? (await getCustomerByIdWith(db, id));
  if (!current) return null;
  const merged: PartyInput = { ...flattenParty(current), ...partyFields(changes), id };
  const { columns, data } = partyRowValues(merged);
  await db.write(
    "UPDATE customers SET name = ?, phone = ?, secondPhone = ?, localPhone = ?, nationalCode = ?, address = ?, data = ? WHERE id = ?",
    [...columns, data, id],
  );
  return merged;
}

/** Lays the changes over the stored customer (a field not carried keeps its value; one carried
 * as empty text is cleared) and answers the result; null when no customer has the id. */
export async function updateCustomer(id: string, changes: PartyInput): Promise<PartyInput | null> {
  const db = await getDb();
  return db.transaction((tx) => updateCustomerWith(tx, id, changes));
}

// Adding and changing a customer as the screens and the invoice writes do it: refused, with
// nothing written, when it would duplicate another customer's first phone or national code.
// Each takes the handle it runs on, so the invoice writes can run it inside their transaction.
import type { Db } from "../db/connection";
import {
  addCustomerWith,
  DEFAULT_PARTY_TYPE,
  findCustomerDuplicateWith,
  getCustomerByIdWith,
  updateCustomerWith,
  type Party,
  type PartyInput,
} from "../customers";
import { text } from "./guard";
import { CUSTOMER_PARTY_WORD, partyExists, type PartyExists } from "./partyRefusal";

export type AddCustomerAnswer = { status: "created"; party: Party } | PartyExists;
export type UpdateCustomerAnswer = { status: "updated" } | { status: "not_found" } | PartyExists;

export async function addCustomerUnlessDuplicateWith(db: Db, record: PartyInput): Promise<AddCustomerAnswer> {
  return db.transaction(async (tx) => {
    const duplicate = await findCustomerDuplicateWith(tx, record);
    if (duplicate) return partyExists(CUSTOMER_PARTY_WORD, duplicate);
    // Every text field is stored, empty when missing; other fields of the record are not.
    const stored = {
      id: crypto.randomUUID(),
      name: text(record.name),
      type: text(record.type) || DEFAULT_PARTY_TYPE,
      phone: text(record.phone),
      secondPhone: text(record.secondPhone),
      localPhone: text(record.localPhone),
      address: text(record.address),
      nationalCode: text(record.nationalCode),
    };
    await addCustomerWith(tx, stored);
    // Answered in the form every read gives a customer.
    const party: Party = { ...stored, data: { type: stored.type } };
    return { status: "created" as const, party };
  });
}

/** Only a phone or national code that changes is checked, so an unchanged one (even one that
 * another customer shares) never refuses the edit. An id that names no customer answers
 * "not_found" and writes nothing. */
export async function updateCustomerUnlessDuplicateWith(db: Db, id: string, record: PartyInput): Promise<UpdateCustomerAnswer> {
  return db.transaction(async (tx) => {
    const stored = await getCustomerByIdWith(tx, id);
    if (!stored) return { status: "not_found" as const };
    const phoneChanged = text(record.phone) !== text(stored.phone);
    const codeChanged = text(record.nationalCode) !== text(stored.nationalCode);
    if (phoneChanged || codeChanged) {
      const duplicate = await findCustomerDuplicateWith(
        tx,
        { phone: phoneChanged ? text(record.phone) : "", nationalCode: codeChanged ? text(record.nationalCode) : "" },
        id,
      );
      if (duplicate) return partyExists(CUSTOMER_PARTY_WORD, duplicate);
    }
    const updated = await updateCustomerWith(tx, id, record, stored);
    return updated ? { status: "updated" as const } : { status: "not_found" as const };
  });
}

// The supplier of a purchase being saved: updated when it has a known id, else found by name,
// phone or national code, else added. Answers its id, or null when the purchase names none.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { DEFAULT_PARTY_TYPE } from "../customers/partyTypes";
import { findSupplierInDbWith } from "./supplierReads";
import { addSupplierUnlessDuplicateWith, updateSupplierUnlessDuplicateWith } from "./supplierSave";
import type { SupplierInput } from "./types";

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

export async function ensureSupplierWith(db: Db, supplier: SupplierInput | null | undefined): Promise<string | null> {
  if (!supplier || text(supplier.name) === "") return null;
  const id = text(supplier.id);
  if (id !== "") {
    // The outcome of the update (a duplicate refusal included) does not matter here; an id
    // that names no supplier does: then the supplier is found or added like a new one.
    const updated = await updateSupplierUnlessDuplicateWith(db, id, supplier);
    if (updated !== null) return id;
  }
  const found = await findSupplierInDbWith(db, { ...supplier, id: undefined });
  if (found) return found.id;
  const added = await addSupplierUnlessDuplicateWith(db, {
    name: supplier.name,
    type: text(supplier.type) || DEFAULT_PARTY_TYPE,
    phone: supplier.phone,
    address: supplier.address,
    nationalCode: supplier.nationalCode,
    bankName: supplier.bankName,
    card: supplier.card,
    iban: supplier.iban,
    account: supplier.account,
  });
  return added.party.id || null;
}

export async function ensureSupplier(supplier: SupplierInput | null | undefined): Promise<string | null> {
  return ensureSupplierWith(await getDb(), supplier);
}

// Adding and changing a supplier as the screens do it: refused, with nothing written, when it
// would duplicate another supplier's first phone or national code.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { DEFAULT_PARTY_TYPE } from "../customers/partyTypes";
import type { PartyDuplicate } from "../customers/partyDuplicate";
import { atomically } from "../db/atomic";
import { findSupplierDuplicateWith, getSupplierByIdWith } from "./supplierReads";
import { addSupplierWith, updateSupplierWith } from "./supplierWrites";
import type { AddSupplierResult, SupplierExists, SupplierInput, UpdateSupplierResult } from "./types";

export const SUPPLIER_PARTY_WORD = "تامین‌کننده";

/** "این تامین‌کننده با این شماره وجود دارد" (same phone) or "... با این کد ملی وجود دارد". */
export function supplierExistsMessage(field: "phone" | "nationalCode"): string {
  return `این ${SUPPLIER_PARTY_WORD} ${field === "phone" ? "با این شماره وجود دارد" : "با این کد ملی وجود دارد"}`;
}

const existsAnswer = (duplicate: PartyDuplicate): SupplierExists => ({
  status: "exists",
  party: duplicate.party,
  field: duplicate.field,
  message: supplierExistsMessage(duplicate.field),
});

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The fields a new supplier is stored with, each empty text when missing. */
const STORED_FIELDS = [
  "name",
  "phone",
  "secondPhone",
  "localPhone",
  "address",
  "nationalCode",
  "holderName",
  "bankName",
  "card",
  "iban",
  "account",
] as const;

export async function addSupplierUnlessDuplicateWith(db: Db, record: SupplierInput): Promise<AddSupplierResult> {
  return atomically(db, async (tx) => {
    const duplicate = await findSupplierDuplicateWith(tx, record);
    if (duplicate) return existsAnswer(duplicate);
    const party: SupplierInput & { id: string } = { id: crypto.randomUUID(), type: text(record.type) || DEFAULT_PARTY_TYPE };
    for (const field of STORED_FIELDS) party[field] = text(record[field]);
    return { status: "created" as const, party: await addSupplierWith(tx, party) };
  });
}

/** A new supplier with a new id, unless another has its first phone or national code. */
export async function addSupplierUnlessDuplicate(record: SupplierInput): Promise<AddSupplierResult> {
  return addSupplierUnlessDuplicateWith(await getDb(), record);
}

export async function updateSupplierUnlessDuplicateWith(db: Db, id: string, record: SupplierInput): Promise<UpdateSupplierResult | null> {
  return atomically(db, async (tx) => {
    const stored = await getSupplierByIdWith(tx, id);
    if (!stored) return null;
    // Only a phone or national code that changes is checked, so an unchanged one never
    // refuses the edit.
    const phoneChanged = text(record.phone) !== text(stored.phone);
    const codeChanged = text(record.nationalCode) !== text(stored.nationalCode);
    if (phoneChanged || codeChanged) {
      const duplicate = await findSupplierDuplicateWith(
        tx,
        { phone: phoneChanged ? text(record.phone) : "", nationalCode: codeChanged ? text(record.nationalCode) : "" },
        id,
      );
      if (duplicate) return existsAnswer(duplicate);
    }
    const party = await updateSupplierWith(tx, id, record);
    return party ? { status: "updated" as const, party } : null;
  });
}

/** Changes a supplier unless a changed phone or national code belongs to another supplier;
 * null when no supplier has the id. */
export async function updateSupplierUnlessDuplicate(id: string, record: SupplierInput): Promise<UpdateSupplierResult | null> {
  return updateSupplierUnlessDuplicateWith(await getDb(), id, record);
}

// The customer of a sales document being saved: the stored customer of its id brought up to
// date, else one found by name, phone or national code, else a new one. Runs on the handle it
// is given, so the invoice writes keep it in their own transaction.
import type { Db } from "../db/connection";
import { DEFAULT_PARTY_TYPE, findCustomerInDbWith, type PartyInput } from "../customers";
import { addCustomerUnlessDuplicateWith, updateCustomerUnlessDuplicateWith } from "./customerSave";
import { isRecord, text } from "./guard";

/** The customer as a document carries it. */
export interface DocumentParty {
  id?: string | null;
  name?: string | null;
  phone?: string | null;
  address?: string | null;
  nationalCode?: string | null;
  type?: string | null;
  [field: string]: unknown;
}

export interface EnsuredParty {
  id: string;
  /** True when the step changed or added a customer. */
  wrote: boolean;
}

// A document's customer carries only these fields onto the stored customer: its second phone,
// landline, type and other fields stay as they are.
const DOCUMENT_PARTY_FIELDS = ["name", "phone", "address", "nationalCode"] as const;

function documentPartyFields(party: DocumentParty): PartyInput {
  const fields: PartyInput = {};
  for (const key of DOCUMENT_PARTY_FIELDS) if (party[key] !== undefined) fields[key] = party[key];
  return fields;
}

/** The id the document's customer stands for, or null when the document names no customer
 * (no name). Storage failures propagate. */
export async function ensureCustomerWith(db: Db, party: DocumentParty | null | undefined): Promise<EnsuredParty | null> {
  if (!isRecord(party) || text(party.name).trim() === "") return null;
  const fields = documentPartyFields(party);
  const id = text(party.id);
  if (id !== "") {
    // A duplicate refusal still keeps the id; an id that names no customer any more (deleted
    // since the form picked it) is found or added like a new one.
    const updated = await updateCustomerUnlessDuplicateWith(db, id, fields);
    if (updated.status !== "not_found") return { id, wrote: updated.status === "updated" };
  }
  const found = await findCustomerInDbWith(db, { name: fields.name, phone: fields.phone, nationalCode: fields.nationalCode });
  if (found) return { id: found.id, wrote: false };
  const added = await addCustomerUnlessDuplicateWith(db, { ...fields, type: text(party.type) || DEFAULT_PARTY_TYPE });
  return { id: added.party.id, wrote: added.status === "created" };
}

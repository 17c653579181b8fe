// Suppliers: the party record of customers, with the bank fields kept in its `data`.
import type { Party, PartyInput } from "../customers/types";
import type { PartyDuplicate } from "../customers/partyDuplicate";

export type Supplier = Party;

/** A supplier as given to add or change: the party fields and the bank fields. */
export interface SupplierInput extends PartyInput {
  holderName?: string | null;
  bankName?: string | null;
  card?: string | null;
  iban?: string | null;
  account?: string | null;
}

export type SupplierDuplicate = PartyDuplicate;

/** The refusal of an add or a change that would duplicate another supplier's first phone or
 * national code; nothing is written. */
export interface SupplierExists {
  status: "exists";
  party: Party;
  field: "phone" | "nationalCode";
  message: string;
}

export type AddSupplierResult = { status: "created"; party: SupplierInput & { id: string } } | SupplierExists;
export type UpdateSupplierResult = { status: "updated"; party: SupplierInput } | SupplierExists;

// The party record shared by customers and suppliers.
import type { PartyType } from "./partyTypes";

/** The seven columns of a party, each as text (empty when missing). */
export interface PartyColumns {
  id: string;
  name: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
  nationalCode: string;
  address: string;
}

/** A party as every read answers it: the columns, `type` lifted out of the JSON `data`, and
 * the other `data` fields left inside `data`. */
export interface Party extends PartyColumns {
  type: PartyType | string;
  data: Record<string, unknown>;
}

/** A party as given to add or update: the columns, and any other field (stored in `data`). */
export interface PartyInput {
  id?: string;
  name?: string | null;
  phone?: string | number | null;
  secondPhone?: string | number | null;
  localPhone?: string | number | null;
  nationalCode?: string | number | null;
  address?: string | null;
  type?: PartyType | string;
  [field: string]: unknown;
}

/** A stored row of `customers` or `suppliers`. */
export interface PartyRow {
  id: string;
  name: string | null;
  phone: string | null;
  secondPhone: string | null;
  localPhone: string | null;
  nationalCode: string | null;
  address: string | null;
  data: string | null;
}

export type PartyTable = "customers" | "suppliers";

export type { Page } from "../db/paging";

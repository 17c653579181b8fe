// The pure rules of the customer pages: the edit dialog's fields, the cells' texts, the
// addresses the rows link to, and the profile's sort.
import { DEFAULT_PARTY_TYPE, type Party } from "../../data/customers";
import { toPersianDigits } from "../../data/format";

export interface EditableCustomerFields {
  name: string;
  type: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
  nationalCode: string;
  address: string;
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The party's type, else the type kept in its data, else the default type. */
export function partyTypeOf(party: Pick<Party, "type"> & { data?: Record<string, unknown> | null }): string {
  if (typeof party.type === "string" && party.type !== "") return party.type;
  const stored = party.data?.type;
  return typeof stored === "string" && stored !== "" ? stored : DEFAULT_PARTY_TYPE;
}

export function editFieldsOf(party: Party): EditableCustomerFields {
  return {
    name: text(party.name),
    type: partyTypeOf(party),
    phone: text(party.phone),
    secondPhone: text(party.secondPhone),
    localPhone: text(party.localPhone),
    nationalCode: text(party.nationalCode),
    address: text(party.address),
  };
}

/** A cell's text in Persian digits, or the mark of an empty value. */
export function cellText(value: unknown, empty = "-"): string {
  const shown = text(value).trim();
  return shown === "" ? empty : toPersianDigits(shown);
}

const withId = (path: string, key: string, id: string) => `${path}?${key}=${encodeURIComponent(id)}`;

export const customerAddress = (id: string) => withId("/dashboard/customers/customer", "id", id);
export const newInvoiceAddress = (id: string) => withId("/dashboard/invoice", "customerId", id);
export const statementAddress = (id: string) => withId("/dashboard/customers/statement", "customerId", id);

export type ProfileSortKey = "invoiceNumber" | "date" | "total" | "debt";

export interface ProfileSort {
  key: ProfileSortKey;
  direction: "asc" | "desc";
}

export const INITIAL_PROFILE_SORT: ProfileSort = Object.freeze({ key: "invoiceNumber", direction: "desc" });

/** A click sorts that column up; a click on the column already sorted up turns it down. */
export function nextProfileSort(current: ProfileSort, key: ProfileSortKey): ProfileSort {
  if (current.key === key && current.direction === "asc") return { key, direction: "desc" };
  return { key, direction: "asc" };
}

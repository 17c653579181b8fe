// The addresses the supplier screens open, and the texts their cells show.
import { DEFAULT_PARTY_TYPE, type Party } from "../../data/customers";
import { toPersianDigits } from "../../data/format";

const query = (id: string) => encodeURIComponent(id);

export const SUPPLIER_LIST_ADDRESS = "/dashboard/purchases/suppliers";
export const supplierAddress = (id: string) => `/dashboard/purchases/suppliers/supplier?id=${query(id)}`;
export const newPurchaseAddress = (id: string) => `/dashboard/purchases/new?supplierId=${query(id)}`;
export const statementAddress = (id: string) => `/dashboard/purchases/suppliers/statement?supplierId=${query(id)}`;

export function supplierTypeOf(party: Pick<Party, "type"> & { data?: Record<string, unknown> | null }): string {
  if (typeof party.type === "string" && party.type !== "") return party.type;
  const stored = party.data?.type;
  return typeof stored === "string" && stored !== "" ? stored : DEFAULT_PARTY_TYPE;
}

/** A cell's text in Persian digits, or the empty mark. */
export function cellText(value: unknown, empty = "-"): string {
  const shown = (typeof value === "string" ? value : typeof value === "number" ? String(value) : "").trim();
  return shown === "" ? empty : toPersianDigits(shown);
}

// Reading suppliers: lists, pages, one by id, and the look-ups by duplicate key or match.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { findPartyDuplicate } from "../customers/partyDuplicate";
import {
  findPartyInDbWith,
  getPartiesPaginatedWith,
  getPartiesTotalWith,
  getPartiesWith,
  getPartyByIdWith,
  PARTY_LIST_LIMIT,
  PARTY_PAGE_SIZE,
} from "../customers/partyReads";
import type { Page, PartyInput } from "../customers/types";
import type { Supplier, SupplierDuplicate } from "./types";

export async function getSuppliersWith(db: Db, search = "", limit: number = PARTY_LIST_LIMIT): Promise<Supplier[]> {
  return getPartiesWith(db, "suppliers", search, limit);
}

/** Up to `limit` suppliers whose name, a phone or the national code contains the text. */
export async function getSuppliers(search = "", limit: number = PARTY_LIST_LIMIT): Promise<Supplier[]> {
  return getSuppliersWith(await getDb(), search, limit);
}

export async function getSuppliersPaginatedWith(
  db: Db,
  page = 1,
  pageSize: number = PARTY_PAGE_SIZE,
  search = "",
): Promise<Page<Supplier>> {
  return getPartiesPaginatedWith(db, "suppliers", page, pageSize, search);
}

/** One page of the suppliers matching the search, by name. */
export async function getSuppliersPaginated(page = 1, pageSize: number = PARTY_PAGE_SIZE, search = ""): Promise<Page<Supplier>> {
  return getSuppliersPaginatedWith(await getDb(), page, pageSize, search);
}

export async function getSuppliersTotal(): Promise<number> {
  return getPartiesTotalWith(await getDb(), "suppliers");
}

export async function getSupplierByIdWith(db: Db, id: string): Promise<Supplier | null> {
  return getPartyByIdWith(db, "suppliers", id);
}

export async function getSupplierById(id: string): Promise<Supplier | null> {
  return getSupplierByIdWith(await getDb(), id);
}

export async function findSupplierDuplicateWith(
  db: Db,
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<SupplierDuplicate | null> {
  return findPartyDuplicate(db, "suppliers", record, excludeId);
}

/** The first other supplier with the same first phone or national code, or null. */
export async function findSupplierDuplicate(
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<SupplierDuplicate | null> {
  return findSupplierDuplicateWith(await getDb(), record, excludeId);
}

export async function findSupplierInDbWith(db: Db, record: PartyInput): Promise<Supplier | null> {
  return findPartyInDbWith(db, "suppliers", record);
}

/** The first supplier with the record's name, one of whose phones is the record's phone, or
 * with its national code; null when none, or when the record has none of the three. */
export async function findSupplierInDb(record: PartyInput): Promise<Supplier | null> {
  return findSupplierInDbWith(await getDb(), record);
}

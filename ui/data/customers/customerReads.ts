// Reading customers: lists, pages, one by id, and the two look-ups by duplicate key or match.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { findPartyDuplicate, type PartyDuplicate } from "./partyDuplicate";
import {
  findPartyInDbWith,
  getPartiesPaginatedWith,
  getPartiesTotalWith,
  getPartiesWith,
  getPartyByIdWith,
  PARTY_LIST_LIMIT,
  PARTY_PAGE_SIZE,
} from "./partyReads";
import type { Page, Party, PartyInput } from "./types";

export async function getCustomersWith(db: Db, search = "", limit: number = PARTY_LIST_LIMIT): Promise<Party[]> {
  return getPartiesWith(db, "customers", search, limit);
}

/** Up to `limit` customers matching the search, in table order. */
export async function getCustomers(search = "", limit: number = PARTY_LIST_LIMIT): Promise<Party[]> {
  return getCustomersWith(await getDb(), search, limit);
}

export async function getCustomersPaginatedWith(db: Db, page = 1, pageSize: number = PARTY_PAGE_SIZE, search = ""): Promise<Page<Party>> {
  return getPartiesPaginatedWith(db, "customers", page, pageSize, search);
}

/** One page of the customers matching the search, by name. */
export async function getCustomersPaginated(page = 1, pageSize: number = PARTY_PAGE_SIZE, search = ""): Promise<Page<Party>> {
  return getCustomersPaginatedWith(await getDb(), page, pageSize, search);
}

export async function getCustomersTotalWith(db: Db): Promise<number> {
  return getPartiesTotalWith(db, "customers");
}

export async function getCustomersTotal(): Promise<number> {
  return getCustomersTotalWith(await getDb());
}

export async function getCustomerByIdWith(db: Db, id: string): Promise<Party | null> {
  return getPartyByIdWith(db, "customers", id);
}

export async function getCustomerById(id: string): Promise<Party | null> {
  return getCustomerByIdWith(await getDb(), id);
}

export async function findCustomerDuplicateWith(
  db: Db,
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<PartyDuplicate | null> {
  return findPartyDuplicate(db, "customers", record, excludeId);
}

/** The stored customer with the same first phone or national code, or null. */
export async function findCustomerDuplicate(
  record: Pick<PartyInput, "phone" | "nationalCode">,
  excludeId?: string | null,
): Promise<PartyDuplicate | null> {
  return findCustomerDuplicateWith(await getDb(), record, excludeId);
}

export async function findCustomerInDbWith(db: Db, record: PartyInput): Promise<Party | null> {
  return findPartyInDbWith(db, "customers", record);
}

/** The first customer with the record's name, one of whose phones is the record's phone, or
 * with its national code; null when none, or when the record has none of the three. */
export async function findCustomerInDb(record: PartyInput): Promise<Party | null> {
  return findCustomerInDbWith(await getDb(), record);
}

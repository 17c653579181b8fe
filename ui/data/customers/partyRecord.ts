// Between a party record and its row: seven text columns, everything else as JSON `data`.
import { DEFAULT_PARTY_TYPE } from "./partyTypes";
import type { Party, PartyColumns, PartyInput, PartyRow } from "./types";

export const PARTY_COLUMNS = Object.freeze(["id", "name", "phone", "secondPhone", "localPhone", "nationalCode", "address"] as const);

/** The columns after `id`, in the order they are written. */
export const PARTY_TEXT_COLUMNS = PARTY_COLUMNS.slice(1) as readonly Exclude<(typeof PARTY_COLUMNS)[number], "id">[];

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** The `data` JSON of a row as an object (empty when the column is empty). A malformed text
 * makes the read fail, as it should: it is corrupt data, not an empty record. */
export function parsePartyData(text: string | null | undefined): Record<string, unknown> {
  if (text === null || text === undefined || text === "") return {};
  const parsed: unknown = JSON.parse(text);
  return isPlainObject(parsed) ? parsed : {};
}

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The seven columns of a row, each as text. */
export function partyColumns(row: PartyRow): PartyColumns {
  return {
    id: row.id,
    name: text(row.name),
    phone: text(row.phone),
    secondPhone: text(row.secondPhone),
    localPhone: text(row.localPhone),
    nationalCode: text(row.nationalCode),
    address: text(row.address),
  };
}

export function readParty(row: PartyRow): Party {
  const data = parsePartyData(row.data);
  return {
    ...partyColumns(row),
    type: typeof data.type === "string" && data.type ? data.type : DEFAULT_PARTY_TYPE,
    data,
  };
}

/** A read party as one flat record: its `data` fields, then its columns and type. */
export function flattenParty(party: Party): PartyInput {
  const { data, ...columns } = party;
  return { ...data, ...columns };
}

/** A record's fields with a nested `data` object (a read party given back) flattened under
 * the record's own fields; fields given as undefined are not carried. */
export function partyFields(record: PartyInput): Record<string, unknown> {
  const { data, ...rest } = record;
  const fields: Record<string, unknown> = isPlainObject(data) ? { ...data } : {};
  for (const [key, value] of Object.entries(rest)) if (value !== undefined) fields[key] = value;
  return fields;
}

/** The column values (as typed, a missing one as empty text) and the `data` JSON of a record. */
export function partyRowValues(record: PartyInput): { columns: string[]; data: string } {
  const fields = partyFields(record);
  const columns = PARTY_TEXT_COLUMNS.map((column) => text(fields[column]));
  const extra: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(fields)) {
    if (!(PARTY_COLUMNS as readonly string[]).includes(key)) extra[key] = value;
  }
  return { columns, data: JSON.stringify(extra) };
}

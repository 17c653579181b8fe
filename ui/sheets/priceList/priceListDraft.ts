// The rows kept in the web view's storage between visits. A stored draft that cannot be read
// (not JSON, `rows` not a list, rows of another shape) counts as no draft: the page never fails
// on it and the rows on screen stay.
import { isBlankRow, type PriceListRow } from "./priceListRows";

export const PRICE_LIST_DRAFT_KEY = "vorna.price-list.draft.v1";

/** The part of the web view's storage the draft needs. */
export type DraftStorage = Pick<Storage, "getItem" | "setItem" | "removeItem">;

export type DraftSave = { status: "saved"; count: number } | { status: "empty" } | { status: "unavailable" };
export type DraftLoad = { status: "loaded"; rows: PriceListRow[] } | { status: "none" } | { status: "unavailable" };

/** The page's storage, or null where there is none (or it refuses to be touched). */
export function browserStorage(): DraftStorage | null {
  try {
    return typeof window !== "undefined" && window.localStorage ? window.localStorage : null;
  } catch {
    return null;
  }
}

export function saveDraft(storage: DraftStorage | null, rows: readonly PriceListRow[], now: Date = new Date()): DraftSave {
  const kept = rows.filter((row) => !isBlankRow(row));
  if (kept.length === 0) return { status: "empty" };
  if (!storage) return { status: "unavailable" };
  try {
    storage.setItem(PRICE_LIST_DRAFT_KEY, JSON.stringify({ rows: kept, savedAt: now.toISOString() }));
  } catch {
    // A full or refused storage keeps nothing: the user must not be told it was saved.
    return { status: "unavailable" };
  }
  return { status: "saved", count: kept.length };
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

/** A name or price as text: text as it is, a finite number written out, missing as empty. */
function asText(value: unknown): string | null {
  if (value === undefined || value === null) return "";
  if (typeof value === "string") return value;
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return null;
}

/** The rows of a stored draft, catalogue links dropped; null when the draft is not one. */
export function readDraftRows(stored: string | null): PriceListRow[] | null {
  if (stored === null) return null;
  let draft: unknown;
  try {
    draft = JSON.parse(stored);
  } catch {
    return null;
  }
  if (!isRecord(draft) || !Array.isArray(draft.rows)) return null;
  const rows: PriceListRow[] = [];
  for (const [index, entry] of draft.rows.entries()) {
    if (!isRecord(entry) || !("name" in entry || "price" in entry)) return null;
    const name = asText(entry.name);
    const price = asText(entry.price);
    if (name === null || price === null) return null;
    const id = typeof entry.id === "string" && entry.id !== "" ? entry.id : `draft-${index}`;
    rows.push({ id, name, price });
  }
  return rows;
}

export function loadDraft(storage: DraftStorage | null): DraftLoad {
  if (!storage) return { status: "unavailable" };
  let stored: string | null;
  try {
    stored = storage.getItem(PRICE_LIST_DRAFT_KEY);
  } catch {
    return { status: "unavailable" };
  }
  const rows = readDraftRows(stored);
  return rows ? { status: "loaded", rows } : { status: "none" };
}

/** Answers false where there is no storage to clear. */
export function clearDraft(storage: DraftStorage | null): boolean {
  if (!storage) return false;
  try {
    storage.removeItem(PRICE_LIST_DRAFT_KEY);
  } catch {
    return false;
  }
  return true;
}

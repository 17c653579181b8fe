// Stock and sold counts that documents move. A line moves stock only when its `orgId` names
// an existing item, and only with the whole part of its quantity when that is at least 1.
// Each change updates just the items the document touches, inside the caller's transaction.
import type { Db } from "../db/connection";
import { readAmount } from "../format/amounts";
import { getNextItemCodeWith } from "./itemCodes";
import { ITEM_COLUMNS } from "./itemRecord";
import { placeholders } from "../db/chunks";

/** What stock reads of a document line. */
export interface StockLine {
  orgId?: string | null;
  quantity?: unknown;
  description?: unknown;
  unitPrice?: unknown;
  unit?: unknown;
  [field: string]: unknown;
}

/** The units a line moves: the whole part of its quantity when that is at least 1, else 0
 * (0.5 moves nothing, 2.7 moves 2). */
export function stockUnits(quantity: unknown): number {
  const whole = Math.trunc(readAmount(quantity));
  return whole >= 1 ? whole : 0;
}

const orgIdOf = (line: StockLine): string =>
  typeof line.orgId === "string" ? line.orgId : line.orgId === null || line.orgId === undefined ? "" : String(line.orgId);

/** Per catalogue item, the units of a document's counted lines, in order of first appearance. */
export function stockQuantities(lines: unknown): Map<string, number> {
  const quantities = new Map<string, number>();
  if (!Array.isArray(lines)) return quantities;
  for (const line of lines as StockLine[]) {
    if (typeof line !== "object" || line === null) continue;
    const id = orgIdOf(line);
    const units = stockUnits(line.quantity);
    if (id === "" || units === 0) continue;
    quantities.set(id, (quantities.get(id) ?? 0) + units);
  }
  return quantities;
}

// A row that is not there is skipped by the WHERE: lines of deleted items move nothing.
async function moveStock(db: Db, id: string, stockDelta: number, soldDelta: number): Promise<void> {
  if (soldDelta === 0) {
    await db.write("UPDATE items SET quantity = MAX(0, COALESCE(quantity, 0) + ?) WHERE id = ?", [stockDelta, id]);
    return;
  }
  await db.write(
    "UPDATE items SET quantity = MAX(0, COALESCE(quantity, 0) + ?), totalSold = MAX(0, COALESCE(totalSold, 0) + ?) WHERE id = ?",
    [stockDelta, soldDelta, id],
  );
}

/** A sales invoice or instalment sale added: its units leave stock (never below 0) and raise
 * the sold counts. */
export async function applySaleStockWith(db: Db, lines: unknown): Promise<void> {
  for (const [id, units] of stockQuantities(lines)) await moveStock(db, id, -units, units);
}

/** A sales invoice deleted: its units return to stock and leave the sold counts. */
export async function returnSaleStockWith(db: Db, lines: unknown): Promise<void> {
  for (const [id, units] of stockQuantities(lines)) await moveStock(db, id, units, -units);
}

/** A sales invoice edited: per item, d = stored units - new units, the units that go back to
 * stock (and leave the sold count); items whose units did not change are left out. */
export function saleEditStockReturns(storedLines: unknown, newLines: unknown): Map<string, number> {
  const stored = stockQuantities(storedLines);
  const next = stockQuantities(newLines);
  const returns = new Map<string, number>();
  for (const id of new Set([...stored.keys(), ...next.keys()])) {
    const d = (stored.get(id) ?? 0) - (next.get(id) ?? 0);
    if (d !== 0) returns.set(id, d);
  }
  return returns;
}

/** A sales invoice edited: per item, d = stored units - new units moves stock by +d and the
 * sold count by -d. Answers the moves, d per item. */
export async function applySaleEditStockWith(db: Db, storedLines: unknown, newLines: unknown): Promise<Map<string, number>> {
  const returns = saleEditStockReturns(storedLines, newLines);
  for (const [id, d] of returns) await moveStock(db, id, d, -d);
  return returns;
}

/** An item as its stored row stands after `d` of its units went back to stock from a sale
 * (negative: left stock for one), by the rule the stored rows follow: neither figure below 0. */
export function itemAfterSaleReturn<T extends { quantity?: unknown; totalSold?: unknown }>(item: T, d: number): T {
  if (d === 0) return item;
  return {
    ...item,
    quantity: Math.max(0, (Number(item.quantity) || 0) + d),
    totalSold: Math.max(0, (Number(item.totalSold) || 0) - d),
  };
}

const lineText = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

const unitsOf = (line: StockLine): number => (typeof line === "object" && line !== null ? stockUnits(line.quantity) : 0);

/** True for a counted line that names no item: it creates one. */
const createsItem = (line: StockLine): boolean => unitsOf(line) !== 0 && orgIdOf(line) === "";

/** The first code of the items the lines create, read before anything is written; null when
 * they create none. */
async function firstNewItemCode(db: Db, lines: readonly StockLine[]): Promise<bigint | null> {
  return lines.some(createsItem) ? BigInt(await getNextItemCodeWith(db)) : null;
}

/** Creates the items of counted purchase lines that have no `orgId`, numbered from `first`,
 * and answers the lines with the new items' ids; `ids` collects the created ids. */
async function createItemsForLines<T extends StockLine>(db: Db, lines: readonly T[], ids: Set<string>, first: bigint | null): Promise<T[]> {
  let next = first;
  const out: T[] = [];
  for (const line of lines) {
    const units = unitsOf(line);
    if (!createsItem(line) || next === null) {
      out.push(line);
      continue;
    }
    const id = crypto.randomUUID();
    await db.write(`INSERT INTO items (${ITEM_COLUMNS.join(", ")}) VALUES (${placeholders(ITEM_COLUMNS.length)})`, [
      id,
      String(next),
      null,
      lineText(line.description),
      0,
      readAmount(line.unitPrice),
      lineText(line.unit) || "عدد",
      units,
      0,
      null,
    ]);
    next += 1n;
    ids.add(id);
    out.push({ ...line, orgId: id });
  }
  return out;
}

/** A purchase added: units of lines with an existing item enter stock; a counted line without
 * an item creates one (sale price 0, the line's price as buying price) holding its units.
 * Answers the lines, with the new items' ids as their `orgId`. */
export async function applyPurchaseStockWith<T extends StockLine>(db: Db, lines: readonly T[] | null | undefined): Promise<T[]> {
  const list = Array.isArray(lines) ? lines : [];
  const first = await firstNewItemCode(db, list);
  for (const [id, units] of stockQuantities(list)) await moveStock(db, id, units, 0);
  return createItemsForLines(db, list, new Set(), first);
}

/** A purchase edited: new lines without an item create one (as for an added purchase), then
 * per item d = new units - stored units moves stock by d; sold counts stay. A created item
 * already holds its units, so it takes no part in the difference. */
export async function applyPurchaseEditStockWith<T extends StockLine>(
  db: Db,
  storedLines: unknown,
  newLines: readonly T[] | null | undefined,
): Promise<T[] | null | undefined> {
  if (!Array.isArray(newLines)) return newLines as T[] | null | undefined;
  const created = new Set<string>();
  const lines = await createItemsForLines(db, newLines, created, await firstNewItemCode(db, newLines));
  const stored = stockQuantities(storedLines);
  const next = stockQuantities(lines);
  for (const id of new Set([...stored.keys(), ...next.keys()])) {
    if (created.has(id)) continue;
    const d = (next.get(id) ?? 0) - (stored.get(id) ?? 0);
    if (d !== 0) await moveStock(db, id, d, 0);
  }
  return lines;
}

// What picking a catalogue item does to the lines: raise the quantity of the line that already
// holds the item, fill the first empty line, or add a new one.
import type { Item } from "../../data/catalogue";
import { FALLBACK_UNIT, type CatalogueLineFields, type EditorLine } from "./editorLine";
import { lineQuantity } from "./lineQuantity";

export type CataloguePick =
  | { kind: "increase"; lineId: string; quantity: number }
  | { kind: "fill"; lineId: string; fields: CatalogueLineFields }
  | { kind: "add"; fields: CatalogueLineFields };

const trimmed = (text: unknown): string => (typeof text === "string" ? text.trim() : "");

/** The line fields a catalogue item gives. */
export function itemLineFields(item: Item): CatalogueLineFields {
  return { orgId: item.id, description: item.name, unitPrice: item.price, unit: item.unit || FALLBACK_UNIT };
}

/** The line that holds the item: linked to it by `orgId`, or failing that an unlinked line
 * whose trimmed description is the item's trimmed name. */
export function lineOfItem(lines: readonly EditorLine[], item: Item): EditorLine | undefined {
  const linked = lines.find((line) => line.orgId === item.id);
  if (linked) return linked;
  const name = trimmed(item.name);
  return lines.find((line) => !line.orgId && trimmed(line.description) === name);
}

/** A line nobody has started: no catalogue link, a blank description, no price above 0. */
export function isEmptyLine(line: EditorLine): boolean {
  return !line.orgId && trimmed(line.description) === "" && !(lineQuantity(line.unitPrice) > 0);
}

export function planCataloguePick(lines: readonly EditorLine[], item: Item): CataloguePick {
  const existing = lineOfItem(lines, item);
  if (existing) return { kind: "increase", lineId: existing.id, quantity: lineQuantity(existing.quantity) + 1 };
  const fields = itemLineFields(item);
  const empty = lines.find(isEmptyLine);
  return empty ? { kind: "fill", lineId: empty.id, fields } : { kind: "add", fields };
}

/** For each catalogue item on the document, the sum of its lines' quantities: the lines
 * linked to it plus the unlinked lines named like it. Items with a sum of 0 are left out. */
export function pickedQuantities(lines: readonly EditorLine[], items: readonly Item[]): Map<string, number> {
  const picked = new Map<string, number>();
  for (const item of items) {
    const name = trimmed(item.name);
    let sum = 0;
    for (const line of lines) {
      if (line.orgId === item.id || (!line.orgId && trimmed(line.description) === name)) sum += lineQuantity(line.quantity);
    }
    if (sum !== 0) picked.set(item.id, sum);
  }
  return picked;
}

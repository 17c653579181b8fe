// The item dialogs' form: its fields as typed, how it starts, and the write it makes.
import type { Item, ItemInput } from "../../data/catalogue";

export const SCAN_FIRST_KEY = "vorna_scan_first";
export const FALLBACK_UNIT = "عدد";

export interface ItemForm {
  name: string;
  barcode: string;
  price: string;
  buyPrice: string;
  unit: string;
  quantity: string;
  categoryId: string | null;
}

export function emptyItemForm(unit: string, categoryId: string | null = null): ItemForm {
  return { name: "", barcode: "", price: "", buyPrice: "", unit, quantity: "0", categoryId };
}

const numberText = (n: number): string => (n === 0 ? "" : String(n));

export function itemFormOf(item: Item): ItemForm {
  return {
    name: item.name,
    barcode: item.barcode,
    price: numberText(item.price),
    buyPrice: numberText(item.buyPrice),
    unit: item.unit || FALLBACK_UNIT,
    quantity: String(item.quantity),
    categoryId: item.categoryId,
  };
}

/** True when the form can be saved: a name and a sale price. */
export function formComplete(form: ItemForm): boolean {
  return form.name.trim() !== "" && form.price.trim() !== "";
}

/** The integer part of the typed stock, 0 when it is not a number. */
export function wholeStock(text: string): number {
  const n = Math.trunc(Number(text));
  return Number.isFinite(n) && n > 0 ? n : 0;
}

/** The fields an add or an edit writes. */
export function itemWrite(form: ItemForm): ItemInput {
  return {
    name: form.name.trim(),
    barcode: form.barcode,
    price: form.price,
    buyPrice: form.buyPrice.trim() === "" ? 0 : form.buyPrice,
    unit: form.unit.trim() || FALLBACK_UNIT,
    quantity: wholeStock(form.quantity),
    categoryId: form.categoryId ?? null,
  };
}

export function readScanFirst(): boolean {
  try {
    return window.localStorage.getItem(SCAN_FIRST_KEY) === "1";
  } catch {
    return false;
  }
}

export function storeScanFirst(on: boolean): void {
  try {
    window.localStorage.setItem(SCAN_FIRST_KEY, on ? "1" : "0");
  } catch (error) {
    console.error("Could not keep the scanner switch:", error);
  }
}

/** What an edit writes: only the fields the form changed from the item it was opened on, so a
 * stock or a price changed elsewhere meanwhile (another page, a sale) is never written back. */
export function changedItemWrite(item: Item, form: ItemForm): ItemInput {
  const before = itemWrite(itemFormOf(item));
  const after = itemWrite(form);
  const changed: ItemInput = {};
  for (const key of Object.keys(after) as (keyof ItemInput)[]) {
    if (String(after[key] ?? "") !== String(before[key] ?? "")) Object.assign(changed, { [key]: after[key] });
  }
  return changed;
}
